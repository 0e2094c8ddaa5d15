#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/gui/components/ReleaseVelocity.h"

namespace {

struct Sample {
    float y;
    int64_t t;
};

TEST(ReleaseVelocityTest, SpeedIsTheMovementOfTheLastHundredMilliseconds) {
    struct Case {
        const char* name;
        std::vector<Sample> moves; // after a start at offset 0, time 0
        int64_t releaseAt;
        float expected; // units per 15 ms
    } cases[] = {
        {"steady 4 units every 20 ms", {{-4, 20}, {-8, 40}, {-12, 60}, {-16, 80}, {-20, 100}, {-24, 120}}, 120, -3.0f},
        // Resting a second and then moving 50 units counts only the move,
        // not the average over the whole touch (which would be under 1).
        {"rest, then a quick move", {{-50, 1000}}, 1020, -50.0f / (100.0f / 15.0f)},
        {"a touch younger than the window", {{-10, 30}, {-20, 60}}, 60, -20.0f / 4.0f},
        {"still for the whole window", {{-40, 200}}, 400, 0.0f},
        {"released in the millisecond it began", {}, 0, 0.0f},
        {"moved in the millisecond of the release", {{-30, 0}}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        ReleaseVelocity v;
        v.start(0.0f, 0.0f, 0);
        float y = 0.0f;
        for (const Sample& s : c.moves) {
            v.add(0.0f, s.y, s.t);
            y = s.y;
        }
        float vx = 1.0f, vy = 1.0f;
        v.velocity(0.0f, y, c.releaseAt, vx, vy);
        EXPECT_FLOAT_EQ(vx, 0.0f) << c.name;
        EXPECT_NEAR(vy, c.expected, 1e-4f) << c.name;
    }
}

TEST(ReleaseVelocityTest, ALongFastTouchKeepsTheSampleAWindowBack) {
    // A move every millisecond for two seconds: far more samples than the
    // room kept, yet the speed still spans the whole last window.
    ReleaseVelocity v;
    v.start(0.0f, 0.0f, 0);
    for (int t = 1; t <= 2000; ++t) v.add(-0.5f * static_cast<float>(t), 0.0f, t);
    float vx = 0.0f, vy = 0.0f;
    v.velocity(-1000.0f, 0.0f, 2000, vx, vy);
    EXPECT_NEAR(vx, -0.5f * 15.0f, 0.1f);
    EXPECT_FLOAT_EQ(vy, 0.0f);
}

TEST(ReleaseVelocityTest, StartForgetsThePreviousTouch) {
    ReleaseVelocity v;
    v.start(0.0f, 0.0f, 0);
    v.add(0.0f, -90.0f, 50);
    v.start(0.0f, -90.0f, 1000);
    float vx = 1.0f, vy = 1.0f;
    v.velocity(0.0f, -90.0f, 1050, vx, vy);
    EXPECT_FLOAT_EQ(vy, 0.0f);
}

} // namespace
