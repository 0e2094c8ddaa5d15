#pragma once

#include "world/item/Item.h"

// A spawn egg; the aux value is the mob type it spawns.
class MonsterPlacerItem : public Item {
public:
    explicit MonsterPlacerItem(int number) : Item(number) {
        stackedByData = true;
        maxDamage = 0;
    }
};
