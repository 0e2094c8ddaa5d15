/*
 * Reduces a level's 256 chunks to one number, so that two worlds can be compared by a single
 * value, with or without their light.
 */
#pragma once

#include <cstdint>

#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"

namespace testworld {

// A 64-bit FNV-1a digest of every chunk's arrays, in chunk order.
class WorldFingerprint {
public:
    static uint64_t of(Level& level, bool withLight) {
        uint64_t h = 14695981039346656037ull;
        for (int i = 0; i < 256; i++) {
            // Walks a 16 by 16 square with x outermost: i = 35 is chunk (2, 3). Another order
            // would give another digest.
            LevelChunk* c = level.getChunk(i >> 4, i & 15);
            mix(h, c->blocks, LevelChunk::CELLS);
            // Half a byte per cell, hence CELLS / 2.
            mix(h, c->data.data.get(), LevelChunk::CELLS / 2);
            if (withLight) {
                mix(h, c->skyLight.data.get(), LevelChunk::CELLS / 2);
                mix(h, c->blockLight.bytes(), LevelChunk::CELLS / 2);
            }
        }
        return h;
    }
    static void mix(uint64_t& h, const uint8_t* p, int n) {
        for (int i = 0; i < n; i++) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
};

} // namespace testworld
