#pragma once

#include "world/item/Item.h"

// An item that feeds the player when eaten. For now only its nutrition; the
// item subsystem grows it.
class FoodItem : public Item {
public:
    FoodItem(int number, int nutritionValue) : Item(number), nutrition(nutritionValue) {}

    int getNutrition() const { return nutrition; }

private:
    int nutrition;
};
