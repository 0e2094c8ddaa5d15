/*
 * Checks PerfRenderer's percent text, how key presses move its debug path and the line its meter
 * prints, with null for both constructor arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/renderer/PerfRenderer.h"

namespace {

TEST(PerfRendererTest, PercentagesKeepTwoDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    // 12.3456 must round up to 12.35, not be cut to 12.34, and short values are padded to two
    // decimals.
    const Case cases[] = {{0.0f, "0.00%"}, {5.5f, "5.50%"}, {12.3456f, "12.35%"}, {100.0f, "100.00%"}, {-1.25f, "-1.25%"}};
    for (const Case& c : cases) EXPECT_EQ(PerfRenderer::toPercentString(c.value), c.text) << c.value;
}

TEST(PerfRendererTest, StartsAtTheRootAndKeyZeroClimbsButNeverAboveIt) {
    PerfRenderer perf(nullptr, nullptr);
    EXPECT_EQ(perf.debugPath, "root");
    perf.debugPath = "root.level.tick";
    ::testing::internal::CaptureStdout();
    perf.debugFpsMeterKeyPress(0);
    EXPECT_EQ(perf.debugPath, "root.level");
    // The first of these two presses climbs from root.level to root; the second finds nothing
    // above and must leave the path alone.
    perf.debugFpsMeterKeyPress(0);
    perf.debugFpsMeterKeyPress(0);
    EXPECT_EQ(perf.debugPath, "root");
    // The profiler keeps no report in this build: no section to go into.
    perf.debugFpsMeterKeyPress(1);
    EXPECT_EQ(perf.debugPath, "root");
    ::testing::internal::GetCapturedStdout();
}

TEST(PerfRendererTest, TheMeterSaysItHasNothingToDraw) {
    PerfRenderer perf(nullptr, nullptr);
    ::testing::internal::CaptureStdout();
    perf.renderFpsMeter(0.5f);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "PerfRenderer::renderFpsMeter - not implemented\n");
}

} // namespace
