// Saving and reopening a generated world (terrain, decoration, animals) in a
// real world folder under /tmp. A new world should be ready, its first save
// included, within 0.2 s on one core; opening a saved world until it is
// playable within 30 ms.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "world/level/Level.h"
#include "world/level/UsableCores.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

namespace {

constexpr long long SEED = 12345;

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

testworld::GeneratorTables& tables() {
    static testworld::GeneratorTables t;
    return t;
}

// How a new world's light is worked out: settled once every chunk is
// decorated, on all the threads given (the order the generator's pinned
// fingerprints come from), or brought up to date on the preparing thread
// after every chunk asked for, as the game's own level preparation does.
enum class NewLight { SettledAtTheEnd, AfterEachChunk };

// A world folder opened as a level over the terrain generator (with its
// animals), all 256 chunks present: read from the folder when it holds them,
// generated, decorated and lit otherwise.
// A new world is announced to the generator as the game announces it: its
// raw terrain is shaped ahead (with more than one thread), and its light
// worked out as `light` says, on `threads` threads.
struct FolderWorld {
    explicit FolderWorld(const std::string& folder, unsigned threads = 1,
                         NewLight light = NewLight::SettledAtTheEnd)
        : storage(std::make_unique<ExternalFileLevelStorage>("bench", folder)),
          level(std::make_unique<Level>(storage.get(), "bench", LevelSettings(SEED, 0), false, 1,
                                        new testworld::GeneratorDimension(true))) {
        const bool fresh = level->isNew;
        if (fresh && light == NewLight::AfterEachChunk) {
            prepareAsTheGameDoes(threads);
            return;
        }
        // A saved world's light comes with it; a new world's is settled once
        // everything is decorated, so no light boxes are queued meanwhile.
        level->setUpdateLights(false);
        if (fresh) {
            std::vector<ChunkPos> all;
            for (int z = 0; z < 16; z++) {
                for (int x = 0; x < 16; x++) all.emplace_back(x, z);
            }
            level->getChunkSource()->shapeAhead(all, threads);
        }
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) level->getChunk(x, z);
        }
        level->setUpdateLights(true);
        if (fresh) level->settleLights(threads);
    }
    ~FolderWorld() {
        level.reset();
        storage.reset();
    }
    // The game's order: every chunk asked for column by column, the light
    // queued by its decoration worked out before the next, the chunks it
    // has moved past written ahead, and at the end every chunk's update map
    // cleared, as the game's preparation does.
    void prepareAsTheGameDoes(unsigned threads) {
        std::vector<ChunkPos> all;
        for (int cx = 0; cx < 16; cx++) {
            for (int cz = 0; cz < 16; cz++) all.emplace_back(cx, cz);
        }
        level->getChunkSource()->shapeAhead(all, threads);
        ChunkSource* source = level->getChunkSource();
        for (size_t i = 0; i < all.size(); i++) {
            level->getTile(16 * all[i].x + 8, 64, 16 * all[i].z + 8);
            while (level->updateLights()) {
            }
            if (i >= (size_t)ChunkSource::WRITE_AHEAD_LAG) {
                const ChunkPos& done = all[i - ChunkSource::WRITE_AHEAD_LAG];
                source->getChunk(done.x, done.z)->clearUpdateMap();
                source->writeAhead(done.x, done.z);
            }
        }
        // What the generator made is not a change the player made.
        for (const ChunkPos& p : all) source->getChunk(p.x, p.z)->clearUpdateMap();
    }
    ChunkCache* cache() { return static_cast<ChunkCache*>(level->getChunkSource()); }
    void saveWhole() {
        cache()->saveAll(false);
        level->saveGame();
    }

    std::unique_ptr<ExternalFileLevelStorage> storage;
    std::unique_ptr<Level> level;
};

