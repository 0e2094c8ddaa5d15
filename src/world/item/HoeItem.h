#pragma once

#include "world/item/Item.h"

// The tool that tills soil into farmland.
class HoeItem : public Item {
public:
    HoeItem(int number, Item::Tier tier) : Item(number), tier(tier) {
        maxStackSize = 1;
        maxDamage = tier.uses;
    }

    bool isHandEquipped() const override { return true; }

    Item::Tier tier;
};
