/*
 * Drives a Timer of 20 ticks a second from a clock moved by hand, and checks the whole ticks of
 * each frame, the fraction carried over, and the limits for stalls and for a clock that runs
 * backwards. The constructor already reads the clock, so a starting time has to be set before the
 * Timer is built. After that a test moves the clock, calls advanceTime and reads `ticks`, which
 * covers that one frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/Timer.h"

namespace {

// A millisecond clock that the test moves by hand.
struct HandClock {
    int64_t now = 0;
    Timer::Clock source() {
        // The function keeps a pointer to this object, so the clock must outlive the timer and
        // stay in place. The tests declare it first for that reason.
        return [this] { return now; };
    }
};

} // namespace

TEST(TimerTest, SteadyFrameRatesGiveTwentyTicksASecond) {
    struct Case {
        const char* name;
        int stepMs;
        int frames;
        int minPerFrame, maxPerFrame;
        int minTotal, maxTotal;
    };
    // At 16 ms a frame is worth 0.32 ticks, and 625 frames make 10000 ms or 200 ticks; float
    // rounding may leave the last one just short. At 33 ms, 303 frames make 9999 ms, so 199 is
    // also a right answer.
    const Case cases[] = {
        {"20 frames a second", 50, 200, 1, 1, 200, 200},
        {"10 frames a second", 100, 100, 2, 2, 200, 200},
        {"about 60 frames a second", 16, 625, 0, 1, 199, 200},
        {"about 30 frames a second", 33, 303, 0, 1, 199, 200},
        {"5 frames a second", 200, 50, 4, 4, 200, 200},
    };
    for (const Case& c : cases) {
        HandClock clock;
        Timer timer(20.0f, clock.source());
        int total = 0;
        for (int i = 0; i < c.frames; i++) {
            clock.now += c.stepMs;
            timer.advanceTime();
            ASSERT_GE(timer.ticks, c.minPerFrame) << c.name << " frame " << i;
            ASSERT_LE(timer.ticks, c.maxPerFrame) << c.name << " frame " << i;
            total += timer.ticks;
        }
        // Ten seconds of frames; time below a whole tick waits in `accumulated`.
        EXPECT_GE(total, c.minTotal) << c.name;
        EXPECT_LE(total, c.maxTotal) << c.name;
    }
}

TEST(TimerTest, TicksOfAFrameFollowItsLength) {
    struct Case {
        const char* name;
        int gapMs;
        int ticks;
    };
    // 500 ms gives exactly the 10 ticks of the cap. 3000 ms is first clamped to 1000 ms, worth 20
    // ticks, and then capped to 10.
    const Case cases[] = {
        {"a frame shorter than a tick", 30, 0},
        {"one tick", 50, 1},
        {"two ticks", 100, 2},
        {"half a second", 500, 10},
        {"three seconds are clamped to one and capped", 3000, 10},
        {"a minute's stall", 60000, 10},
    };
    for (const Case& c : cases) {
        HandClock clock;
        Timer timer(20.0f, clock.source());
        clock.now += c.gapMs;
        timer.advanceTime();
        EXPECT_EQ(timer.ticks, c.ticks) << c.name;
    }
}

TEST(TimerTest, TicksAboveTheCapAreDroppedNotCarried) {
    HandClock clock;
    Timer timer(20.0f, clock.source());
    clock.now += 3000;
    timer.advanceTime();
    ASSERT_EQ(timer.ticks, Timer::MAX_TICKS_PER_FRAME);
    // The next ordinary frame carries only its own time.
    clock.now += 50;
    timer.advanceTime();
    // Ten of the 20 ticks due were dropped above. Had they been carried over, this 50 ms frame
    // would run into the cap again instead of giving 1.
    EXPECT_EQ(timer.ticks, 1);
    EXPECT_LT(timer.accumulated, 1.0f);
    EXPECT_FLOAT_EQ(timer.partialTick, timer.accumulated);
}

TEST(TimerTest, AClockRunningBackwardsGivesNoTicks) {
    HandClock clock;
    clock.now = 5000;
    Timer timer(20.0f, clock.source());
    clock.now = 5400;
    timer.advanceTime();
    ASSERT_EQ(timer.ticks, 8);

    clock.now = 2000;
    timer.advanceTime();
    EXPECT_EQ(timer.ticks, 0);
    // Both stored readings must follow the clock down. If they stayed at 5400, the step to 2100
    // would still look like time running backwards and give no ticks.
    EXPECT_EQ(timer.lastMs, 2000);
    EXPECT_EQ(timer.lastMsCheck, 2000);

    // Counting goes on from the new reading.
    clock.now = 2100;
    timer.advanceTime();
    EXPECT_EQ(timer.ticks, 2);
}

TEST(TimerTest, PartialTickIsTheFractionLeft) {
    HandClock clock;
    Timer timer(20.0f, clock.source());
    clock.now += 75;
    timer.advanceTime();
    EXPECT_EQ(timer.ticks, 1);
    // 75 ms is 1.5 ticks: one runs and half a tick remains. The tolerance allows for float
    // rounding.
    EXPECT_NEAR(timer.partialTick, 0.5f, 1e-4f);
    EXPECT_GE(timer.partialTick, 0.0f);
    EXPECT_LT(timer.partialTick, 1.0f);
}

TEST(TimerTest, StartsFromTheClockReading) {
    HandClock clock;
    clock.now = 12345;
    Timer timer(20.0f, clock.source());
    EXPECT_EQ(timer.lastMs, 12345);
    EXPECT_EQ(timer.lastMsCheck, 12345);
    // 12345 ms is kept here as whole seconds, so the 345 ms are cut off.
    EXPECT_FLOAT_EQ(timer.lastSeconds, 12.0f);
    EXPECT_FLOAT_EQ(timer.speedRatio, 1.0f);
    EXPECT_FLOAT_EQ(timer.timeScale, 1.0f);
    EXPECT_EQ(timer.ticks, 0);
}
