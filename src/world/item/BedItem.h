#pragma once

#include "world/item/Item.h"

// Places a two-tile bed: the foot where it is used, the head in the facing direction.
class BedItem : public Item {
public:
    explicit BedItem(int number) : Item(number) {}
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
};
