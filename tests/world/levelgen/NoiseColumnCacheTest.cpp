#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "math/PerlinNoise.h"
#include "math/Random.h"
#include "world/level/levelgen/NoiseColumnCache.h"

namespace {

constexpr int BLOCK = NoiseColumnCache::SIZE * NoiseColumnCache::HEIGHT * NoiseColumnCache::SIZE;

// Three small noises with the terrain's own scales, and the blocks that
// PerlinNoise::getRegion gives for a chunk's columns without any cache.
class NoiseColumnCacheTest : public ::testing::Test {
protected:
    NoiseColumnCacheTest()
        : random(2024), main(&random, 3), low(&random, 4), high(&random, 4), cache(makeCache()) {}

    NoiseColumnCache makeCache() const {
        return NoiseColumnCache({{{&main, 8.5552f, 4.2776f, 8.5552f},
                                  {&low, 684.41f, 684.41f, 684.41f},
                                  {&high, 684.41f, 684.41f, 684.41f}}});
    }

    using Blocks = std::array<std::vector<float>, NoiseColumnCache::LAYERS>;

    Blocks direct(int x, int z) const {
        const PerlinNoise* noises[] = {&main, &low, &high};
        const float scales[][3] = {{8.5552f, 4.2776f, 8.5552f},
                                   {684.41f, 684.41f, 684.41f},
                                   {684.41f, 684.41f, 684.41f}};
        Blocks out;
        for (int l = 0; l < NoiseColumnCache::LAYERS; l++) {
            out[l].resize(BLOCK);
            noises[l]->getRegion(out[l].data(), (float)x, 0.0f, (float)z, NoiseColumnCache::SIZE,
                                 NoiseColumnCache::HEIGHT, NoiseColumnCache::SIZE, scales[l][0],
                                 scales[l][1], scales[l][2]);
        }
        return out;
    }

    Blocks cached(int x, int z) {
        Blocks out;
        for (auto& b : out) b.assign(BLOCK, -12345.0f);
        cache.fill(x, z, {out[0].data(), out[1].data(), out[2].data()});
        return out;
    }

    // Bit for bit, so that a sign of zero or a last-place rounding shows.
    static bool same(const Blocks& a, const Blocks& b) {
        for (int l = 0; l < NoiseColumnCache::LAYERS; l++) {
            if (std::memcmp(a[l].data(), b[l].data(), BLOCK * sizeof(float)) != 0) return false;
        }
        return true;
    }

    Random random;
    PerlinNoise main, low, high;
    NoiseColumnCache cache;
};

TEST_F(NoiseColumnCacheTest, EveryRequestOrderGivesTheBlocksOfAFreshComputation) {
    // Lattice origins of chunks (four columns apart): a row, a square asked
    // for in several orders, negative places and a chunk asked for twice.
    struct Row {
        std::string name;
        std::vector<std::pair<int, int>> origins;
    };
    const Row rows[] = {
        {"along x", {{0, 0}, {4, 0}, {8, 0}, {12, 0}}},
        {"x outer, z inner", {{0, 0}, {0, 4}, {4, 0}, {4, 4}}},
        {"backwards", {{4, 4}, {4, 0}, {0, 4}, {0, 0}}},
        {"diagonal first", {{0, 0}, {4, 4}, {0, 4}, {4, 0}}},
        {"around a corner", {{-4, -4}, {0, -4}, {-4, 0}, {0, 0}, {4, 4}}},
        {"a chunk again", {{8, 8}, {8, 12}, {8, 8}}},
    };
    for (const Row& row : rows) {
        cache = makeCache();
        for (const auto& [x, z] : row.origins) {
            EXPECT_TRUE(same(direct(x, z), cached(x, z))) << row.name << " at " << x << ", " << z;
        }
    }
}

TEST_F(NoiseColumnCacheTest, KeptColumnsAreDroppedOnceEveryChunkSharingThemHasThem) {
    // (after the request, columns kept): a chunk keeps its 16 edge columns;
    // its neighbour takes the 5 they share, which drops the 3 only two
    // chunks hold, and keeps its own 11; the fourth chunk around the corner
    // (4, 4) takes 9 and drops 7 of them, the corner itself included.
    struct Row {
        int x, z;
        int kept;
    };
    const Row rows[] = {{0, 0, 16}, {4, 0, 24}, {0, 4, 32}, {4, 4, 32}};
    for (const Row& row : rows) {
        cached(row.x, row.z);
        EXPECT_EQ(row.kept, cache.keptColumns()) << "after " << row.x << ", " << row.z;
    }
}

TEST_F(NoiseColumnCacheTest, PlacesTooFarForExactSumsAreNeverKept) {
    // Past 2^22 a float sum of origin and index may round, so the columns
    // come from the chunk's own block only.
    const int far = (1 << 22) + 4;
    for (int z : {0, 4}) {
        EXPECT_TRUE(same(direct(far, z), cached(far, z))) << z;
    }
    EXPECT_EQ(0, cache.keptColumns());
}

} // namespace
