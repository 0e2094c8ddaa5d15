#pragma once

#include "world/entity/Entity.h"

class CompoundTag;

// A tile on its way down: it lifts its tile out of the start cell on its
// first tick, falls under gravity and puts the tile back where it lands.
class FallingTile : public Entity {
public:
    FallingTile(Level* level, float x, float y, float z, int tileId, int data);

    int getEntityTypeId() const override { return 66; }

    // One step of the fall.
    void tick() override;

    // "Tile", "Data" and "Time" bytes.
    void addAdditonalSaveData(CompoundTag* tag) const;
    // The tile id is read as an unsigned byte; an id without a tile leaves
    // the entity with nothing to carry, and it removes itself.
    void readAdditionalSaveData(const CompoundTag* tag);

    int tileId;
    int tileData;
    // Ticks since the entity was made.
    int fallTime = 0;
};
