#pragma once

#include "world/item/Item.h"

// A sword: one stack, worn by use, hits harder than the bare hand.
class WeaponItem : public Item {
public:
    WeaponItem(int number, const Item::Tier& tier)
        : Item(number), tier(tier), attackDamage(tier.damage + 4) {
        maxStackSize = 1;
        maxDamage = tier.uses;
    }

    bool isHandEquipped() const override { return true; }

    Item::Tier tier;
    int attackDamage;
};
