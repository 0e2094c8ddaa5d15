/*
 * Times two level operations on a small in-memory world: rewriting and rereading one chunk, and
 * collecting the collision boxes near a player. Each benchmark builds its own World before its
 * loop starts, so setup stays out of the measured time.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include "math/AABB.h"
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
#include "world/tile/Tile.h"

namespace {

using bench::FlatDimension;
using bench::MemoryStorage;

constexpr int STONE = 1;
constexpr int DIRT = 3;

// The level holds a raw pointer to storage, so it is declared last and destroyed first, while
// storage and tiles still exist.
struct World {
    World() {
        // Materials come before the tiles, which are constructed with Material::stone.
        Mth::init();
        Material::initMaterials();
        for (int id : {STONE, DIRT}) {
            tiles.push_back(std::make_unique<Tile>(id, Material::stone));
            tiles.back()->init();
        }
        level = std::make_unique<Level>(&storage, "bench", LevelSettings(1, 0), false, 1,
                                        new FlatDimension());
        // Asking for the chunk here keeps its first load out of the timed loops.
        level->getChunk(0, 0);
    }
    std::vector<std::unique_ptr<Tile>> tiles;
    MemoryStorage storage;
    std::unique_ptr<Level> level;
};

// Writes and reads back every cell of one chunk through the level.
void BM_SetTileGetTileFullChunk(benchmark::State& state) {
    World world;
    Level& level = *world.level;
    int id = DIRT;
    for (auto _ : state) {
        // Switching ids makes each pass write a different tile from the pass before: 1 first, then
        // 3, then 1 again.
        id = id == DIRT ? STONE : DIRT;
        for (int x = 0; x < 16; x++)
            for (int z = 0; z < 16; z++)
                for (int y = 0; y < 128; y++) level.setTile(x, y, z, id, 3);
        long sum = 0;
        for (int x = 0; x < 16; x++)
            for (int z = 0; z < 16; z++)
                for (int y = 0; y < 128; y++) sum += level.getTile(x, y, z);
        benchmark::DoNotOptimize(sum);
    }
    // Each cell counts twice, once for the write and once for the read.
    state.SetItemsProcessed(state.iterations() * LevelChunk::CELLS * 2);
}
BENCHMARK(BM_SetTileGetTileFullChunk);

// The collision boxes around a standing player.
void BM_GetCubesPlayerBox(benchmark::State& state) {
    World world;
    Level& level = *world.level;
    const AABB player(7.7f, 64.0f, 7.7f, 8.3f, 65.8f, 8.3f);
    for (auto _ : state) {
        // Binding the result to a reference avoids copying the vector inside the timed loop.
        std::vector<AABB>& boxes = level.getCubes(nullptr, player.expand(0.2f, -0.5f, 0.2f), nullptr);
        benchmark::DoNotOptimize(boxes.data());
    }
}
BENCHMARK(BM_GetCubesPlayerBox);

} // namespace
