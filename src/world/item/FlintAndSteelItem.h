#pragma once

#include "world/item/Item.h"

// Lights fire in the air beside the face it is used on.
class FlintAndSteelItem : public Item {
public:
    explicit FlintAndSteelItem(int number) : Item(number) {
        maxStackSize = 1;
        maxDamage = 64;
    }
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
};
