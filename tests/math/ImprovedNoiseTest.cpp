#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "math/ImprovedNoise.h"
#include "math/Random.h"

namespace {

struct Point {
    float x, y, z;
};

const std::vector<Point> SAMPLES = {
    {0, 0, 0},          {0.5f, 0.25f, 0.75f}, {-3.3f, 17.9f, 100.01f}, {1234.5f, -678.25f, 0.125f},
    {42.42f, 0, -42.42f}, {0.001f, 0.002f, 0.003f}, {-0.5f, -0.5f, -0.5f},  {300.3f, 299.7f, 513.1f},
};

}  // namespace

TEST(ImprovedNoise, EqualSeedsGiveEqualNoise) {
    Random a(42), b(42), c(43);
    const ImprovedNoise first(&a), second(&b), other(&c);
    int differing = 0;
    for (const Point& p : SAMPLES) {
        EXPECT_EQ(first.noise(p.x, p.y, p.z), second.noise(p.x, p.y, p.z));
        if (first.noise(p.x, p.y, p.z) != other.noise(p.x, p.y, p.z)) differing++;
    }
    EXPECT_GE(differing, static_cast<int>(SAMPLES.size()) - 1);

    Random one(1);
    const ImprovedNoise fromOne(&one), byDefault;
    for (const Point& p : SAMPLES) EXPECT_EQ(byDefault.noise(p.x, p.y, p.z), fromOne.noise(p.x, p.y, p.z));
}

TEST(ImprovedNoise, InitDrawsThreeFloatsAndAPermutation) {
    Random r(7);
    Random twin(7);
    const ImprovedNoise noise(&r);
    EXPECT_EQ(noise.offsetX, twin.nextFloat() * 256.0f);
    EXPECT_EQ(noise.offsetY, twin.nextFloat() * 256.0f);
    EXPECT_EQ(noise.offsetZ, twin.nextFloat() * 256.0f);
    for (int i = 0; i < 256; i++) twin.genrand_int32();
    EXPECT_EQ(r.genrand_int32(), twin.genrand_int32());

    std::vector<int> sorted(noise.perm, noise.perm + 256);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
        EXPECT_EQ(noise.perm[i + 256], noise.perm[i]);
    }
    // Entry 0 is settled by the first swap, with entry (first draw mod 256).
    Random again(7);
    for (int i = 0; i < 3; i++) again.nextFloat();
    EXPECT_EQ(noise.perm[0], static_cast<int>(again.genrand_int32() % 256u));
}

TEST(ImprovedNoise, LatticePointsAreZero) {
    Random r(99);
    ImprovedNoise noise(&r);
    noise.offsetX = 0.25f;
    noise.offsetY = 0.5f;
    noise.offsetZ = 0.75f;
    const std::vector<Point> lattice = {
        {-0.25f, -0.5f, -0.75f}, {2.75f, 9.5f, 0.25f}, {-10.25f, 200.5f, 31.25f}, {255.75f, 255.5f, 255.25f},
        {1023.75f, -7.5f, -300.75f},
    };
    for (const Point& p : lattice) EXPECT_EQ(noise.noise(p.x, p.y, p.z), 0.0f) << p.x << " " << p.y << " " << p.z;
    // Halfway between lattice points the value is not zero in general.
    int nonZero = 0;
    for (const Point& p : lattice) nonZero += noise.noise(p.x + 0.5f, p.y + 0.5f, p.z + 0.5f) != 0.0f;
    EXPECT_GE(nonZero, 3);
}

TEST(ImprovedNoise, ValuesStayWithinTheGradientBound) {
    Random r(5);
    const ImprovedNoise noise(&r);
    float largest = 0;
    for (int i = 0; i < 20000; i++) {
        const float x = static_cast<float>(i) * 0.137f, y = static_cast<float>(i % 97) * 0.291f, z = static_cast<float>(i % 31) * 1.7f;
        largest = std::max(largest, std::fabs(noise.noise(x, y, z)));
    }
    EXPECT_LE(largest, 1.1f);
    EXPECT_GE(largest, 0.5f);
}

TEST(ImprovedNoise, GetValueSamplesTheNoise) {
    Random r(11);
    const ImprovedNoise noise(&r);
    const Synth& synth = noise;
    for (const Point& p : SAMPLES) {
        EXPECT_EQ(synth.getValue(p.x, p.y), noise.noise(p.x, p.y, 0.0f));
        EXPECT_EQ(noise.getValue(p.x, p.y, p.z), noise.noise(p.x, p.y, p.z));
    }
}

