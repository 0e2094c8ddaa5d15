#pragma once

#include "world/item/Item.h"

// A saddle, one per stack.
class SaddleItem : public Item {
public:
    explicit SaddleItem(int number) : Item(number) { maxStackSize = 1; }
};
