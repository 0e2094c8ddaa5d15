/*
 * Fixture that owns all a test level leans on: the registered tiles, the generator's log and the
 * storage. A test calls makeLevel for its level, and levels made within one test share that log
 * and storage.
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
#include "world/support/TestTiles.h"
#include "world/support/GeneratorLog.h"
#include "world/support/TestDimension.h"
#include "world/support/TestLevelStorage.h"

namespace testworld {

// A level over the test generator and storage.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() { Mth::init(); }

    std::unique_ptr<Level> makeLevel(bool clientSide = false, long long seed = 12345) {
        // The level receives pointers to storage and gen, so it must be destroyed before the
        // fixture.
        return std::make_unique<Level>(&storage, "test", LevelSettings(seed, 0), clientSide, 1,
                                       new TestDimension(&gen));
    }

    Log log;
    // Declared after log because it takes its address; destruction runs in reverse, so the tiles
    // go first.
    TestTiles tiles{&log};
    GeneratorLog gen;
    TestLevelStorage storage;
};

} // namespace testworld
