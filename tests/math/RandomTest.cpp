/*
 * Checks a seeded number generator against known outputs, against std::mt19937 and against other
 * instances of itself. The usual pattern brings two generators to the same point by different
 * routes and compares what they give next. Drawing changes the generator, so the order of calls
 * matters, and a second one is built where a value must be seen without using it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "math/Random.h"
#include "util/Clock.h"

namespace {

std::vector<unsigned> draw(Random& r, int n) {
    std::vector<unsigned> out;
    for (int i = 0; i < n; i++) out.push_back(r.genrand_int32());
    return out;
}

// Moves on by really drawing, which makes it the yardstick for the generator's own skip methods
// below.
void skip(Random& r, int n) {
    for (int i = 0; i < n; i++) r.genrand_int32();
}

}  // namespace

TEST(Random, ReferenceOutputs) {
    struct Row {
        const char* name;
        int seed;
        std::vector<unsigned> first;
    };
    const std::vector<Row> rows = {
        {"seed 5489", 5489, {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u}},
        {"seed 1", 1, {1791095845u, 4282876139u, 3093770124u}},
    };
    for (const Row& row : rows) {
        Random r(row.seed);
        EXPECT_EQ(draw(r, static_cast<int>(row.first.size())), row.first) << row.name;
    }
    // The standard's check value: the 10000th output for seed 5489.
    Random r(5489);
    // With 9999 outputs gone, the next is number 10000. The twister refills its state in blocks of
    // 624, so this one lies in the 17th block and depends on the refills before it.
    skip(r, 9999);
    EXPECT_EQ(r.genrand_int32(), 4123659995u);
}

TEST(Random, MatchesTheStandardTwisterAcrossRegenerations) {
    const std::vector<int> seeds = {0, 1, 7, 5489, 12345, -1, INT_MIN, INT_MAX};
    for (int seed : seeds) {
        Random r(seed);
        std::mt19937 reference(static_cast<uint32_t>(seed));
        // 2000 outputs cover three full blocks of 624 and 128 numbers of a fourth.
        for (int i = 0; i < 2000; i++) {
            ASSERT_EQ(r.genrand_int32(), static_cast<unsigned>(reference())) << "seed " << seed << " output " << i;
        }
    }
}

TEST(Random, SetSeedKeepsTheLow32Bits) {
    struct Row {
        const char* name;
        long long seed;
        int equivalent;
    };
    const std::vector<Row> rows = {
        {"small", 7, 7},
        {"high bit above 32", 0x100000007LL, 7},
        {"all ones", -1LL, -1},
        {"only high bits", static_cast<long long>(0xFFFFFFFF00000000ULL), 0},
        {"bit 31 set", 0x7FFFFFFF80000000LL, INT_MIN},
        {"bit 31 from a positive long", 0x80000000LL, INT_MIN},
    };
    for (const Row& row : rows) {
        Random seeded(123);
        seeded.setSeed(row.seed);
        Random constructed(row.equivalent);
        EXPECT_EQ(seeded.getSeed(), row.equivalent) << row.name;
        EXPECT_EQ(draw(seeded, 700), draw(constructed, 700)) << row.name;
    }
}

TEST(Random, DefaultConstructorSeedsFromTheClock) {
    const int64_t before = getTimeMs();
    Random r;
    const int64_t after = getTimeMs();
    // The 64-bit readings are cut to int to match getSeed, whose value must fall between them.
    EXPECT_GE(r.getSeed(), static_cast<int>(before));
    EXPECT_LE(r.getSeed(), static_cast<int>(after));
    Random same(r.getSeed());
    EXPECT_EQ(draw(r, 10), draw(same, 10));
}

TEST(Random, InitGenrandRestartsTheSequenceOnly) {
    Random r(3);
    r.nextGaussian();
    // The twin makes the same pair from seed 3 and reveals its second half while r still holds its
    // own in the cache.
    Random twin(3);
    twin.nextGaussian();
    const float secondHalf = twin.nextGaussian();
    r.init_genrand(99);
    EXPECT_EQ(r.getSeed(), 3);
    // The cached half survives the restart.
    EXPECT_EQ(r.nextGaussian(), secondHalf);
    // A cached Gaussian draws no numbers, so r still stands at the start of the sequence for 99.
    Random fresh(99);
    EXPECT_EQ(draw(r, 10), draw(fresh, 10));
}

// Floats just below one are 2^-24 apart, which is 256 steps of a 32-bit output, so an output
// within about 128 of 2^32 rounds up to one. 4294967238 is 58 short and gives 1.0f; 4294967135 is
// 161 short and gives 0.99999994f.
TEST(Random, NextFloatReachesExactlyOne) {
    struct Row {
        const char* name;
        int seed;
        int skipped;
        unsigned output;
        float expected;
    };
    // Seeds found by search whose output at that position is among the largest.
    const std::vector<Row> rows = {
        {"largest below one", 3406, 1493, 4294967135u, 0.99999994f},
        {"rounds up to one", 10694, 745, 4294967238u, 1.0f},
        {"rounds up to one, near the top", 43517, 1670, 4294967293u, 1.0f},
    };
    for (const Row& row : rows) {
        Random a(row.seed);
        skip(a, row.skipped);
        EXPECT_EQ(a.genrand_int32(), row.output) << row.name;
        Random b(row.seed);
        skip(b, row.skipped);
        EXPECT_EQ(b.nextFloat(), row.expected) << row.name;
    }
}

TEST(Random, NextFloatStaysInTheUnitInterval) {
    Random r(42);
    double sum = 0;
    for (int i = 0; i < 100000; i++) {
        const float f = r.nextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sum += f;
    }
    // The mean of 100000 uniform numbers has a standard error near 0.0009, so 0.01 leaves wide
    // room, and the fixed seed makes the result repeatable.
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(Random, GaussianPairsUseThePolarMethod) {
    // Seed 1 rejects its first pair; seed 2 accepts it.
    for (int seed : {1, 2, 77}) {
        Random r(seed);
        Random twin(seed);
        int used = 0;
        float a = 0, b = 0, s = 0;
        // Points on or outside the unit circle are drawn again, as is the origin, where the
        // logarithm and the division by s would break down. Each try costs two numbers.
        do {
            a = 2.0f * static_cast<float>(twin.genrand_int32() * 2.32830644e-10) - 1.0f;
            b = 2.0f * static_cast<float>(twin.genrand_int32() * 2.32830644e-10) - 1.0f;
            s = a * a + b * b;
            used += 2;
        } while (s >= 1.0f || s == 0.0f);
        const float m = std::sqrt(-2.0f * std::log(s) / s);
        if (seed == 1) {
            EXPECT_GT(used, 2);
        }
        if (seed == 2) {
            EXPECT_EQ(used, 2);
        }
        EXPECT_EQ(r.nextGaussian(), a * m) << seed;
        EXPECT_EQ(r.nextGaussian(), b * m) << seed;
        // The second half came from the cache: both generators are at the same place.
        EXPECT_EQ(r.genrand_int32(), twin.genrand_int32()) << seed;
    }
}

TEST(Random, SetSeedDropsTheCachedGaussian) {
    Random r(5);
    r.nextGaussian();
    r.setSeed(5);
    Random fresh(5);
    EXPECT_EQ(r.nextGaussian(), fresh.nextGaussian());
    EXPECT_EQ(r.nextGaussian(), fresh.nextGaussian());

    // With two different seeds, a half left over from seed 8 would not match the first value of
    // seed 9.
    Random other(8);
    other.nextGaussian();
    other.setSeed(9);
    Random nine(9);
    EXPECT_EQ(other.nextGaussian(), nine.nextGaussian());
}

TEST(Random, GaussianIsStandardNormal) {
    Random r(2024);
    const int n = 40000;
    double sum = 0, squares = 0;
    int beyondTwo = 0;
    for (int i = 0; i < n; i++) {
        const double g = r.nextGaussian();
        sum += g;
        squares += g * g;
        if (std::fabs(g) > 2.0) beyondTwo++;
    }
    // For 40000 samples the standard errors are about 0.005, 0.007 and 0.001, so the three limits
    // lie four to five of them away. 0.0455 is the normal share beyond two deviations.
    EXPECT_NEAR(sum / n, 0.0, 0.02);
    EXPECT_NEAR(squares / n, 1.0, 0.03);
    EXPECT_NEAR(static_cast<double>(beyondTwo) / n, 0.0455, 0.005);
}

TEST(Random, CopiesContinueTheSameSequence) {
    Random r(31);
    skip(r, 650);
    // The copy is taken 26 numbers into the second block. r draws first, so any state shared with
    // the copy would show up as a difference.
    Random copy = r;
    EXPECT_EQ(draw(r, 1000), draw(copy, 1000));
}

TEST(Random, SkipStepsPastExactlyOneNumber) {
    // (seed, numbers drawn before, numbers stepped past): across the first
    // twist of a fresh generator, a later twist, and a negative seed.
    struct Row {
        int seed;
        int before;
        int stepped;
    };
    // Blocks end at multiples of 624: the third row steps from 620 to 630 over 624, the fourth
    // from 1247 to 1250 over 1248.
    const Row rows[] = {{5, 0, 1}, {5, 0, 700}, {77, 620, 10}, {77, 1247, 3}, {-3, 100, 2000}};
    for (const Row& row : rows) {
        Random drawn(row.seed), stepped(row.seed);
        skip(drawn, row.before + row.stepped);
        skip(stepped, row.before);
        for (int i = 0; i < row.stepped; i++) stepped.skip();
        EXPECT_EQ(draw(drawn, 700), draw(stepped, 700)) << row.seed << " " << row.before << " " << row.stepped;
    }
}

TEST(Random, SkippingManyStepsPastExactlyThatManyNumbers) {
    // (name, numbers drawn before, numbers stepped past in one go): none,
    // a run ending right at a twist, runs crossing one or several twists,
    // a generator not drawn from yet, and a count below zero.
    struct Row {
        const char* name;
        int before;
        int stepped;
    };
    const Row rows[] = {
        {"none", 10, 0},           {"one", 10, 1},
        {"up to a twist", 0, 624}, {"across a twist", 620, 10},
        {"several twists", 3, 2000}, {"a fresh generator", 0, 5},
        {"a negative count", 10, -4},
    };
    for (const Row& row : rows) {
        Random drawn(99), stepped(99);
        // A negative count must leave the generator where it is, so -4 counts as 0 on the drawn
        // side.
        skip(drawn, row.before + std::max(row.stepped, 0));
        skip(stepped, row.before);
        stepped.skip(row.stepped);
        EXPECT_EQ(draw(drawn, 700), draw(stepped, 700)) << row.name;
    }
}
