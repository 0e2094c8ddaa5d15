#pragma once

#include "world/item/DiggerItem.h"

// The digging tool that chops wood.
class HatchetItem : public DiggerItem {
public:
    HatchetItem(int number, const Item::Tier& tier) : DiggerItem(number, tier) {
        attackDamage = tier.damage + 3;
    }
};
