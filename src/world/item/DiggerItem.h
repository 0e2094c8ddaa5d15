#pragma once

#include "world/item/Item.h"

// The common base of the digging tools: one stack, worn by use, built from a
// tool tier. The digging and harvesting rules grow here.
class DiggerItem : public Item {
public:
    DiggerItem(int number, const Item::Tier& tier)
        : Item(number), speed(tier.speed), tier(tier), attackDamage(tier.damage + 2) {
        maxStackSize = 1;
        maxDamage = tier.uses;
    }

    bool isHandEquipped() const override { return true; }

    float speed;
    const Item::Tier& tier;
    int attackDamage;
};
