#pragma once

#include "world/item/Item.h"

// Lights fire where it is used.
class FlintAndSteelItem : public Item {
public:
    explicit FlintAndSteelItem(int number) : Item(number) {
        maxStackSize = 1;
        maxDamage = 64;
    }
};
