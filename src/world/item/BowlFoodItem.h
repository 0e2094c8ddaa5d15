#pragma once

#include "world/item/FoodItem.h"

// A soup: eaten from a bowl, one per stack; the bowl is left over.
class BowlFoodItem : public FoodItem {
public:
    BowlFoodItem(int number, int heal) : FoodItem(number, heal, 0.6f, 0) { maxStackSize = 1; }

    ItemInstance useTimeDepleted(ItemInstance* stack, Level* level, Player* player) override;
};
