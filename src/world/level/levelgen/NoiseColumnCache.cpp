#include "world/level/levelgen/NoiseColumnCache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "math/PerlinNoise.h"

namespace {

// Lattice positions are added to sample indices in float; below this bound
// every such sum is exact, so a block's origin may move freely. Beyond it
// the columns are always worked out in the chunk's own block.
constexpr int EXACT_LIMIT = 1 << 22;

bool onEdge(int i, int k) {
    return i == 0 || k == 0 || i == NoiseColumnCache::SIZE - 1 || k == NoiseColumnCache::SIZE - 1;
}

} // namespace

NoiseColumnCache::NoiseColumnCache(const std::array<Layer, LAYERS>& layers) : layers(layers) {
    for (auto& p : part) p = std::make_unique<float[]>(SIZE * HEIGHT * SIZE);
}

uint64_t NoiseColumnCache::key(int x, int z) {
    return (uint64_t)(uint32_t)x << 32 | (uint32_t)z;
}

int NoiseColumnCache::sharers(int x, int z) {
    // Chunks start every four lattice columns and span five.
    return ((x & 3) == 0 ? 2 : 1) * ((z & 3) == 0 ? 2 : 1);
}

void NoiseColumnCache::compute(int x, int z, int i0, int i1, int k0, int k1) {
    partDepth = k1 - k0 + 1;
    partI0 = i0;
    partK0 = k0;
    for (int l = 0; l < LAYERS; l++) {
        const Layer& layer = layers[l];
        layer.noise->getRegion(part[l].get(), (float)(x + i0), 0.0f, (float)(z + k0), i1 - i0 + 1,
                               HEIGHT, partDepth, layer.xScale, layer.yScale, layer.zScale);
    }
}

void NoiseColumnCache::fill(int x, int z, const std::array<float*, LAYERS>& out) {
    const bool cacheable = std::abs(x) < EXACT_LIMIT && std::abs(z) < EXACT_LIMIT;
    // Which edge columns are kept already; the rest are worked out in the
    // smallest block that holds them all.
    Column* found[SIZE][SIZE] = {};
    int i0 = SIZE, i1 = -1, k0 = SIZE, k1 = -1;
    for (int i = 0; i < SIZE; i++) {
        for (int k = 0; k < SIZE; k++) {
            if (cacheable && onEdge(i, k)) {
                auto it = kept.find(key(x + i, z + k));
                if (it != kept.end()) {
                    found[i][k] = &it->second;
                    continue;
                }
            }
            i0 = std::min(i0, i);
            i1 = std::max(i1, i);
            k0 = std::min(k0, k);
            k1 = std::max(k1, k);
        }
    }
    if (i1 >= 0) compute(x, z, i0, i1, k0, k1);

    for (int i = 0; i < SIZE; i++) {
        for (int k = 0; k < SIZE; k++) {
            const int at = (i * SIZE + k) * HEIGHT;
            Column* column = found[i][k];
            if (column != nullptr) {
                for (int l = 0; l < LAYERS; l++) {
                    std::memcpy(out[l] + at, column->values[l], sizeof column->values[l]);
                }
                if (++column->uses == sharers(x + i, z + k)) kept.erase(key(x + i, z + k));
                continue;
            }
            const int from = ((i - partI0) * partDepth + (k - partK0)) * HEIGHT;
            for (int l = 0; l < LAYERS; l++) {
                std::memcpy(out[l] + at, part[l].get() + from, HEIGHT * sizeof(float));
            }
            if (cacheable && onEdge(i, k) && sharers(x + i, z + k) > 1) {
                Column& keep = kept[key(x + i, z + k)];
                for (int l = 0; l < LAYERS; l++) {
                    std::memcpy(keep.values[l], part[l].get() + from, sizeof keep.values[l]);
                }
                keep.uses = 1;
            }
        }
    }
}
