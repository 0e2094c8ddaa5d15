#pragma once

#include "world/level/chunk/ChunkSource.h"

class Level;

// A chunk source for measuring the renderer and the light engine: every
// chunk is the same lattice of many small, separate dirt blocks. It keeps
// no chunk; each request makes a new one for the caller.
class PerformanceTestChunkSource : public ChunkSource {
public:
    explicit PerformanceTestChunkSource(Level* level) : level(level) {}

    bool hasChunk(int, int) override { return true; }
    LevelChunk* getChunk(int x, int z) override { return create(x, z); }
    LevelChunk* create(int x, int z) override;
    void postProcess(ChunkSource*, int, int) override {}
    bool tick() override { return false; }
    // Its chunks are never written.
    bool shouldSave() override { return false; }
    std::vector<Biome::MobSpawnerData> getMobsAt(const MobCategory&, int, int, int) override {
        return {};
    }
    std::string gatherStats() override { return "PerformanceTestChunkSource"; }

private:
    Level* level;
};
