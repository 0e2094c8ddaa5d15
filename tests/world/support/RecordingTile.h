/*
 * Writes a line for each overridden tile hook into a log that may be shared with other recorders,
 * which makes the order of calls across them visible. Without a log the hooks do nothing.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"
#include "world/support/TestIds.h"

namespace testworld {

// A tile that writes its hooks into a shared log.
class RecordingTile : public Tile {
public:
    // The log may be null, which silences the tile; otherwise it is borrowed and must outlive the
    // tile.
    RecordingTile(int id, const Material* m, Log* log) : Tile(id, m), log(log) {}

    // The first position is this tile's, the second the neighbour's, and the id is the one passed
    // in, not this tile's own.
    void neighborChanged(Level*, int x, int y, int z, int sx, int sy, int sz, int id) override {
        if (log) log->push_back("neighbor " + pos(x, y, z) + " from " + pos(sx, sy, sz) + " id " +
                                std::to_string(id));
    }
    void onPlace(Level*, int x, int y, int z) override {
        if (log) log->push_back("place " + std::to_string(this->id) + " " + pos(x, y, z));
    }
    void tick(Level*, int x, int y, int z, Random*) override {
        if (log) log->push_back("tick " + std::to_string(this->id) + " " + pos(x, y, z));
    }
    // Compares addresses, not values: "animate level" means the caller passed the level's own
    // random generator, "animate own" that it passed another one.
    void animateTick(Level* level, int, int, int, Random* random) override {
        if (log) log->push_back(random == &level->random ? "animate level" : "animate own");
    }
    void onRemove(Level*, int x, int y, int z) override {
        if (log) log->push_back("remove " + std::to_string(this->id) + " " + pos(x, y, z));
    }

    Log* log;
};

} // namespace testworld
