#pragma once

#include "world/item/Item.h"

// Places a standing or wall sign.
class SignItem : public Item {
public:
    explicit SignItem(int number) : Item(number) { maxStackSize = 16; }
};
