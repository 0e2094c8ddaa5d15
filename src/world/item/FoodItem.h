#pragma once

#include "world/item/Item.h"

// An item that heals the player when eaten. Eating takes a use of 32 ticks;
// at its end one item is eaten.
class FoodItem : public Item {
public:
    FoodItem(int number, int heal, float saturation, signed char meat)
        : Item(number), nutrition(heal), saturationModifier(saturation), meat(meat) {}
    FoodItem(int number, int heal) : FoodItem(number, heal, 0.6f, 0) {}

    ItemInstance* use(ItemInstance* stack, Level* level, Player* player) override;
    int getMaxUseDuration() const override { return 32; }
    ItemInstance useTimeDepleted(ItemInstance* stack, Level* level, Player* player) override;
    int getUseAnimation() const override { return 1; }
    bool isFood() const override { return true; }

    int getNutrition() const { return nutrition; }
    float getSaturationModifier() const { return saturationModifier; }
    bool isMeat() const { return meat != 0; }

private:
    int nutrition;
    float saturationModifier;
    signed char meat;
};
