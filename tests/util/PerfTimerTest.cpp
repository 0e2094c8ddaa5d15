/*
 * Checks the profiler's path bookkeeping, its placeholder reporting calls, and the colour and
 * order of result fields. The bookkeeping is static state that push() changes only while enabled
 * is set, so those tests share a fixture that clears it. Result fields are plain values and need
 * no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "util/PerfTimer.h"

namespace {

// PerfTimer is process-wide: every test starts and ends with it cleared.
class PerfTimerTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear() {
        // Recording is off after this, so a test that wants it must switch it on itself.
        PerfTimer::enabled = false;
        PerfTimer::path.clear();
        PerfTimer::paths.clear();
        PerfTimer::startTimes.clear();
        PerfTimer::times.clear();
    }
};

TEST_F(PerfTimerTest, DisabledPushRecordsNothing) {
    ::testing::internal::CaptureStdout();
    PerfTimer::push("level");
    PerfTimer::popPush("tick");
    PerfTimer::pop();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(PerfTimer::path, "");
    EXPECT_TRUE(PerfTimer::paths.empty());
    EXPECT_TRUE(PerfTimer::startTimes.empty());
}

TEST_F(PerfTimerTest, EnabledPushJoinsNamesWithDots) {
    PerfTimer::enabled = true;
    PerfTimer::push("level");
    PerfTimer::push("light");
    PerfTimer::push("update");
    EXPECT_EQ(PerfTimer::path, "level.light.update");
    // Each entry is the full path at the time of its push, not just the name pushed.
    EXPECT_EQ(PerfTimer::paths, (std::vector<std::string>{"level", "level.light", "level.light.update"}));
    ASSERT_EQ(PerfTimer::startTimes.size(), 3u);
    // Equal times count as sorted, so pushes within one clock tick still pass.
    EXPECT_TRUE(std::is_sorted(PerfTimer::startTimes.begin(), PerfTimer::startTimes.end()));
}

TEST_F(PerfTimerTest, ReportingAnnouncesItIsMissing) {
    PerfTimer::enabled = true;
    ::testing::internal::CaptureStdout();
    PerfTimer::pop();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "PerfTimer::pop - not implemented\n");
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(PerfTimer::getLog("level").empty());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "PerfTimer::getLog - not implemented\n");

    // Put in directly so that reset() has something to remove.
    PerfTimer::times["level"] = 1.0;
    PerfTimer::reset();
    EXPECT_TRUE(PerfTimer::times.empty());
}

TEST(PerfTimerResultField, ColourKeepsEveryChannelInItsBand) {
    // 96354 is 97 * 31 * 31 + 98 * 31 + 99, or 0x17862. Keeping its bits under 0xAAAAAA and adding
    // 0x444444 gives 0x446C66.
    EXPECT_EQ(PerfTimer::ResultField(1, 1, "abc").getColor(), 0x446C66);  // hash 96354
    EXPECT_EQ(PerfTimer::ResultField(1, 1, "").getColor(), 0x444444);
    // The bytes 0xFF and 0xFE are negative where char is signed, which must not push a channel out
    // of range.
    for (const char* name : {"root", "tick", "level.light", "render", "\xFF\xFE", "a much longer section name"}) {
        const int colour = PerfTimer::ResultField(0, 0, name).getColor();
        EXPECT_EQ(colour & ~0xFFFFFF, 0) << name;
        for (int shift : {0, 8, 16}) {
            const int channel = (colour >> shift) & 0xFF;
            // 68 is 0x44, the channel value of the empty name, and 238 is 0x44 + 0xAA.
            EXPECT_GE(channel, 68) << name;
            EXPECT_LE(channel, 238) << name;
        }
    }
}

TEST(PerfTimerResultField, LargerValuesSortFirstThenByName) {
    std::vector<PerfTimer::ResultField> fields = {
        {1.0f, 0, "b"}, {3.0f, 0, "z"}, {1.0f, 0, "a"}, {2.0f, 0, "m"},
    };
    std::sort(fields.begin(), fields.end());
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "m", "a", "b"}));
    // std::sort needs a strict order, in which nothing comes before itself.
    EXPECT_FALSE(fields[0] < fields[0]);
}

}  // namespace
