#include <gtest/gtest.h>

#include "util/Clock.h"

TEST(Clock, StartsWithinTheFirstSecondAndAdvances) {
    // The start second is the whole second in which the program began, so
    // the first readings lie in [0, 1) plus however long the test runner took.
    const double first = getTimeS();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 60.0);
    sleepMs(20);
    EXPECT_GE(getTimeS() - first, 0.015);
    EXPECT_GE(getTimeMs(), static_cast<int64_t>(first * 1000.0));
}

TEST(Clock, WallClocksAgreeWithTheStartSecond) {
    EXPECT_GE(getRawTimeS(), getStartedAtSec());
    EXPECT_LE(getEpochTimeS() - getRawTimeS(), 1);
    EXPECT_GE(getEpochTimeS() - getRawTimeS(), -1);
}
