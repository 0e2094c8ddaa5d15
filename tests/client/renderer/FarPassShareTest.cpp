#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/FarPassShare.h"

namespace {

TEST(FarPassShareTest, TheThreadThatArrivesFirstTakesOnMore) {
    struct Case {
        std::string name;
        std::vector<double> ahead; // how long the other was done first, frame by frame
        double expected;
    };
    const double s = FarPassShare::STEP, first = FarPassShare::FIRST;
    const double late = -0.001, early = 0.001, little = FarPassShare::STEADY_S / 2;
    const std::vector<Case> cases = {
        {"from the first share", {}, first},
        {"this thread waited: the other takes less", {late}, first - s},
        {"the other was done: it takes more", {early, early}, first + 2 * s},
        {"balanced waits stay put", {late, early, late, early}, first},
        {"waits of a little either way keep the share", {little, -little, little, -little, little}, first},
        {"never more than the most", std::vector<double>(100, early), FarPassShare::MOST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarPassShare share;
        for (double a : c.ahead) {
            ASSERT_TRUE(share.handOver());
            share.arrived(a);
        }
        EXPECT_NEAR(share.get(), c.expected, 1e-9);
    }
}

TEST(FarPassShareTest, AtTheLeastShareTheOtherThreadRestsAndIsTriedAgain) {
    FarPassShare share;
    int frames = 0;
    // This thread waits every frame until the share falls to the least.
    while (share.get() != FarPassShare::RETRIED && frames < 100) {
        ASSERT_TRUE(share.handOver());
        share.arrived(-0.001);
        ++frames;
    }
    // Twenty steps from a half down to a tenth, the last one starting the rest.
    EXPECT_EQ(frames, 20);
    EXPECT_DOUBLE_EQ(share.get(), FarPassShare::RETRIED);
    for (int i = 0; i < FarPassShare::REST_FRAMES; ++i) EXPECT_FALSE(share.handOver()) << i;
    EXPECT_TRUE(share.handOver());
    // A frame where the other thread was done raises the retried share.
    share.arrived(0.001);
    EXPECT_NEAR(share.get(), FarPassShare::RETRIED + FarPassShare::STEP, 1e-9);
}

// A rest is ended only once the chunks to draw have changed since it began:
// a still view keeps the verdict rather than trying the other thread again
// and again. Each case gives, frame by frame from the rest's start, whether
// the chunks were those of the frame before, and the frame of the first
// hand-over (-1: none).
TEST(FarPassShareTest, AStillViewRestsUntilItsChunksChange) {
    struct Case {
        std::string name;
        std::vector<bool> changed; // frames with other chunks than the frame before
        int frames;                // frames asked
        int firstHandOver;
    };
    const int rest = FarPassShare::REST_FRAMES;
    std::vector<bool> atStart(1, true), late(rest * 3, false), everyFrame(rest + 1, true);
    late.back() = true;
    const std::vector<Case> cases = {
        {"the same chunks throughout", {}, rest * 10, -1},
        {"a change at the start: the rest runs its length", atStart, rest * 2, rest},
        {"a change long after the rest's length: the next frame hands over", late, rest * 4, rest * 3},
        {"a moving view: the rest runs its length", everyFrame, rest * 2, rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarPassShare share;
        while (share.get() != FarPassShare::RETRIED) {
            ASSERT_TRUE(share.handOver());
            share.arrived(-0.001);
        }
        int first = -1;
        for (int f = 0; f < c.frames && first < 0; ++f) {
            const bool changed = f < static_cast<int>(c.changed.size()) && c.changed[static_cast<size_t>(f)];
            if (share.handOver(!changed)) first = f;
        }
        EXPECT_EQ(first, c.firstHandOver);
    }
}

// On a machine whose cores other work holds, the other thread rests; it draws
// again once the threads wait for a core less, with room between the two
// bounds so that a share near either does not flip it frame by frame.
TEST(FarPassShareTest, TheOtherThreadRestsWhileTheThreadsWaitLongForACore) {
    struct Case {
        std::string name;
        std::vector<double> waited; // told frame by frame before the hand-over
        std::vector<bool> handed;
    };
    const double crowded = FarPassShare::CROWDED + 0.05, between = (FarPassShare::CROWDED + FarPassShare::FREED) / 2;
    const double freed = FarPassShare::FREED - 0.05;
    const std::vector<Case> cases = {
        {"an idle machine hands over", {0.1, 0.0, freed}, {true, true, true}},
        {"not known changes nothing", {-1.0, crowded, -1.0, -1.0, freed, -1.0}, {true, false, false, false, true, true}},
        {"a busy machine rests it until the wait falls", {crowded, between, between, freed, between}, {false, false, false, true, true}},
        {"from an idle machine a wait between the bounds keeps it drawing", {between, between, crowded}, {true, true, false}},
        {"all waiting", {1.0, 1.0}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarPassShare share;
        for (size_t i = 0; i < c.waited.size(); ++i) {
            share.coresWaited(c.waited[i]);
            EXPECT_EQ(share.handOver(), c.handed[i]) << i;
            EXPECT_EQ(share.isCrowded(), !c.handed[i]) << i;
        }
    }
}

TEST(FarPassShareTest, ABusySpellLeavesTheShareAndARestAsTheyWere) {
    FarPassShare share;
    share.arrived(0.001);
    const double before = share.get();
    share.coresWaited(1.0);
    for (int i = 0; i < 2 * FarPassShare::REST_FRAMES; ++i) EXPECT_FALSE(share.handOver(i % 2 == 0));
    share.coresWaited(0.0);
    EXPECT_TRUE(share.handOver());
    EXPECT_DOUBLE_EQ(share.get(), before);
    // A rest begun before the spell is still owed its frames after it.
    FarPassShare resting;
    while (resting.get() != FarPassShare::RETRIED) {
        ASSERT_TRUE(resting.handOver());
        resting.arrived(-0.001);
    }
    resting.coresWaited(1.0);
    for (int i = 0; i < 3 * FarPassShare::REST_FRAMES; ++i) EXPECT_FALSE(resting.handOver(false));
    resting.coresWaited(0.0);
    for (int i = 0; i < FarPassShare::REST_FRAMES; ++i) EXPECT_FALSE(resting.handOver(false)) << i;
    EXPECT_TRUE(resting.handOver(false));
}

} // namespace
