#pragma once

#include "world/item/DiggerItem.h"

// The digging tool that digs stone and ore.
class PickaxeItem : public DiggerItem {
public:
    PickaxeItem(int number, const Item::Tier& tier) : DiggerItem(number, tier) {
        attackDamage = tier.damage + 2;
    }
};
