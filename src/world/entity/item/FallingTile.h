#pragma once

#include "world/entity/Entity.h"

class CompoundTag;

// A heavy tile that lost its support: it takes its tile out of the start
// cell on its first tick, falls, and turns back into the tile where it lands
// (or into a dropped item when the tile cannot be placed there).
class FallingTile : public Entity {
public:
    static constexpr int TYPE_ID = 66;

    explicit FallingTile(Level* level);
    FallingTile(Level* level, float x, float y, float z, int tileId, int data);

    void tick() override;
    float getShadowRadius() override { return 0.0f; }
    float getShadowHeightOffs() override { return 0.0f; }
    bool isPickable() override { return !removed; }
    int getEntityTypeId() const override { return TYPE_ID; }
    // The tile id is read as an unsigned byte; an id without a tile leaves
    // the entity with nothing to carry, and it removes itself.
    void readAdditionalSaveData(CompoundTag* tag) override;
    // "Tile", "Data" and "Time" bytes.
    void addAdditonalSaveData(CompoundTag* tag) override;

    Level* getLevel() const { return level; }

    int tileId = 0;
    int tileData = 0;
    // Ticks since the entity was made.
    int fallTime = 0;

private:
    void initShape();
};
