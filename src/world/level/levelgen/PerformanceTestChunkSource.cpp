/*
 * Builds identical lattice chunks, writing raw tiles first and computing the heightmap once at the
 * end.
 */
#include "world/level/levelgen/PerformanceTestChunkSource.h"

#include "world/level/chunk/LevelChunk.h"

namespace {
constexpr unsigned char DIRT = 3;
}

LevelChunk* PerformanceTestChunkSource::create(int cx, int cz) {
    auto* chunk = new LevelChunk(level, cx, cz);
    for (int x = 0; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            // Below 60 no two dirt cells touch by a face.
            for (int y = 0; y < 60; y++) {
                // Even y takes odd x with even z, odd y the reverse: (1, 0, 0) is dirt, and so is
                // (0, 1, 1).
                if (x % 2 == (y + 1) % 2 && z % 2 == y % 2) chunk->setTileRaw(x, y, z, DIRT);
            }
            for (int y = 60; y <= 64; y++) {
                if (x % 2 == 0 && z % 2 == 0) chunk->setTileRaw(x, y, z, DIRT);
            }
        }
    }
    chunk->recalcHeightmap();
    return chunk;
}