// A generated world saved once, shared by the benchmarks that reopen it.
const std::string& savedWorld() {
    static Folder folder;
    static const std::string path = [] {
        const std::string p = folder.path + "/saved";
        FolderWorld(p).saveWhole();
        return p;
    }();
    return path;
}

// The first save of a new world: all 256 chunk records, the entities and
// the level data.
void BM_SaveNewGeneratedWorld(benchmark::State& state) {
    tables();
    Folder folder;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<FolderWorld>(folder.path + "/w" + std::to_string(round++));
        state.ResumeTiming();
        world->saveWhole();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveNewGeneratedWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

// A new world from its seed until it is ready to play, its first save
// included: all 256 chunks generated, decorated and lit, the spawn chosen,
// everything written, the idle ticks dropped. The argument is the number of
// threads the raw terrain is shaped and the light settled on (0: the cores
// the benchmark may run on).
void newWorldReady(benchmark::State& state, NewLight light) {
    const unsigned threads = state.range(0) > 0 ? (unsigned)state.range(0) : UsableCores::count();
    tables();
    Folder folder;
    int round = 0;
    for (auto _ : state) {
        const std::string path = folder.path + "/n" + std::to_string(round++);
        auto world = std::make_unique<FolderWorld>(path, threads, light);
        world->level->setInitialSpawn();
        world->saveWhole();
        world->level->prepare();
        benchmark::DoNotOptimize(world->level->getTile(100, 63, 100));
        state.PauseTiming();
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        state.ResumeTiming();
    }
}

// Light settled once at the end, on every thread given.
void BM_NewWorldReadyIncludingFirstSave(benchmark::State& state) { newWorldReady(state, NewLight::SettledAtTheEnd); }
BENCHMARK(BM_NewWorldReadyIncludingFirstSave)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(1)->Arg(0);

// As the game prepares a new world: its light brought up to date after
// every chunk, on the preparing thread.
void BM_NewWorldReadyAsTheGamePreparesIt(benchmark::State& state) { newWorldReady(state, NewLight::AfterEachChunk); }
BENCHMARK(BM_NewWorldReadyAsTheGamePreparesIt)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(1)->Arg(0);

// Leaving a reopened world in which every chunk changed: 256 records
// rewritten over live ones, then the entities and the level data.
void BM_SaveEveryChunkOfReopenedWorld(benchmark::State& state) {
    tables();
    const std::string& path = savedWorld();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<FolderWorld>(path);
        const int id = (round++ % 2 == 0) ? Tile::goldBlock->id : Tile::rock->id;
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) world->level->setTile(x * 16 + 8, 100, z * 16 + 8, id, 2);
        }
        state.ResumeTiming();
        world->cache()->saveAll(true);
        world->level->saveGame();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveEveryChunkOfReopenedWorld)->Unit(benchmark::kMillisecond)->Iterations(8);

// Changes a block in each of two chunks (2, 2 and 12, 7), to gold or back
// to stone by turns.
void changeTwoChunks(FolderWorld& world, int round) {
    const int id = round % 2 == 0 ? Tile::goldBlock->id : Tile::rock->id;
    world.level->setTile(40, 100, 40, id, 2);
    world.level->setTile(200, 100, 120, id, 2);
}

// What the save schedule costs the tick that writes: two changed chunks
// queued and committed (every 50th tick during play).
void BM_ScheduledSaveOfTwoChangedChunks(benchmark::State& state) {
    tables();
    FolderWorld world(savedWorld());
    world.level->loadEntities();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeTwoChunks(world, round++);
        for (int i = 1; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) world.storage->tick();
        state.ResumeTiming();
        world.storage->tick();
    }
}
BENCHMARK(BM_ScheduledSaveOfTwoChangedChunks)->Unit(benchmark::kMillisecond)->Iterations(20);

