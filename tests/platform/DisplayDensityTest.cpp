/*
 * Checks the conversion of a display's dots per inch to pixels per millimetre, and the fallback to
 * 96 dots per inch when the figure is unknown or not believable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/DisplayDensity.h"

namespace {

TEST(DisplayDensityTest, TheDisplaysOwnDensityOrTheDesktopsUsualOne) {
    const float assumed = 96.0f / 25.4f; // about 3.78 pixels a millimetre
    struct Case {
        const char* name;
        bool known;
        float dotsPerInch;
        float pixelsPerMillimeter;
    };
    // An inch is 25.4 mm, so 254 dots per inch give 10 pixels a millimetre. Both 40 and 1200 are
    // still taken as given, while 5, infinity and NaN fall back. With known false the number is
    // ignored, even a plausible 300.
    const Case cases[] = {
        {"a usual desktop screen", true, 96.0f, assumed},
        {"a dense laptop screen", true, 254.0f, 10.0f},
        {"a large screen of few dots", true, 72.0f, 72.0f / 25.4f},
        {"the least dense taken", true, 40.0f, 40.0f / 25.4f},
        {"the densest taken", true, 1200.0f, 1200.0f / 25.4f},
        {"a display that tells nothing", false, 0.0f, assumed},
        {"a failed call leaves garbage", false, 300.0f, assumed},
        {"no size known: zero", true, 0.0f, assumed},
        {"a monitor that reports its size wrongly", true, 5.0f, assumed},
        {"one that reports no size at all", true, std::numeric_limits<float>::infinity(), assumed},
        {"not a number", true, std::numeric_limits<float>::quiet_NaN(), assumed},
        {"negative", true, -96.0f, assumed},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DisplayDensity::pixelsPerMillimeter(c.known, c.dotsPerInch), c.pixelsPerMillimeter, 1e-4f)
            << c.name;
    }
}

} // namespace
