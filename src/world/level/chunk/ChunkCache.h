#pragma once

#include <cstdint>
#include <memory>

#include "world/level/chunk/ChunkSource.h"

class ChunkStorage;
class EmptyLevelChunk;
class Level;

// The chunk source of a level with storage: keeps every chunk of the
// 16 x 16-chunk world once asked for, reads it from storage or makes it with
// the generator, decorates each chunk once its +x, +z and +x+z neighbours
// exist, and answers everything outside the world with the empty chunk.
// There is one slot per chunk and nothing is ever evicted.
class ChunkCache : public ChunkSource {
public:
    static constexpr int WORLD_CHUNKS = 16;

    ChunkCache(Level* level, ChunkStorage* storage, std::unique_ptr<ChunkSource> generator);
    ~ChunkCache() override;

    bool hasChunk(int x, int z) override { return holds(x, z); }
    // hasChunk without the call through the interface, for the level's
    // reads: every tile read and light box asks it.
    bool holds(int x, int z) const {
        if (outside(x, z) || (presentRows[z] >> x & 1) != 0) return true;
        return x == lastX && z == lastZ && lastChunk != nullptr;
    }
    // holds() of every chunk from (x0, z0) to (x1, z1) at once, row by row.
    bool holdsAll(int x0, int z0, int x1, int z1) const;
    LevelChunk* getChunk(int x, int z) override;
    LevelChunk* create(int x, int z) override;
    void postProcess(ChunkSource* source, int x, int z) override;
    bool tick() override;
    bool shouldSave() override;
    void saveAll(bool onlyUnsaved) override;
    std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory& category, int x, int y,
                                                 int z) override;
    std::string gatherStats() override;
    // Passes the hint on to the generator for the chunks not yet present.
    void shapeAhead(const std::vector<ChunkPos>& chunks, unsigned threads) override;
    // Passes the hint on to the storage for a chunk that is present.
    void writeAhead(int x, int z) override;

    int lastX = -999999999;
    int lastZ = -999999999;
    std::unique_ptr<EmptyLevelChunk> emptyChunk;
    std::unique_ptr<ChunkSource> source;
    ChunkStorage* storage;
    std::unique_ptr<LevelChunk> chunks[WORLD_CHUNKS * WORLD_CHUNKS];
    Level* level;
    LevelChunk* lastChunk = nullptr;

private:
    // Whether each slot holds the chunk of its own place, a bit per chunk of
    // each row, x in bit x (hasChunk asks this for every tile read, and
    // holdsAll for every light box).
    static_assert(WORLD_CHUNKS <= 32);
    uint32_t presentRows[WORLD_CHUNKS] = {};
    static bool outside(int x, int z) {
        return x < 0 || x >= WORLD_CHUNKS || z < 0 || z >= WORLD_CHUNKS;
    }
    LevelChunk* loadOrGenerate(int x, int z);
    void decorateAround(LevelChunk* c, int x, int z);
};
