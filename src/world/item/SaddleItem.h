#pragma once

#include "world/item/Item.h"

// A saddle, one per stack; hitting or using it on a mob changes nothing.
class SaddleItem : public Item {
public:
    explicit SaddleItem(int number) : Item(number) { maxStackSize = 1; }

    void hurtEnemy(ItemInstance* stack, Mob* target, Mob* attacker) override;
    void interactEnemy(ItemInstance* stack, Mob* target, Player* player) override;
};
