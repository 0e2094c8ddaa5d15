#pragma once

#include "world/item/FoodItem.h"

// A food that can also be planted on top of its soil.
class SeedFoodItem : public FoodItem {
public:
    SeedFoodItem(int number, int heal, float saturation, signed char meat, int plantTile,
                 int soilTile)
        : FoodItem(number, heal, saturation, meat), plantTile(plantTile), soilTile(soilTile) {}

    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;

    int plantTile;
    int soilTile;
};
