#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include "math/Mth.h"
#include "math/PerlinNoise.h"
#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/LightLayer.h"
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

using bench::MemoryStorage;

constexpr int STONE = 1;
constexpr int TORCH = 50;

// A tile that lets light through and gives light 14.
class TorchTile : public Tile {
public:
    TorchTile() : Tile(TORCH, Material::decoration) {}
    bool isSolidRender() override { return false; }
    bool isCubeShaped() override { return false; }
};

// Rolling stone hills from 2D noise, 40 to 88 high, with overhangs where a
// second noise carves the slopes.
class HillsGenerator : public bench::PlainGenerator {
public:
    explicit HillsGenerator(Level* level) : level(level), random(42), height(&random, 4) {}
    LevelChunk* getChunk(int x, int z) override {
        auto* blocks = new uint8_t[LevelChunk::CELLS]();
        for (int lx = 0; lx < 16; lx++) {
            for (int lz = 0; lz < 16; lz++) {
                const float wx = (float)(x * 16 + lx), wz = (float)(z * 16 + lz);
                const int h = 64 + (int)(height.getValue(wx * 0.02f, wz * 0.02f) * 3.0f);
                const int top = std::clamp(h, 40, 88);
                for (int y = 0; y < top; y++) {
                    // Every third column of the upper slope is hollow below
                    // its top: sky light has to come in from the side.
                    const bool hollow = (lx + lz) % 3 == 0 && y > top - 6 && y < top - 1;
                    if (!hollow) blocks[LevelChunk::cellIndex(lx, y, lz)] = STONE;
                }
            }
        }
        auto* c = new LevelChunk(level, blocks, x, z);
        c->recalcHeightmap();
        return c;
    }
    Level* level;
    Random random;
    PerlinNoise height;
};

class HillsDimension : public Dimension {
public:
    std::unique_ptr<ChunkSource> createRandomLevelSource() override {
        return std::make_unique<HillsGenerator>(level);
    }
};

struct World {
    World() {
        Mth::init();
        Material::initMaterials();
        tiles.push_back(std::make_unique<Tile>(STONE, Material::stone));
        tiles.push_back(std::make_unique<TorchTile>());
        for (auto& t : tiles) t->init();
        tiles.back()->setLightEmission(0.9375f);
        level = std::make_unique<Level>(&storage, "bench", LevelSettings(1, 0), false, 1,
                                        new HillsDimension());
        // Chunk (1, 1) with all its neighbours.
        for (int cx = 0; cx < 3; cx++) {
            for (int cz = 0; cz < 3; cz++) level->getChunk(cx, cz);
        }
        drain();
    }
    ~World() {
        level.reset();
        for (int id : {STONE, TORCH}) Tile::tiles[id] = nullptr;
        Tile::lightEmission[TORCH] = 0;
    }
    int drain() {
        int frames = 0;
        while (level->updateLights()) frames++;
        return frames + 1;
    }
    std::vector<std::unique_ptr<Tile>> tiles;
    MemoryStorage storage;
    std::unique_ptr<Level> level;
};

// Settling both layers of one freshly generated chunk column: the sweep of
// the whole column and everything it queues, until the queue is empty.
void BM_SettleChunkColumn(benchmark::State& state) {
    World world;
    Level& level = *world.level;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Start from the generator's own light again.
        level.getChunk(1, 1)->recalcHeightmap();
        for (int x = 16; x < 32; x++) {
            for (int z = 16; z < 32; z++) {
                for (int y = 0; y < 128; y++) level.getChunk(1, 1)->setBrightness(LightLayer::Block, x & 15, y, z & 15, 0);
            }
        }
        state.ResumeTiming();
        level.updateLight(LightLayer::Sky, 16, 0, 16, 31, 127, 31, false);
        level.updateLight(LightLayer::Block, 16, 0, 16, 31, 127, 31, false);
        frames += world.drain();
    }
    state.counters["frames"] =
        benchmark::Counter((double)frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SettleChunkColumn)->Unit(benchmark::kMillisecond);

// Placing a torch in the middle of the chunk column near the ground and
// settling the light it gives; taking it away again is not timed.
void BM_TorchPlacement(benchmark::State& state) {
    World world;
    Level& level = *world.level;
    const int x = 24, z = 24;
    const int y = level.getHeightmap(x, z);
    for (auto _ : state) {
        level.setTile(x, y, z, TORCH, 3);
        world.drain();
        state.PauseTiming();
        level.setTile(x, y, z, 0, 3);
        world.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TorchPlacement)->Unit(benchmark::kMicrosecond);

} // namespace
