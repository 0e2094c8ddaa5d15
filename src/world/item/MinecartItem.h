#pragma once

#include "world/item/Item.h"

// Sets a minecart onto a rail.
class MinecartItem : public Item {
public:
    MinecartItem(int number, int type) : Item(number), type(type) { maxStackSize = 1; }

    int type;
};
