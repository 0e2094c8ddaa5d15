#pragma once

#include "world/item/Item.h"

// Places a two-tile bed.
class BedItem : public Item {
public:
    explicit BedItem(int number) : Item(number) {}
};