TEST(ImprovedNoise, AddMatchesNoiseWhereEverySampleHasItsOwnCell) {
    Random r(21);
    const ImprovedNoise noise(&r);
    const int xs = 3, ys = 6, zs = 4;
    const float x = 2.5f, y = -1.0f, z = 7.0f, xStep = 0.37f, yStep = 1.3f, zStep = 0.61f;
    std::vector<float> buffer(xs * ys * zs, 0.0f);
    noise.add(buffer.data(), x, y, z, xs, ys, zs, xStep, yStep, zStep, 1.0f);
    for (int xx = 0; xx < xs; xx++)
        for (int zz = 0; zz < zs; zz++)
            for (int yy = 0; yy < ys; yy++) {
                const float expected = noise.noise((static_cast<float>(xx) + x) * xStep, (static_cast<float>(yy) + y) * yStep,
                                                   (static_cast<float>(zz) + z) * zStep);
                EXPECT_EQ(buffer[static_cast<size_t>((xx * zs + zz) * ys + yy)], expected) << xx << " " << yy << " " << zz;
            }
}

TEST(ImprovedNoise, AddReusesInterpolationsWithinOneCell) {
    // With a small y step several samples share a lattice cell: the first of
    // them matches the noise, the later ones keep its y fraction in their
    // gradients and only take the new fade.
    Random r(21);
    ImprovedNoise noise(&r);
    noise.offsetY = 0.0f;
    const int ys = 10;
    std::vector<float> buffer(ys, 0.0f);
    noise.add(buffer.data(), 3.3f, 0.0f, 1.7f, 1, ys, 1, 1.0f, 0.1f, 1.0f, 1.0f);
    EXPECT_EQ(buffer[0], noise.noise(3.3f, 0.0f, 1.7f));
    int differing = 0;
    for (int yy = 1; yy < ys; yy++) differing += buffer[static_cast<size_t>(yy)] != noise.noise(3.3f, static_cast<float>(yy) * 0.1f, 1.7f);
    EXPECT_GE(differing, 8);
}

TEST(ImprovedNoise, FlatAddIgnoresY) {
    Random r(33);
    const ImprovedNoise noise(&r);
    const int xs = 4, zs = 5;
    std::vector<float> a(xs * zs, 0.0f), b(xs * zs, 0.0f);
    noise.add(a.data(), 1.5f, 10.0f, -2.0f, xs, 1, zs, 0.3f, 1.0f, 0.7f, 1.0f);
    noise.add(b.data(), 1.5f, -77.7f, -2.0f, xs, 1, zs, 0.3f, 123.4f, 0.7f, 1.0f);
    EXPECT_EQ(a, b);
    // A flat sample equals the noise on the lattice plane y = 0 (after the offset).
    for (int xx = 0; xx < xs; xx++)
        for (int zz = 0; zz < zs; zz++) {
            const float expected = noise.noise((static_cast<float>(xx) + 1.5f) * 0.3f, -noise.offsetY,
                                               (static_cast<float>(zz) - 2.0f) * 0.7f);
            EXPECT_EQ(a[static_cast<size_t>(xx * zs + zz)], expected) << xx << " " << zz;
        }
}

TEST(ImprovedNoise, AddDividesByPowAndAccumulates) {
    Random r(44);
    const ImprovedNoise noise(&r);
    struct Row {
        const char* name;
        int ySize;
    };
    for (const Row row : std::vector<Row>{{"flat", 1}, {"solid", 3}}) {
        const size_t n = static_cast<size_t>(2 * row.ySize * 3);
        std::vector<float> one(n, 0.0f), half(n, 0.0f), added(n, 1.0f);
        noise.add(one.data(), 0.5f, 0.5f, 0.5f, 2, row.ySize, 3, 0.9f, 0.9f, 0.9f, 1.0f);
        noise.add(half.data(), 0.5f, 0.5f, 0.5f, 2, row.ySize, 3, 0.9f, 0.9f, 0.9f, 2.0f);
        noise.add(added.data(), 0.5f, 0.5f, 0.5f, 2, row.ySize, 3, 0.9f, 0.9f, 0.9f, 1.0f);
        int nonZero = 0;
        for (size_t i = 0; i < n; i++) {
            EXPECT_EQ(half[i] * 2.0f, one[i]) << row.name << " " << i;
            EXPECT_EQ(added[i], 1.0f + one[i]) << row.name << " " << i;
            nonZero += one[i] != 0.0f;
        }
        EXPECT_GT(nonZero, 0) << row.name;
    }
}

