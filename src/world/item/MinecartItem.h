/*
 * Declares the minecart item, which stacks to one and carries the kind of cart it places.
 */
#pragma once

#include "world/item/Item.h"

// Sets a minecart onto a rail.
class MinecartItem : public Item {
public:
    MinecartItem(int number, int type) : Item(number), type(type) { maxStackSize = 1; }

    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;

    // Handed unchanged to EntityMaker::createMinecart.
    int type;
};
