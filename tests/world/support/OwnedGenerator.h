#pragma once

#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/RandomLevelSource.h"

namespace testworld {

// A terrain generator used without a chunk cache: it frees its own chunks.
struct OwnedGenerator {
    OwnedGenerator(Level* level, int seed) : gen(level, seed, 1, false) {}
    ~OwnedGenerator() {
        for (auto& [key, chunk] : gen.generatedChunks) {
            chunk->deleteBlockData();
            delete chunk;
        }
    }
    OwnedGenerator(const OwnedGenerator&) = delete;
    OwnedGenerator& operator=(const OwnedGenerator&) = delete;

    RandomLevelSource gen;
};

} // namespace testworld
