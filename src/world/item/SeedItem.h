#pragma once

#include "world/item/Item.h"

// Seeds that plant a crop on its soil.
class SeedItem : public Item {
public:
    SeedItem(int number, int plantTile, int soilTile)
        : Item(number), plantTile(plantTile), soilTile(soilTile) {}

    bool isSeed() const override { return true; }

    int plantTile;
    int soilTile;
};
