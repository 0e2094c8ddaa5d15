/*
 * Feeds the pacer a list of frame-ready times and compares each delay it returns with the expected
 * wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/FramePacer.h"

// Frames handed to the pacer at the given times (seconds) wait this long.
TEST(FramePacerTest, FramesWaitOutTheRestOfTheirInterval) {
    struct Case {
        const char* name;
        std::vector<double> ready;
        std::vector<double> waits;
    };
    const double s = 1.0 / 60;
    const Case cases[] = {
        {"the first frame starts at once", {5.0}, {0}},
        {"a quick frame waits for its slot", {0, 0.004}, {0, s - 0.004}},
        {"frames drawn in no time come 1/60 s apart", {0, 0, s, 2 * s}, {0, s, s, s}},
        {"a frame exactly on time does not wait", {0, s}, {0, 0}},
        {"a late frame starts at once", {0, 0.1}, {0, 0}},
        {"after a stall the pace starts from the late frame", {0, 0.5, 0.501}, {0, 0, s - 0.001}},
    };
    for (const Case& c : cases) {
        FramePacer pacer(s);
        // Each delay depends on the calls before it, so every row needs its own pacer: with two
        // frames ready at 0 the second waits s, and a third ready at s waits until 2 * s.
        for (size_t i = 0; i < c.ready.size(); ++i)
            EXPECT_NEAR(pacer.delayAt(c.ready[i]), c.waits[i], 1e-9) << c.name << ", frame " << i;
    }
}
