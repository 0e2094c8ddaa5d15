#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "world/level/biome/Biome.h"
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

namespace testworld {

// What the generator saw while it decorated.
struct GeneratorLog {
    std::vector<std::pair<int, int>> decorated;
    std::vector<bool> clientSideWhileDecorating;
    int made = 0;
    int ticks = 0;
    bool tickAnswer = false;
    std::function<void()> onTick; // called on every tick of the generator
    int groundHeight = 0; // stone below this height
    bool placeWhileDecorating = false;
    // What the generator's biomes would spawn anywhere.
    std::vector<Biome::MobSpawnerData> mobs = {Biome::MobSpawnerData(10, 12, 1, 4)};
};

} // namespace testworld
