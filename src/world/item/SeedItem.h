#pragma once

#include "world/item/Item.h"

// Seeds that plant a crop on top of its soil.
class SeedItem : public Item {
public:
    SeedItem(int number, int plantTile, int soilTile)
        : Item(number), plantTile(plantTile), soilTile(soilTile) {}

    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    bool isSeed() const override { return true; }

    int plantTile;
    int soilTile;
};
