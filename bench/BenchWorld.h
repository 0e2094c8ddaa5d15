#pragma once

// Small worlds for the benchmarks: a flat stone generator and a level
// storage that keeps nothing, so every chunk comes from the generator.

#include <memory>
#include <string>
#include <vector>

#include "world/level/Level.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorage.h"

namespace bench {

// A generator that only makes chunks: no decoration, no mobs, nothing to
// save. Kinds fill getChunk.
class PlainGenerator : public ChunkSource {
public:
    bool hasChunk(int, int) override { return true; }
    LevelChunk* create(int x, int z) override { return getChunk(x, z); }
    void postProcess(ChunkSource*, int, int) override {}
    bool tick() override { return false; }
    bool shouldSave() override { return false; }
    std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory&, int, int, int) override {
        return {};
    }
    std::string gatherStats() override { return ""; }
};

// Stone (id 1) below y 64.
class FlatGenerator : public PlainGenerator {
public:
    static constexpr int GROUND = 64;
    static constexpr int STONE = 1;

    explicit FlatGenerator(Level* level) : level(level) {}
    LevelChunk* getChunk(int x, int z) override {
        auto* blocks = new uint8_t[LevelChunk::CELLS]();
        for (int lx = 0; lx < 16; lx++) {
            for (int lz = 0; lz < 16; lz++) {
                for (int y = 0; y < GROUND; y++) blocks[LevelChunk::cellIndex(lx, y, lz)] = STONE;
            }
        }
        auto* c = new LevelChunk(level, blocks, x, z);
        c->recalcHeightmap();
        return c;
    }
    Level* level;
};

class FlatDimension : public Dimension {
public:
    std::unique_ptr<ChunkSource> createRandomLevelSource() override {
        return std::make_unique<FlatGenerator>(level);
    }
};

class NoChunks : public ChunkStorage {
public:
    LevelChunk* load(Level*, int, int) override { return nullptr; }
    void saveAll(Level*, std::vector<LevelChunk*>&) override {}
};

class MemoryStorage : public LevelStorage {
public:
    LevelData* prepareLevel(Level*) override { return nullptr; }
    ChunkStorage* createChunkStorage(Dimension*) override { return &chunks; }
    void saveLevelData(LevelData&, std::vector<Player*>*) override {}
    void closeAll() override {}
    NoChunks chunks;
};

}  // namespace bench
