#pragma once

#include "world/item/Item.h"

class Entity;

// Hangs an entity (a painting) on the side of a tile.
class HangingEntityItem : public Item {
public:
    static constexpr int PAINTING = 83;

    HangingEntityItem(int number, int entityType) : Item(number), entityType(entityType) {}

    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    // A new painting for the painting type, else null; owned by the caller.
    Entity* createEntity(Level* level, int x, int y, int z, int dir);

    int entityType;
};
