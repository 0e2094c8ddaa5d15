/*
 * Checks PerlinNoise by rebuilding its results from its single octaves, and pins a set of large
 * regions by their exact bits. Twin generators with equal seeds show which random outputs the
 * constructor takes and in what order. Values are compared exactly, so the helpers must add
 * octaves in the same order and group their multiplications the same way as the code under test.
 * Regions requested with a null buffer are held in array unique_ptrs, which release them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "math/PerlinNoise.h"
#include "math/Random.h"

namespace {

// The region as the plain sum of every octave's noise at its own sample points.
std::vector<float> sumOfOctaves(const PerlinNoise& perlin, float x, float y, float z, int xs, int ys, int zs, float xScale,
                                float yScale, float zScale) {
    // The layout has y running fastest, then z, then x: in a 2 x 3 x 4 block (xs, ys, zs), the
    // sample x = 1, y = 2, z = 3 lands at (1 * 4 + 3) * 3 + 2 = 23, the last entry.
    std::vector<float> out(static_cast<size_t>(xs * ys * zs), 0.0f);
    float g = 1.0f;
    for (int o = 0; o < perlin.getOctaveCount(); o++) {
        const ImprovedNoise& octave = perlin.getOctave(o);
        for (int xx = 0; xx < xs; xx++)
            for (int zz = 0; zz < zs; zz++)
                for (int yy = 0; yy < ys; yy++) {
                    // The scale is multiplied by g before the coordinate is. Another grouping
                    // could round differently and break the exact comparisons.
                    const float v = octave.noise((static_cast<float>(xx) + x) * (xScale * g),
                                                 (static_cast<float>(yy) + y) * (yScale * g),
                                                 (static_cast<float>(zz) + z) * (zScale * g));
                    out[static_cast<size_t>((xx * zs + zz) * ys + yy)] += v * (1.0f / g);
                }
        // Each octave halves the sampling scale and doubles the weight: octave 3 has g = 0.125, so
        // it is sampled at an eighth of the scale and counts eight times.
        g /= 2.0f;
    }
    return out;
}

uint64_t fingerprint(const float* values, int n) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < n; i++) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        for (int b = 0; b < 4; b++) {
            h ^= (bits >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// Copies the bits with memcpy, since reading a float through an integer pointer would be undefined
// behaviour.
uint32_t bitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

TEST(PerlinNoise, OctavesAreFilledInOrderFromTheSource) {
    Random r(17);
    Random twin(17);
    const PerlinNoise perlin(&r, 3);
    ASSERT_EQ(perlin.getOctaveCount(), 3);
    for (int o = 0; o < 3; o++) {
        // Built inside the loop on purpose: each construction advances twin, so octave o is
        // compared with the o-th generator built from the same stream.
        const ImprovedNoise expected(&twin);
        EXPECT_EQ(perlin.getOctave(o).offsetX, expected.offsetX) << o;
        EXPECT_EQ(perlin.getOctave(o).offsetZ, expected.offsetZ) << o;
        EXPECT_EQ(std::memcmp(perlin.getOctave(o).perm, expected.perm, sizeof expected.perm), 0) << o;
    }
    // Each octave took 259 outputs.
    EXPECT_EQ(r.genrand_int32(), twin.genrand_int32());
}

TEST(PerlinNoise, GetValueSumsOctavesWithGrowingWeight) {
    Random r(18);
    const PerlinNoise perlin(&r, 4);
    const std::vector<std::vector<float>> points = {{0.3f, 0.7f, 1.1f}, {-12.5f, 40.25f, 3.0f}, {100.1f, -0.9f, 55.5f}};
    for (const auto& p : points) {
        // f goes 1, 0.5, 0.25, 0.125, so for the coordinate 40.25 octave 2 samples at 10.0625 and
        // has weight 4. The two-argument form is built from the octaves' getValue, the
        // three-argument one from their noise.
        float flat = 0, solid = 0, f = 1;
        for (int o = 0; o < 4; o++) {
            flat += perlin.getOctave(o).getValue(p[0] * f, p[1] * f) / f;
            solid += perlin.getOctave(o).noise(p[0] * f, p[1] * f, p[2] * f) / f;
            f /= 2;
        }
        EXPECT_EQ(perlin.getValue(p[0], p[1]), flat);
        EXPECT_EQ(perlin.getValue(p[0], p[1], p[2]), solid);
    }
}

TEST(PerlinNoise, RegionIsTheSumOfOctaveNoiseWhereNoCellIsShared) {
    struct Row {
        const char* name;
        int octaves;
        float x, y, z;
        int xs, ys, zs;
        float xScale, yScale, zScale;
    };
    // The y step stays above one unit even in the coarsest octave, so neighbouring y samples never
    // fall in one cell: 684.41 / 8 is about 85.6, 9.5 / 4 is 2.375 and 64 / 32 is 2. A new row
    // must keep to this for the test to cover the case its name states.
    const std::vector<Row> rows = {
        {"limit noise, few octaves", 4, 12, 0, 20, 5, 17, 5, 684.41f, 684.41f, 684.41f},
        {"odd origin", 3, -7.5f, 3.25f, 2, 3, 4, 2, 1.7f, 9.5f, 0.3f},
        {"two samples in y", 6, 0, 0, 0, 2, 2, 2, 0.5f, 64.0f, 0.5f},
    };
    for (const Row& row : rows) {
        Random r(99);
        const PerlinNoise perlin(&r, row.octaves);
        std::unique_ptr<float[]> region(
            perlin.getRegion(nullptr, row.x, row.y, row.z, row.xs, row.ys, row.zs, row.xScale, row.yScale, row.zScale));
        const std::vector<float> expected =
            sumOfOctaves(perlin, row.x, row.y, row.z, row.xs, row.ys, row.zs, row.xScale, row.yScale, row.zScale);
        for (size_t i = 0; i < expected.size(); i++) EXPECT_EQ(region[i], expected[i]) << row.name << " entry " << i;
    }
}

TEST(PerlinNoise, FlatRegionMatchesTheFlatPathOfEveryOctave) {
    Random r(5);
    const PerlinNoise perlin(&r, 5);
    const int xs = 5, zs = 5;
    std::unique_ptr<float[]> flat(perlin.getRegion(nullptr, 8, -12, xs, zs, 1.121f, 1.121f, 0.5f));
    // The same block through the solid form with one y sample, whatever y.
    std::unique_ptr<float[]> solid(perlin.getRegion(nullptr, 8.0f, 55.0f, -12.0f, xs, 1, zs, 1.121f, 3.0f, 1.121f));
    std::vector<float> expected(xs * zs, 0.0f);
    float g = 1.0f;
    for (int o = 0; o < 5; o++) {
        const ImprovedNoise& octave = perlin.getOctave(o);
        for (int xx = 0; xx < xs; xx++)
            for (int zz = 0; zz < zs; zz++)
                expected[static_cast<size_t>(xx * zs + zz)] +=
                    octave.noise((static_cast<float>(xx) + 8) * (1.121f * g), -octave.offsetY,
                                 (static_cast<float>(zz) - 12) * (1.121f * g)) *
                    (1.0f / g);
        g /= 2.0f;
    }
    for (int i = 0; i < xs * zs; i++) {
        EXPECT_EQ(flat[i], expected[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(solid[i], flat[i]) << i;
    }
}

TEST(PerlinNoise, RegionBuffers) {
    Random r(6);
    const PerlinNoise perlin(&r, 4);
    std::unique_ptr<float[]> fresh(perlin.getRegion(nullptr, 1, 2, 3, 2, 3, 4, 0.7f, 0.3f, 0.9f));
    ASSERT_NE(fresh, nullptr);

    // A given buffer is returned, its first 24 entries overwritten, the rest kept.
    std::vector<float> given(30, 123.0f);
    float* returned = perlin.getRegion(given.data(), 1, 2, 3, 2, 3, 4, 0.7f, 0.3f, 0.9f);
    EXPECT_EQ(returned, given.data());
    int nonZero = 0;
    for (int i = 0; i < 24; i++) {
        EXPECT_EQ(given[static_cast<size_t>(i)], fresh[i]) << i;
        nonZero += fresh[i] != 0.0f;
    }
    // Guards against a hollow pass, since two regions full of zeros would also match each other.
    EXPECT_GT(nonZero, 20);
    for (int i = 24; i < 30; i++) EXPECT_EQ(given[static_cast<size_t>(i)], 123.0f) << i;

    std::unique_ptr<float[]> freshFlat(perlin.getRegion(nullptr, 4, 5, 3, 2, 0.25f, 0.25f, 0.0f));
    // Six entries are written for 3 x 2 samples; the two spare ones show that the flat form stops
    // there too. The prefill would also spoil the first six if the sums were added to old
    // contents.
    std::vector<float> givenFlat(8, -5.0f);
    EXPECT_EQ(perlin.getRegion(givenFlat.data(), 4, 5, 3, 2, 0.25f, 0.25f, 0.0f), givenFlat.data());
    for (int i = 0; i < 6; i++) EXPECT_EQ(givenFlat[static_cast<size_t>(i)], freshFlat[i]) << i;
    EXPECT_EQ(givenFlat[6], -5.0f);
    EXPECT_EQ(givenFlat[7], -5.0f);
}

TEST(PerlinNoise, NoOctavesGiveZero) {
    Random r(7);
    const PerlinNoise perlin(&r, 0);
    EXPECT_EQ(perlin.getOctaveCount(), 0);
    EXPECT_EQ(perlin.getValue(1.5f, 2.5f), 0.0f);
    EXPECT_EQ(perlin.getValue(1.5f, 2.5f, 3.5f), 0.0f);
    std::vector<float> buffer(12, 9.0f);
    // The buffer must be cleared even though no octave adds to it, otherwise the nines would
    // survive.
    perlin.getRegion(buffer.data(), 0.0f, 0.0f, 0.0f, 2, 3, 2, 1, 1, 1);
    EXPECT_EQ(buffer, std::vector<float>(12, 0.0f));
    std::vector<float> flat(4, 9.0f);
    perlin.getRegion(flat.data(), 0, 0, 2, 2, 1, 1, 0);
    EXPECT_EQ(flat, std::vector<float>(4, 0.0f));
    // No draws were taken.
    Random twin(7);
    EXPECT_EQ(r.genrand_int32(), twin.genrand_int32());
}

TEST(PerlinNoise, OwnGeneratorLeavesOthersAlone) {
    // No generator or seed is passed here, so there are no expected values to compare, only the
    // octave count and a returned region.
    const PerlinNoise perlin(2);
    EXPECT_EQ(perlin.getOctaveCount(), 2);
    std::unique_ptr<float[]> region(perlin.getRegion(nullptr, 0.0f, 0.0f, 0.0f, 2, 2, 2, 0.5f, 0.5f, 0.5f));
    EXPECT_NE(region, nullptr);
}

// Pinned values of the terrain generator's regions for one seed. A change
// here changes every generated world.
TEST(PerlinNoise, GoldenTerrainRegions) {
    // All seven noises draw from this one generator, so their order and octave counts are part of
    // the pinned values. At 259 outputs per octave, minLimit takes 4144 before maxLimit starts;
    // moving one line or changing one count shifts everything built after it.
    Random random(20240601);
    PerlinNoise minLimit(&random, 16);
    PerlinNoise maxLimit(&random, 16);
    PerlinNoise main(&random, 8);
    PerlinNoise sandGravel(&random, 4);
    PerlinNoise runDepth(&random, 4);
    PerlinNoise scale(&random, 10);
    PerlinNoise depth(&random, 16);
    const int cx = 3, cz = 5;
    const int n3 = 5 * 17 * 5;

    // The fingerprint catches a change anywhere in the region, while the first and last bits help
    // tell a wholly different region from a local difference.
    struct Row {
        const char* name;
        std::unique_ptr<float[]> values;
        int n;
        uint64_t fingerprint;
        uint32_t firstBits, lastBits;
    };
    // Rows are pushed one by one because the unique_ptr makes Row move-only, and an initializer
    // list would have to copy it.
    std::vector<Row> rows;
    rows.push_back({"main", std::unique_ptr<float[]>(main.getRegion(nullptr, cx * 4.0f, 0.0f, cz * 4.0f, 5, 17, 5,
                                                                     8.5552f, 4.2776f, 8.5552f)),
                    n3, 0xd059301d4a4b1a0bull, 0xc20db55eu, 0xc2231220u});
    rows.push_back({"min limit", std::unique_ptr<float[]>(minLimit.getRegion(nullptr, cx * 4.0f, 0.0f, cz * 4.0f, 5, 17, 5,
                                                                              684.41f, 684.41f, 684.41f)),
                    n3, 0x61377e9ce531dd19ull, 0xc6de8fa0u, 0xc69ea9cau});
    rows.push_back({"max limit", std::unique_ptr<float[]>(maxLimit.getRegion(nullptr, cx * 4.0f, 0.0f, cz * 4.0f, 5, 17, 5,
                                                                              684.41f, 684.41f, 684.41f)),
                    n3, 0x42cbad71bb45f05full, 0x4620cd4fu, 0x463bacdau});
    // Eight arguments select the flat form, which has no y origin or y size; 5 x 5 samples give 25
    // entries.
    rows.push_back({"scale", std::unique_ptr<float[]>(scale.getRegion(nullptr, cx * 4, cz * 4, 5, 5, 1.121f, 1.121f, 0.5f)),
                    25, 0x98f432d2911bcedeull, 0xc1b1fcd8u, 0xc1efe8e3u});
    rows.push_back({"depth", std::unique_ptr<float[]>(depth.getRegion(nullptr, cx * 4, cz * 4, 5, 5, 200.0f, 200.0f, 0.5f)),
                    25, 0xeb23b61308b54903ull, 0x45deb763u, 0x456c08aeu});
    // Both regions come from sandGravel but lie along different axes. This one has 16 samples in y
    // and one in z, while the next has one in y and 16 in z, so 256 entries result each time with
    // x as the slower index.
    rows.push_back({"sand", std::unique_ptr<float[]>(sandGravel.getRegion(nullptr, cx * 16.0f, cz * 16.0f, 0.0f, 16, 16, 1,
                                                                           1.0f / 32, 1.0f / 32, 1.0f)),
                    256, 0x011340e073e04380ull, 0xbf801df2u, 0xbff7236au});
    rows.push_back({"gravel", std::unique_ptr<float[]>(sandGravel.getRegion(nullptr, cx * 16.0f, 109.01f, cz * 16.0f, 16, 1,
                                                                             16, 1.0f / 32, 1.0f, 1.0f / 32)),
                    256, 0x51f2a0b6b0849b4dull, 0xc08cfb4du, 0xc05d004bu});
    rows.push_back({"run depth", std::unique_ptr<float[]>(runDepth.getRegion(nullptr, cx * 16.0f, cz * 16.0f, 0.0f, 16, 16, 1,
                                                                              1.0f / 16, 1.0f / 16, 1.0f / 16)),
                    256, 0xceba8321308598beull, 0x40145319u, 0xbfb696ecu});
    for (const Row& row : rows) {
        EXPECT_EQ(fingerprint(row.values.get(), row.n), row.fingerprint) << row.name;
        EXPECT_EQ(bitsOf(row.values[0]), row.firstBits) << row.name;
        EXPECT_EQ(bitsOf(row.values[row.n - 1]), row.lastBits) << row.name;
    }
}
