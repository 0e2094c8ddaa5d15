#pragma once

#include "world/item/Item.h"

// Thrown as an egg.
class EggItem : public Item {
public:
    explicit EggItem(int number) : Item(number) { maxStackSize = 16; }
};
