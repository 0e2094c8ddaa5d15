#pragma once

#include "world/entity/Entity.h"
#include "world/item/ItemInstance.h"

// A dropped stack lying in the world.
class ItemEntity : public Entity {
public:
    ItemEntity(Level* level, float x, float y, float z, const ItemInstance& stack);

    int getEntityTypeId() const override { return 64; }

    ItemInstance item;
    // Ticks before a player can take the item.
    int pickupDelay = 0;
    // Ticks lived; the item goes at its lifetime.
    int age = 0;
    int getLifeTime() const { return 6000; }
};
