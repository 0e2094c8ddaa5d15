#pragma once

#include "world/item/Item.h"

// An ordinary item that places a different tile (sugar canes, the cake).
class TilePlanterItem : public Item {
public:
    // A null tile places nothing.
    TilePlanterItem(int number, Tile* tile);

    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    bool isEmissive(int aux) const override;

    int tileId;
};
