#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/FarPassShare.h"

namespace {

TEST(FarPassShareTest, TheThreadThatArrivesFirstTakesOnMore) {
    struct Case {
        std::string name;
        std::vector<bool> waits; // whether this thread waited, frame by frame
        double expected;
    };
    const double s = FarPassShare::STEP, first = FarPassShare::FIRST;
    const std::vector<Case> cases = {
        {"from the first share", {}, first},
        {"this thread waited: the other takes less", {true}, first - s},
        {"the other was done: it takes more", {false, false}, first + 2 * s},
        {"balanced waits stay put", {true, false, true, false}, first},
        {"never more than the most", std::vector<bool>(100, false), FarPassShare::MOST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarPassShare share;
        for (bool waited : c.waits) {
            ASSERT_TRUE(share.handOver());
            share.arrived(waited);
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
        share.arrived(true);
        ++frames;
    }
    // Twenty steps from a half down to a tenth, the last one starting the rest.
    EXPECT_EQ(frames, 20);
    EXPECT_DOUBLE_EQ(share.get(), FarPassShare::RETRIED);
    for (int i = 0; i < FarPassShare::REST_FRAMES; ++i) EXPECT_FALSE(share.handOver()) << i;
    EXPECT_TRUE(share.handOver());
    // A frame where the other thread was done raises the retried share.
    share.arrived(false);
    EXPECT_NEAR(share.get(), FarPassShare::RETRIED + FarPassShare::STEP, 1e-9);
}

} // namespace
