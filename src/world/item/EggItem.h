#pragma once

#include "world/item/Item.h"

// Thrown as an egg; the egg itself may hatch.
class EggItem : public Item {
public:
    explicit EggItem(int number) : Item(number) { maxStackSize = 16; }

    ItemInstance* use(ItemInstance* stack, Level* level, Player* player) override;
};