TEST(ImprovedNoise, TallAndShortColumnsAgreeOnTheirCommonHeights) {
    // Short columns work their y cells out once per call, tall ones per
    // column; both must give the same samples. (column heights, y step)
    struct Row {
        int shortY;
        int tallY;
        float yStep;
    };
    const Row rows[] = {{17, 40, 0.3f}, {32, 33, 4.277f}, {2, 100, 0.05f}};
    Random r(99);
    const ImprovedNoise noise(&r);
    for (const Row& row : rows) {
        const int xs = 3, zs = 2;
        std::vector<float> tall(xs * zs * row.tallY, 0.0f), low(xs * zs * row.shortY, 0.0f);
        noise.add(tall.data(), -5.5f, 1.25f, 7.0f, xs, row.tallY, zs, 0.7f, row.yStep, 1.3f, 2.0f);
        noise.add(low.data(), -5.5f, 1.25f, 7.0f, xs, row.shortY, zs, 0.7f, row.yStep, 1.3f, 2.0f);
        for (int column = 0; column < xs * zs; column++) {
            for (int yy = 0; yy < row.shortY; yy++) {
                EXPECT_EQ(tall[column * row.tallY + yy], low[column * row.shortY + yy])
                    << row.shortY << "/" << row.tallY << " column " << column << " y " << yy;
            }
        }
    }
}

TEST(ImprovedNoise, WideAndNarrowBlocksAgreeOnTheirCommonColumns) {
    // Narrow blocks work their z points out once per call, the part of a
    // wide block past the table where it meets them; both must give the same
    // samples, flat or solid. (name, column height, narrow z, wide z)
    struct Row {
        const char* name;
        int ySize;
        int narrowZ;
        int wideZ;
    };
    const Row rows[] = {{"flat", 1, 16, 40}, {"solid", 5, 32, 33}, {"solid, far past", 3, 4, 70}};
    Random r(7);
    const ImprovedNoise noise(&r);
    for (const Row& row : rows) {
        const int xs = 3;
        const size_t column = static_cast<size_t>(row.ySize);
        std::vector<float> wide(xs * row.wideZ * column, 0.0f), narrow(xs * row.narrowZ * column, 0.0f);
        noise.add(wide.data(), 2.5f, -1.0f, -3.25f, xs, row.ySize, row.wideZ, 0.45f, 0.8f, 0.6f, 1.0f);
        noise.add(narrow.data(), 2.5f, -1.0f, -3.25f, xs, row.ySize, row.narrowZ, 0.45f, 0.8f, 0.6f, 1.0f);
        // The last columns of the wide block, shifted to a block of their own.
        const int tail = std::min(row.narrowZ, 8);
        std::vector<float> shifted(xs * tail * column, 0.0f);
        const float tailZ = -3.25f + static_cast<float>(row.wideZ - tail);
        noise.add(shifted.data(), 2.5f, -1.0f, tailZ, xs, row.ySize, tail, 0.45f, 0.8f, 0.6f, 1.0f);
        for (int xx = 0; xx < xs; xx++) {
            for (int zz = 0; zz < row.wideZ; zz++) {
                for (size_t yy = 0; yy < column; yy++) {
                    const float value = wide[(static_cast<size_t>(xx * row.wideZ + zz)) * column + yy];
                    if (zz < row.narrowZ) {
                        EXPECT_EQ(value, narrow[(static_cast<size_t>(xx * row.narrowZ + zz)) * column + yy])
                            << row.name << " x " << xx << " z " << zz << " y " << yy;
                    }
                    const int inTail = zz - (row.wideZ - tail);
                    if (inTail >= 0) {
                        EXPECT_EQ(value, shifted[(static_cast<size_t>(xx * tail + inTail)) * column + yy])
                            << row.name << " tail x " << xx << " z " << zz << " y " << yy;
                    }
                }
            }
        }
    }
}

