/*
 * Checks that to() adds the offsets to a position and from() takes them off again, for
 * whole-number and float coordinates.
 */
#include <gtest/gtest.h>

#include "util/OffsetPosTranslator.h"

namespace {

TEST(OffsetPosTranslator, IntegerPositionsMoveByTheTruncatedOffset) {
    struct Case {
        float offset;
        int added;
    };
    // Truncation goes toward zero, not down: -1.5 moves by -1 and -0.5 by nothing.
    const Case cases[] = {{0.0f, 0}, {-0.5f, 0}, {-1.5f, -1}, {2.9f, 2}, {-128.0f, -128}, {0.99f, 0}};
    for (const auto& c : cases) {
        OffsetPosTranslator translator;
        translator.offsetX = c.offset;
        // The opposite sign on y tries both directions in one row: 2.9 adds 2 to x and takes 2
        // from y.
        translator.offsetY = -c.offset;
        translator.offsetZ = c.offset;
        int x = 10, y = 20, z = 30;
        translator.to(x, y, z);
        EXPECT_EQ(x, 10 + c.added) << c.offset;
        EXPECT_EQ(y, 20 - c.added) << c.offset;
        EXPECT_EQ(z, 30 + c.added) << c.offset;
        translator.from(x, y, z);
        EXPECT_EQ(x, 10) << c.offset;
        EXPECT_EQ(y, 20) << c.offset;
        EXPECT_EQ(z, 30) << c.offset;
    }
}

TEST(OffsetPosTranslator, FloatPositionsMoveByTheWholeOffset) {
    OffsetPosTranslator translator;
    IPosTranslator& asInterface = translator;
    float x = 1.0f, y = 2.0f, z = 3.0f;
    asInterface.to(x, y, z);
    EXPECT_EQ(x, 1.0f);  // offsets start at zero
    // These offsets are sums of powers of two and exact in float, so the round trip is compared
    // without a tolerance.
    translator.offsetX = -0.5f;
    translator.offsetY = 64.25f;
    translator.offsetZ = -1.5f;
    asInterface.to(x, y, z);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 66.25f);
    EXPECT_EQ(z, 1.5f);
    asInterface.from(x, y, z);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(z, 3.0f);
}

}  // namespace
