/*
 * Builds flat stone chunks on demand and reports what is asked of it through a shared log. The
 * same log steers it: ground height, decoration, tick answer and mob list are read at the moment
 * of the call, so a test can change them between calls.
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
#include "world/support/GeneratorLog.h"

namespace testworld {

// A flat terrain generator over block arrays it hands to its caller.
class TestGenerator : public ChunkSource {
public:
    TestGenerator(Level* level, GeneratorLog* log) : level(level), log(log) {}

    bool hasChunk(int, int) override { return true; }
    LevelChunk* getChunk(int x, int z) override {
        log->made++;
        // The trailing () zeroes the array, so cells from groundHeight upward stay tile 0; a
        // height of 4 fills y 0 to 3.
        auto* blocks = new uint8_t[LevelChunk::CELLS]();
        for (int lx = 0; lx < 16; lx++) {
            for (int lz = 0; lz < 16; lz++) {
                for (int y = 0; y < log->groundHeight; y++) {
                    blocks[LevelChunk::cellIndex(lx, y, lz)] = STONE;
                }
            }
        }
        auto* c = new LevelChunk(level, blocks, x, z);
        // Has to follow the fill, since the heights are taken from the blocks.
        c->recalcHeightmap();
        return c;
    }
    // Nothing is cached: create and getChunk both build a new chunk and raise the made count.
    LevelChunk* create(int x, int z) override { return getChunk(x, z); }
    void postProcess(ChunkSource*, int x, int z) override {
        log->decorated.emplace_back(x, z);
        log->clientSideWhileDecorating.push_back(level->isClientSide);
        // Chunk (2, 1) gets its stone at (35, 100, 19).
        if (log->placeWhileDecorating) level->setTile(x * 16 + 3, 100, z * 16 + 3, STONE, 3);
    }
    bool tick() override {
        log->ticks++;
        if (log->onTick) log->onTick();
        return log->tickAnswer;
    }
    bool shouldSave() override { return true; }
    std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory&, int, int, int) override {
        return log->mobs;
    }
    std::string gatherStats() override { return "test"; }

    Level* level;
    GeneratorLog* log;
};

} // namespace testworld
