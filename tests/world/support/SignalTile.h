#pragma once

#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace testworld {

// A signal source whose data value is its power: any data above 0 powers
// every side, directly and indirectly.
class SignalTile : public Tile {
public:
    explicit SignalTile(int id) : Tile(id, Material::decoration) {}
    bool isCubeShaped() override { return false; }
    bool isSolidRender() override { return false; }
    AABB* getAABB(Level*, int, int, int) override { return nullptr; }
    bool isSignalSource() override { return true; }
    bool getSignal(LevelSource* source, int x, int y, int z, int) override {
        return source->getData(x, y, z) > 0;
    }
    bool getDirectSignal(Level* level, int x, int y, int z, int) override;
};

} // namespace testworld

#include "world/level/Level.h"

inline bool testworld::SignalTile::getDirectSignal(Level* level, int x, int y, int z, int) {
    return level->getData(x, y, z) > 0;
}
