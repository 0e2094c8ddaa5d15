/*
 * Carves into one chunk by visiting its neighbours and reseeding the random for each from the
 * world seed and that neighbour's position, so a structure begins with the same draws whichever
 * chunk it is carved into.
 */
#include "world/level/levelgen/LargeFeature.h"

#include <cstdint>

#include "world/level/Level.h"

LargeFeature::LargeFeature() = default;

LargeFeature::~LargeFeature() = default;

void LargeFeature::apply(ChunkSource*, Level* level, int xOffs, int zOffs, unsigned char* blocks,
                         int size) {
    const uint32_t seed = (uint32_t)level->getSeed();
    random.setSeed((int32_t)seed);
    // Setting the low bit makes the multiplier odd, so different x give different products modulo
    // 2^32.
    const uint32_t xScale = (random.genrand_int32() >> 1) | 1u;
    const uint32_t zScale = (random.genrand_int32() >> 1) | 1u;
    for (int x = xOffs - radius; x <= xOffs + radius; x++) {
        for (int z = zOffs - radius; z <= zOffs + radius; z++) {
            const uint32_t s = ((uint32_t)x * xScale + (uint32_t)z * zScale) ^ seed;
            random.setSeed((int32_t)s);
            addFeature(level, x, z, xOffs, zOffs, blocks, size);
        }
    }
}
