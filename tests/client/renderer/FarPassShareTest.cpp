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

} // namespace
