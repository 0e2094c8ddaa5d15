#pragma once

#include "world/item/Item.h"

// Hangs an entity (a painting) on a wall.
class HangingEntityItem : public Item {
public:
    HangingEntityItem(int number, int entityType) : Item(number), entityType(entityType) {}

    int entityType;
};
