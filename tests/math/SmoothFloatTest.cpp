/*
 * Feeds short streams of deltas to a SmoothFloat and compares each returned value exactly; the
 * object carries sums from call to call, so the steps of a row depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math/SmoothFloat.h"

TEST(SmoothFloat, SmoothsAStreamOfDeltas) {
    struct Step {
        float delta, acceleration, expected;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first row a delta of 10 comes out as 5 and 5, then nothing. The expected values are
    // exact in binary, so no tolerance is needed.
    const std::vector<Row> rows = {
        {"one push then rest", {{10, 1, 5}, {0, 1, 5}, {0, 1, 0}, {0, 1, 0}}},
        {"negative push", {{-10, 1, -5}, {0, 1, -5}, {0, 1, 0}}},
        {"half acceleration", {{10, 0.5f, 2.5f}, {0, 0.5f, 3.125f}}},
        {"steady input", {{4, 1, 2}, {4, 1, 4}, {4, 1, 5}}},
        {"nothing", {{0, 1, 0}, {0, 1, 0}}},
        // The average still points the old way, so the reversal first holds still.
        {"reversal", {{10, 1, 5}, {-10, 1, 0}, {0, 1, -2.5f}}},
    };
    for (const Row& row : rows) {
        SmoothFloat smooth;
        EXPECT_EQ(smooth.inputSum, 0.0f);
        EXPECT_EQ(smooth.outputSum, 0.0f);
        EXPECT_EQ(smooth.smoothedDelta, 0.0f);
        for (size_t i = 0; i < row.steps.size(); i++) {
            const Step& step = row.steps[i];
            EXPECT_EQ(smooth.getNewDeltaValue(step.delta, step.acceleration), step.expected) << row.name << " step " << i;
        }
    }
}
