/*
 * Ties the test generator into a dimension: a level built on it draws its terrain from a generator
 * that reports to the log the test passed in.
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
#include "world/level/dimension/NormalDayCycleDimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"
#include "world/support/GeneratorLog.h"
#include "world/support/TestGenerator.h"

namespace testworld {

// The day-cycle world kind over the flat test generator.
class TestDimension : public NormalDayCycleDimension {
public:
    explicit TestDimension(GeneratorLog* log) : log(log) {}
    std::unique_ptr<ChunkSource> createRandomLevelSource() override {
        // Needs the inherited level to be set before the call. The log is borrowed and passed on
        // to the generator, so it must outlive both.
        return std::make_unique<TestGenerator>(level, log);
    }
    GeneratorLog* log;
};

} // namespace testworld
