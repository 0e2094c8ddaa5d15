#pragma once

#include "world/item/FoodItem.h"

// A food that can also be planted on its soil.
class SeedFoodItem : public FoodItem {
public:
    SeedFoodItem(int number, int heal, float saturation, signed char meat, int plantTile,
                 int soilTile)
        : FoodItem(number, heal, saturation, meat), plantTile(plantTile), soilTile(soilTile) {}

    int plantTile;
    int soilTile;
};
