// World saving and opening over a real world folder in a temporary folder.
// Opening a saved world until it is playable should stay within 0.15 s.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelSettings.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

using bench::FlatDimension;

constexpr int STONE = 1;

struct Folder {
    Folder() {
        char templ[] = "/tmp/cubeshire-bench-XXXXXX";
        path = mkdtemp(templ) != nullptr ? templ : "/tmp/cubeshire-bench";
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

struct Tiles {
    Tiles() {
        Mth::init();
        Material::initMaterials();
        stone = std::make_unique<Tile>(STONE, Material::stone);
        stone->init();
    }
    std::unique_ptr<Tile> stone;
};

// A world folder opened as a level with all 256 chunks present.
struct OpenWorld {
    explicit OpenWorld(const std::string& folder)
        : storage(std::make_unique<ExternalFileLevelStorage>("bench", folder)),
          level(std::make_unique<Level>(storage.get(), "bench", LevelSettings(1, 0), false, 1,
                                        new FlatDimension())) {
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) level->getChunk(x, z);
        }
    }
    ~OpenWorld() {
        level.reset();
        storage.reset();
    }
    ChunkCache* cache() { return static_cast<ChunkCache*>(level->getChunkSource()); }

    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
};

// The first save of a new world: all 256 chunk records appended.
void BM_SaveAllChunksOfNewWorld(benchmark::State& state) {
    Tiles tiles;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Folder folder;
        auto world = std::make_unique<OpenWorld>(folder.path + "/w" + std::to_string(round++));
        state.ResumeTiming();
        world->cache()->saveAll(false);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAllChunksOfNewWorld)->Unit(benchmark::kMillisecond)->Iterations(8);

// From the world's id to a level whose chunks, level data and entities are all in.
void BM_OpenSavedWorldUntilPlayable(benchmark::State& state) {
    Tiles tiles;
    Folder folder;
    const std::string path = folder.path + "/saved";
    {
        OpenWorld world(path);
        world.cache()->saveAll(false);
        world.level->saveGame();
    }
    for (auto _ : state) {
        auto world = std::make_unique<OpenWorld>(path);
        world->level->loadEntities();
        benchmark::DoNotOptimize(world->level->getTile(100, 63, 100));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSavedWorldUntilPlayable)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
