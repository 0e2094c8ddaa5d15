/*
 * Declares the throwable item, limited to 16 per stack, whose use spawns a snowball.
 */
#pragma once

#include "world/item/Item.h"

// Thrown as a snowball.
class SnowballItem : public Item {
public:
    explicit SnowballItem(int number) : Item(number) { maxStackSize = 16; }

    ItemInstance* use(ItemInstance* stack, Level* level, Player* player) override;
};
