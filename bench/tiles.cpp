/*
 * Times two kinds of tile work on a small flat level kept in memory: the decay check of one leaf,
 * and a water source spreading until no tick is pending. Each benchmark builds its own World,
 * which registers a handful of tiles in the global Tile slots, makes the chunks up front and then
 * switches light updates off. The loops then edit tiles directly and drive the ticks by hand.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorage.h"
#include "world/material/Material.h"
#include "world/tile/LeafTile.h"
#include "world/tile/LiquidTileDynamic.h"
#include "world/tile/LiquidTileStatic.h"
#include "world/tile/StoneTile.h"
#include "world/tile/Tile.h"
#include "world/tile/TreeTile.h"

namespace {

using bench::FlatDimension;
using bench::MemoryStorage;

constexpr int GROUND = bench::FlatGenerator::GROUND;

// The tile slots it fills are global, so two Worlds must not be alive at once: the first to go
// would null the slots of the other.
struct World {
    World() {
        Mth::init();
        Material::initMaterials();
        Tile::rock = add(std::make_unique<StoneTile>(1, "stone"));
        Tile::water = add(std::make_unique<LiquidTileDynamic>(8, Material::water, "still_water", "flowing_water"));
        Tile::calmWater = add(std::make_unique<LiquidTileStatic>(9, Material::water, "still_water", "flowing_water"));
        Tile::treeTrunk = add(std::make_unique<TreeTile>(17));
        Tile::leaves = add(std::make_unique<LeafTile>(18, "leaves"));
        level = std::make_unique<Level>(&storage, "bench", LevelSettings(1, 0), false, 1,
                                        new FlatDimension());
        // Chunks 0 to 3 on both axes cover blocks 0 to 63, so the edits around 32 in both
        // benchmarks stay inside chunks that already exist.
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz);
        }
        level->setUpdateLights(false);
    }
    ~World() {
        // The level goes first, while its tiles and storage still exist; the slots are nulled
        // before the tiles are freed, so none is left dangling.
        level.reset();
        Tile::rock = Tile::water = Tile::calmWater = Tile::treeTrunk = Tile::leaves = nullptr;
        tiles.clear();
    }
    Tile* add(std::unique_ptr<Tile> t) {
        t->init();
        tiles.push_back(std::move(t));
        // The returned pointer stays good as the vector grows, since growth moves the unique_ptrs
        // and not the tiles they own.
        return tiles.back().get();
    }
    void runUntilQuiet() {
        // Time moves one step per round so that ticks scheduled for later fall due. The loop has
        // no other bound: it ends only when the queue is empty.
        while (level->getPendingTickCount() > 0) {
            level->setTime(level->getTime() + 1);
            level->tickPendingTicks(false);
        }
    }
    std::vector<std::unique_ptr<Tile>> tiles;
    MemoryStorage storage;
    std::unique_ptr<Level> level;
};

// One decay check of a marked leaf inside a 9 x 9 x 9 crown around a trunk:
// a fill of the checked cube and four spreading passes, no allocation after
// the first.
void BM_LeafDecayCheck(benchmark::State& state) {
    World world;
    Level& level = *world.level;
    const int x = 32, y = 90, z = 32;
    for (int dx = -4; dx <= 4; dx++) {
        for (int dy = -4; dy <= 4; dy++) {
            for (int dz = -4; dz <= 4; dz++) level.setTileAndDataNoUpdate(x + dx, y + dy, z + dz, 18, 0);
        }
    }
    level.setTileAndDataNoUpdate(x - 4, y - 4, z - 4, 17, 0);
    for (auto _ : state) {
        // Sets the data again each round, so every check starts from the same value whatever the
        // last tick left there.
        level.setDataNoUpdate(x + 3, y + 3, z + 3, 4);
        Tile::leaves->tick(&level, x + 3, y + 3, z + 3, &level.random);
    }
}
BENCHMARK(BM_LeafDecayCheck)->Unit(benchmark::kMicrosecond);

// A water source on a flat floor flowing out until every cell is still.
void BM_WaterSpreadUntilQuiet(benchmark::State& state) {
    World world;
    Level& level = *world.level;
    for (auto _ : state) {
        level.setTile(32, GROUND, 32, 8, 3);
        world.runUntilQuiet();
        state.PauseTiming();
        // Clears 17 x 17 cells, 24 to 40 on both axes, with the clock paused, so the next round
        // floods a dry floor again.
        for (int dx = -8; dx <= 8; dx++) {
            for (int dz = -8; dz <= 8; dz++) level.setTileAndDataNoUpdate(32 + dx, GROUND, 32 + dz, 0, 0);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WaterSpreadUntilQuiet)->Unit(benchmark::kMicrosecond);

} // namespace