TEST(ImprovedNoise, EveryWalkGivesTheSameBits) {
    // The lanes must reproduce the walk by cell exactly: the kept y fraction
    // within a cell (small steps, and a step of 256, where a cell repeats
    // after wrapping), lattice cells past the wrap and below zero, positions
    // too far out for an int, tails of one to seven samples, the largest
    // block the table holds and the first one past it, and accumulation into
    // what the buffer held. (name, origin, sizes, steps, pow)
    struct Row {
        const char* name;
        float x, y, z;
        int xs, ys, zs;
        float xStep, yStep, zStep, pow;
    };
    const Row rows[] = {
        {"limit octave", 12.0f, 0.0f, 20.0f, 5, 17, 5, 684.41f, 684.41f, 684.41f, 1.0f},
        {"main octave", -4.0f, 0.0f, 36.0f, 5, 17, 5, 8.5552f, 4.2776f, 8.5552f, 2.0f},
        {"shared cells", 3.0f, 0.0f, -8.0f, 5, 17, 5, 0.5347f, 0.5347f, 0.5347f, 8.0f},
        {"one cell a column", 100.0f, 0.0f, 60.0f, 3, 17, 4, 0.0209f, 0.0209f, 0.0209f, 32768.0f},
        {"step of 256", 1.5f, 0.25f, 2.5f, 2, 9, 3, 256.0f, 256.0f, 256.0f, 1.0f},
        {"below zero", -300.5f, -77.25f, -1000.0f, 4, 11, 3, 1.3f, 2.7f, 0.9f, 1.0f},
        {"too far for an int", 1.0e10f, -3.0e9f, 5.0e9f, 2, 10, 2, 1.0f, 1.0f, 1.0f, 1.0f},
        {"tail of one", 0.5f, 0.5f, 0.5f, 2, 9, 1, 3.1f, 3.1f, 3.1f, 1.0f},
        {"tail of seven", 0.5f, 0.5f, 0.5f, 2, 5, 3, 3.1f, 3.1f, 3.1f, 1.0f},
        {"fewer than a lane", 7.0f, 1.0f, 7.0f, 3, 3, 1, 5.5f, 5.5f, 5.5f, 1.0f},
        {"a full table", 0.0f, 0.0f, 0.0f, 2, 32, 16, 2.2f, 3.3f, 4.4f, 1.0f},
        {"past the table", 0.0f, 0.0f, 0.0f, 2, 19, 27, 2.2f, 3.3f, 4.4f, 1.0f},
        {"taller than the y points kept", 0.0f, 0.0f, 0.0f, 2, 40, 3, 2.2f, 3.3f, 4.4f, 1.0f},
    };
    if (!ImprovedNoise::hasLanes()) GTEST_SKIP() << "this processor has no lanes";
    for (int seed : {1, 99, 4242}) {
        Random r(seed);
        const ImprovedNoise noise(&r);
        for (const Row& row : rows) {
            const size_t n = static_cast<size_t>(row.xs * row.ys * row.zs);
            std::vector<float> start(n);
            for (size_t i = 0; i < n; i++) start[i] = static_cast<float>(i % 7) * 0.375f - 1.0f;
            std::vector<float> byCell = start, lanes = start, fastest = start;
            using Walk = ImprovedNoise::Walk;
            noise.add(byCell.data(), row.x, row.y, row.z, row.xs, row.ys, row.zs, row.xStep, row.yStep,
                      row.zStep, row.pow, Walk::ByCell);
            noise.add(lanes.data(), row.x, row.y, row.z, row.xs, row.ys, row.zs, row.xStep, row.yStep,
                      row.zStep, row.pow, Walk::Lanes);
            noise.add(fastest.data(), row.x, row.y, row.z, row.xs, row.ys, row.zs, row.xStep, row.yStep,
                      row.zStep, row.pow);
            int changed = 0;
            for (size_t i = 0; i < n; i++) {
                EXPECT_EQ(std::bit_cast<uint32_t>(lanes[i]), std::bit_cast<uint32_t>(byCell[i]))
                    << row.name << ", seed " << seed << ", sample " << i;
                EXPECT_EQ(std::bit_cast<uint32_t>(fastest[i]), std::bit_cast<uint32_t>(byCell[i]))
                    << row.name << ", seed " << seed << ", sample " << i;
                changed += byCell[i] != start[i];
            }
            EXPECT_GT(changed, 0) << row.name << ", seed " << seed;
        }
    }
}

TEST(ImprovedNoise, FlatBlocksMatchTheNoiseAtEveryStep) {
    // Low octaves share a lattice cell between neighbouring samples, high
    // ones give every sample its own: either way each flat sample is the
    // noise on the plane y = 0, across cell edges, below zero and past the
    // wrap of the permutation. (z step, x step, origin, sizes)
    struct Row {
        float zStep, xStep, x, z;
        int xs, zs;
    };
    const Row rows[] = {
        {0.025f, 0.025f, 8.0f, 8.0f, 16, 16},  {0.05f, 0.3f, -40.0f, 250.0f, 4, 16},
        {0.3f, 0.3f, 0.0f, -7.0f, 5, 5},       {0.7f, 1.121f, 3.0f, 3.0f, 5, 5},
        {200.0f, 200.0f, -12.0f, 44.0f, 5, 5}, {0.49f, 0.05f, 100.0f, 1000.0f, 3, 40},
    };
    Random r(808);
    const ImprovedNoise noise(&r);
    for (const Row& row : rows) {
        std::vector<float> block(static_cast<size_t>(row.xs * row.zs), 0.0f);
        noise.add(block.data(), row.x, 0.0f, row.z, row.xs, 1, row.zs, row.xStep, 1.0f, row.zStep, 1.0f);
        for (int xx = 0; xx < row.xs; xx++) {
            for (int zz = 0; zz < row.zs; zz++) {
                const float expected =
                    noise.noise((static_cast<float>(xx) + row.x) * row.xStep, -noise.offsetY,
                                (static_cast<float>(zz) + row.z) * row.zStep);
                EXPECT_EQ(block[static_cast<size_t>(xx * row.zs + zz)], expected)
                    << "z step " << row.zStep << " x " << xx << " z " << zz;
            }
        }
    }
}
