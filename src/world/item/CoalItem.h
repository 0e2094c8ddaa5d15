#pragma once

#include "world/item/Item.h"

// Coal and charcoal, told apart by the aux value.
class CoalItem : public Item {
public:
    explicit CoalItem(int number) : Item(number) {
        stackedByData = true;
        maxDamage = 0;
    }
};
