#pragma once

#include "world/entity/Entity.h"

// A tile on its way down: it lifts its tile out of the start cell on its
// first tick, falls under gravity and puts the tile back where it lands.
class FallingTile : public Entity {
public:
    FallingTile(Level* level, float x, float y, float z, int tileId, int data);

    int getEntityTypeId() const override { return 66; }

    // One step of the fall.
    void tick();

    int tileId;
    int data;
    // Ticks since the entity was made.
    int time = 0;
};