// What a scheduled save costs the game's thread in a heavily changed world:
// every chunk changed (256 records rewritten over live ones), its animals,
// the level data. Argument 0: the whole save made on the game's thread, as
// every scheduled save once was; 1: the scheduled tick, which takes the
// bytes and leaves the writing and flushing to the thread behind it (the
// save before is on the disk by then, as it is 50 ticks later in play).
void BM_ScheduledSaveOfHeavilyChangedWorld(benchmark::State& state) {
    tables();
    const bool behind = state.range(0) == 1;
    FolderWorld world(savedWorld());
    world.level->loadEntities();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.storage->finishSaving();
        const int id = (round++ % 2 == 0) ? Tile::goldBlock->id : Tile::rock->id;
        for (int z = 0; z < 16; z++) {
            for (int x = 0; x < 16; x++) world.level->setTile(x * 16 + 8, 100, z * 16 + 8, id, 2);
        }
        for (int i = 1; i < ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL; i++) world.storage->tick();
        state.ResumeTiming();
        if (behind) world.storage->tick();
        else world.storage->saveWhole(world.level.get(), {});
    }
    world.storage->finishSaving();
}
BENCHMARK(BM_ScheduledSaveOfHeavilyChangedWorld)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);

// What the level's own save every 30 s of play costs the game's thread,
// two chunks changed since the last save. Argument 0: the whole save made
// on the game's thread; 1: the bytes taken there and written and flushed
// behind it, as play makes it (the save before is on the disk by then).
void BM_PeriodicLevelSave(benchmark::State& state) {
    tables();
    const bool behind = state.range(0) == 1;
    FolderWorld world(savedWorld());
    world.level->loadEntities();
    LevelData& data = *world.level->getLevelData();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.storage->finishSaving();
        changeTwoChunks(world, round++);
        state.ResumeTiming();
        if (behind) world.storage->saveLevelDataBehind(data, &world.level->players);
        else world.storage->saveLevelData(data, &world.level->players);
    }
    world.storage->finishSaving();
}
BENCHMARK(BM_PeriodicLevelSave)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);

// What a joined player's copy of the world costs the game's thread when its
// writes come due: two changed chunks on the 50th tick, and the level data
// as its save every 30 s makes it. Argument 0: both written and flushed on
// the game's thread, as a joined copy once wrote them; 1: the scheduled
// tick and the level data's save as play makes them, their bytes taken
// there and written behind it (the writes before are on the disk by then).
void BM_JoinedCopyScheduledWrites(benchmark::State& state) {
    tables();
    const bool behind = state.range(0) == 1;
    FolderWorld world(savedWorld());
    world.level->isClientSide = true;
    LevelData& data = *world.level->getLevelData();
    const std::string& folder = world.storage->getLevelPath();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.storage->finishSaving();
        changeTwoChunks(world, round++);
        while ((world.storage->getTickCount() + 1) % ExternalFileLevelStorage::CHUNK_SAVE_INTERVAL != 0) {
            world.storage->tick();
        }
        state.ResumeTiming();
        if (behind) {
            world.storage->tick();
            world.storage->saveLevelDataBehind(data, &world.level->players);
        } else {
            std::vector<LevelChunk*> changed{world.level->getChunk(2, 2), world.level->getChunk(12, 7)};
            world.storage->saveAll(world.level.get(), changed);
            ExternalFileLevelStorage::saveLevelData(folder, data, &world.level->players);
        }
    }
    world.storage->finishSaving();
}
BENCHMARK(BM_JoinedCopyScheduledWrites)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);

// From the world's id to a level whose chunks, level data and entities are
// all in, as the level preparation opens an existing world.
void BM_OpenSavedGeneratedWorldUntilPlayable(benchmark::State& state) {
    tables();
    const std::string& path = savedWorld();
    for (auto _ : state) {
        auto world = std::make_unique<FolderWorld>(path);
        world->level->loadEntities();
        benchmark::DoNotOptimize(world->level->getTile(100, 63, 100));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSavedGeneratedWorldUntilPlayable)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace
