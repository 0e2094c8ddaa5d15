#pragma once

#include "world/item/Item.h"

// Places a standing sign on a top face or a wall sign on a side, then opens its text.
class SignItem : public Item {
public:
    explicit SignItem(int number) : Item(number) { maxStackSize = 16; }
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
};
