#pragma once

#include "world/item/Item.h"

// Shears: cut wool, leaves and webs.
class ShearsItem : public Item {
public:
    explicit ShearsItem(int number) : Item(number) {
        maxStackSize = 1;
        maxDamage = 238;
    }
};
