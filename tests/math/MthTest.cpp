/*
 * Checks the Mth helpers against tables of inputs and expected results, from the sine table and
 * its lookups to rounding, angle arithmetic and the random sources. The fixture calls Mth::init()
 * before each test body, so Mth::_sin is filled before it is read. Most comparisons are exact, so
 * a change of rounding, or of float for double arithmetic, counts as a failure.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "math/Mth.h"

namespace {

class MthTest : public ::testing::Test {
protected:
    void SetUp() override { Mth::init(); }
};

}  // namespace

TEST_F(MthTest, SineTableUsesThe10430Factor) {
    struct Row {
        const char* name;
        int index;
        float expected;
    };
    // Entry i holds sin(i / 10430), where an exact full turn would need 65536 / (2 pi), about
    // 10430.378. Entry 65535 therefore stands at 6.283317 radians, 0.000132 past the turn, and
    // entry 16384 is close enough to half pi to round to 1.0f.
    const std::vector<Row> rows = {
        {"entry 0", 0, 0.0f},
        {"one radian", 10430, 0.84147096f},
        {"quarter table", 16384, 1.0f},
        {"two radians", 20860, 0.9092974f},
        {"half table", 32768, static_cast<float>(std::sin(32768.0 / 10430.0))},
        {"last entry", 65535, 0.00013204661f},
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(Mth::_sin[row.index], row.expected) << row.name;
    // The half table lies just past pi, so its sine is slightly negative.
    EXPECT_LT(Mth::_sin[32768], 0.0f);
    // The table runs a little past one turn.
    EXPECT_GT(Mth::_sin[65535], 0.0f);
}

TEST_F(MthTest, InitIsIdempotent) {
    const float before = Mth::_sin[12345];
    Mth::init();
    Mth::init();
    EXPECT_EQ(Mth::_sin[12345], before);
    // The exact match needs the division and the sine in double, narrowed to float only at the
    // end.
    EXPECT_EQ(Mth::_sin[12345], static_cast<float>(std::sin(12345.0 / 10430.0)));
}

TEST_F(MthTest, TableSineAndCosine) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        float angle;
        int sinIndex, cosIndex;
    };
    // The index is angle * 10430 cut toward zero, then reduced to its low 16 bits; the cosine adds
    // 16384 before the cut. For -0.0001 the product is -1.043, which cuts to -1 and wraps to
    // 65535, while the cosine's 16382.957 cuts to 16382. For 7.0 the product 73010 wraps to 7474.
    const std::vector<Row> rows = {
        {"zero", 0.0f, 0, 16384},
        {"small negative wraps to the last entry", -0.0001f, 65535, 16382},
        {"one radian", 1.0f, 10430, 26814},
        {"minus one radian wraps", -1.0f, 55106, 5954},
        {"a turn and a bit", 7.0f, 7474, 23858},
        {"half pi", 1.5707964f, 16383, 32767},
        // a × 10430 is the float just below 1: the cosine's sum in double
        // stays below 16385, where a float sum would round up to it.
        {"cosine sum kept in double", 0x1.92237p-14f, 0, 16384},
        {"not a number reads entry 0", NaN, 0, 0},
        {"beyond the int range reads entry 0", 1e12f, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Mth::sin(row.angle), Mth::_sin[row.sinIndex]) << row.name;
        EXPECT_EQ(Mth::cos(row.angle), Mth::_sin[row.cosIndex]) << row.name;
    }
    // A tiny negative angle lands on the last entry, so its sine comes out positive.
    EXPECT_NEAR(Mth::sin(-0.0001f), 0.000132f, 0.000001f);
    EXPECT_EQ(Mth::cos(0.0f), 1.0f);
}

TEST_F(MthTest, Floor) {
    struct Row {
        float in;
        int expected;
    };
    // A plain cast would turn -0.5 into 0, while subtracting one from every negative would spoil
    // -2.0. Floats just below -2^31 are 256 apart, so -2147483904 is the first one out of range.
    const std::vector<Row> rows = {
        {-0.5f, -1}, {2.0f, 2}, {-2.0f, -2}, {0.999f, 0}, {-0.0f, 0}, {-1.0001f, -2}, {1e9f, 1000000000},
        {-3.5f, -4}, {0.0f, 0},
        // Out of range: the smallest int, never one below it.
        {-2147483648.0f, INT_MIN}, {-2147483904.0f, INT_MIN}, {-1e20f, INT_MIN},
        {-std::numeric_limits<float>::infinity(), INT_MIN},
    };
    for (const Row& row : rows) EXPECT_EQ(Mth::floor(row.in), row.expected) << row.in;
}

TEST_F(MthTest, IntFloorDiv) {
    struct Row {
        int a, b, expected;
    };
    // Division in C++ cuts toward zero, so -1 / 16 would give 0 instead of -1. The rows at INT_MIN
    // matter because lowering the dividend first, as in a - 15, would overflow there.
    const std::vector<Row> rows = {
        {-1, 16, -1}, {-16, 16, -1}, {-17, 16, -2}, {0, 16, 0}, {15, 16, 0}, {16, 16, 1}, {-32, 16, -2},
        {-33, 16, -3}, {INT_MIN, 16, INT_MIN / 16}, {INT_MIN + 1, 16, INT_MIN / 16},
    };
    for (const Row& row : rows) EXPECT_EQ(Mth::intFloorDiv(row.a, row.b), row.expected) << row.a << " / " << row.b;
}

TEST_F(MthTest, WrapDegrees) {
    struct Row {
        float in, expected;
    };
    // Results lie in [-180, 180), so 180 itself becomes -180. For 1e4, taking off 27 turns leaves
    // 280, which wraps to -80.
    const std::vector<Row> rows = {
        {180, -180}, {-180, -180}, {540, -180}, {0, 0}, {179.5f, 179.5f}, {-179.5f, -179.5f},
        {360, 0},    {-190, 170},  {190, -170}, {725, 5}, {-725, -5}, {-540, -180}, {1e4f, 280 - 360},
    };
    for (const Row& row : rows) EXPECT_EQ(Mth::wrapDegrees(row.in), row.expected) << row.in;
}

TEST_F(MthTest, ClampRotate) {
    struct Row {
        float from, to, max, expected;
    };
    // The difference is wrapped first, then limited to max, then added to from without wrapping
    // the sum. From 170 to -170 the difference -340 becomes 20, giving 190; from 0 to 180 it
    // becomes -180, so the turn goes the negative way.
    const std::vector<Row> rows = {
        {0, 90, 30, 30},   {0, -90, 30, -30}, {0, 10, 30, 10},     {170, -170, 45, 190},
        {-170, 170, 5, -175}, {10, 370, 30, 10}, {0, 180, 200, -180},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Mth::clampRotate(row.from, row.to, row.max), row.expected) << row.from << " -> " << row.to;
}

TEST_F(MthTest, SqrtAndAtan2) {
    EXPECT_EQ(Mth::sqrt(9.0f), 3.0f);
    EXPECT_EQ(Mth::sqrt(2.0f), std::sqrt(2.0f));
    EXPECT_TRUE(std::isnan(Mth::sqrt(-1.0f)));
    EXPECT_EQ(Mth::atan2(1.0f, 1.0f), static_cast<float>(std::atan2(1.0, 1.0)));
    EXPECT_EQ(Mth::atan2(0.0f, -1.0f), static_cast<float>(std::numbers::pi));
    EXPECT_EQ(Mth::atan2(-1.0f, 0.0f), static_cast<float>(-std::numbers::pi / 2));
}

TEST_F(MthTest, SharedRandomDrawsFromItsGenerator) {
    Mth::_random.setSeed(5);
    Random twin(5);
    for (int i = 0; i < 100; i++) {
        // The bound runs from 1 to 694; the first pass has n = 1, where the remainder can only be
        // 0. Alternating bounded and float draws keeps both generators in step only if each call
        // consumes the same outputs as its twin.
        const unsigned n = 1 + static_cast<unsigned>(i) * 7;
        EXPECT_EQ(Mth::random(static_cast<int>(n)), static_cast<int>(twin.genrand_int32() % n));
        const float f = Mth::random();
        EXPECT_EQ(f, twin.nextFloat());
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(MthTest, FastRandomShiftsTheOldWordWithSign) {
    // The second output differs from a zero-filling shift, because the first
    // output is negative.
    const std::vector<int> expected = {-593279510, -458295578, -1794091435, 661847887, -516398498, -1924316839};
    // Nothing in this body seeds the sequence, so the expected words depend on the state
    // fastRandom has on entry, and on their order.
    for (size_t i = 0; i < expected.size(); i++) EXPECT_EQ(Mth::fastRandom(), expected[i]) << i;
}
