/*
 * Checks the share of their ready time that threads spent waiting for a core, which CoreWait works
 * out from how far the schedstat counts grew between two samples. The tests write those files into
 * a temporary task folder and pass the time to share() themselves, so none of them has to sleep. A
 * negative share means not known, which is the answer until two samples have been read. The last
 * test reads the running process's own threads instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/CoreWait.h"
#include "TempFolderTest.h"

namespace {

using std::chrono::milliseconds;

// A folder laid out as the kernel's task folder: <tid>/schedstat holding
// nanoseconds run, nanoseconds waited and the times run.
class CoreWaitTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        dir = at("task");
        std::filesystem::create_directories(dir);
    }
    // Writes a thread's counts, over those of an earlier step if there are any. A thread that a
    // step does not name keeps its file and is still counted.
    void thread(const std::string& tid, const std::string& text) {
        std::filesystem::create_directories(dir + "/" + tid);
        writeFile(dir + "/" + tid + "/schedstat", text);
    }
    void ends(const std::string& tid) { std::filesystem::remove_all(dir + "/" + tid); }
    // The third number is the same in each line, so the share can only follow from the first two.
    static std::string counts(unsigned long long run, unsigned long long waited) {
        return std::to_string(run) + " " + std::to_string(waited) + " 7\n";
    }
    std::string dir;
    const CoreWait::Clock::time_point t0{};
};

TEST_F(CoreWaitTest, TheShareIsTheWaitOverTheReadyTimeOfTheThreadsBetweenSamples) {
    struct Step {
        std::vector<std::pair<std::string, std::string>> threads; // written before the step ("" ends it)
        int atMs;
        double expected; // negative: not known
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each expected share is waited / (run + waited), from the growth since the last sample. In
    // the second case thread 11 ran 300 and waited 100, thread 12 ran 200 and waited 100, which
    // gives 200 / 700. In the third the counts at 1500 ms are not sampled, so at 2000 ms the 900
    // is set against the 100 read at 1000 ms: 800 / 800.
    const std::vector<Case> cases = {
        {"nothing known before a second sample", {{{{"11", counts(100, 0)}}, 0, -1.0}}},
        {"the waits of all threads over their ready time",
         {{{{"11", counts(100, 10)}, {"12", counts(50, 0)}}, 0, -1.0},
          {{{"11", counts(400, 110)}, {"12", counts(250, 100)}}, 1000, 200.0 / (500.0 + 200.0)}}},
        {"within a second the last share stands",
         {{{{"11", counts(0, 0)}}, 0, -1.0},
          {{{"11", counts(300, 100)}}, 1000, 0.25},
          {{{"11", counts(300, 900)}}, 1500, 0.25},
          {{{"11", counts(300, 900)}}, 2000, 1.0}}},
        {"a thread that ended takes its counts with it",
         {{{{"11", counts(100, 0)}, {"12", counts(9000, 9000)}}, 0, -1.0},
          {{{"12", ""}, {"11", counts(200, 100)}}, 1000, 0.5}}},
        {"a thread that began counts whole",
         {{{{"11", counts(100, 0)}}, 0, -1.0},
          {{{"11", counts(200, 0)}, {"13", counts(100, 200)}}, 1000, 200.0 / 400.0}}},
        {"a thread id used again with smaller counts is left out",
         {{{{"11", counts(100, 0)}, {"12", counts(5000, 5000)}}, 0, -1.0},
          {{{"11", counts(400, 100)}, {"12", counts(10, 10)}}, 1000, 0.25}}},
        {"entries that are no thread, or counts that cannot be read, are passed over",
         {{{{"11", counts(100, 0)}, {"self", counts(1, 1)}, {"14x", counts(1, 1)}, {"15", "garbage\n"}}, 0, -1.0},
          {{{"11", counts(200, 100)}, {"15", "1\n"}}, 1000, 0.5}}},
        {"no time ready at all is no wait",
         {{{{"11", counts(100, 20)}}, 0, -1.0}, {{{"11", counts(100, 20)}}, 1000, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Thread folders left by the case before would be counted in this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        CoreWait wait(dir);
        for (const Step& step : c.steps) {
            for (const auto& [tid, text] : step.threads) {
                if (text.empty()) {
                    ends(tid);
                } else {
                    thread(tid, text);
                }
            }
            const double share = wait.share(t0 + milliseconds(step.atMs));
            if (step.expected < 0.0) {
                EXPECT_LT(share, 0.0) << step.atMs;
            } else {
                EXPECT_NEAR(share, step.expected, 1e-9) << step.atMs;
            }
        }
    }
}

TEST_F(CoreWaitTest, AFolderThatCannotBeReadIsNotKnownAndIsTriedAgain) {
    CoreWait wait(dir + "/missing");
    EXPECT_LT(wait.share(t0), 0.0);
    EXPECT_LT(wait.share(t0 + milliseconds(1000)), 0.0);
    CoreWait empty(dir);
    EXPECT_LT(empty.share(t0), 0.0);
    EXPECT_LT(empty.share(t0 + milliseconds(1000)), 0.0);
    // Counts that turn up are read at the next try, a second after the
    // last, and sampled from then on.
    thread("21", counts(100, 0));
    // Too early for a new try, as the last was at 1000 ms. Had the counts been read here, the call
    // at 2600 ms would be a second sample and give 0.5 instead of not known.
    EXPECT_LT(empty.share(t0 + milliseconds(1500)), 0.0);
    EXPECT_LT(empty.share(t0 + milliseconds(2000)), 0.0);
    thread("21", counts(200, 100));
    EXPECT_LT(empty.share(t0 + milliseconds(2600)), 0.0);
    EXPECT_NEAR(empty.share(t0 + milliseconds(3000)), 0.5, 1e-9);
    // Gone again: not known.
    ends("21");
    EXPECT_LT(empty.share(t0 + milliseconds(4000)), 0.0);
}

TEST(CoreWaitProcessTest, ThisProcessesOwnThreadsGiveAShareBetweenNoneAndAll) {
    CoreWait wait;
    const auto now = CoreWait::Clock::now();
    EXPECT_LT(wait.share(now), 0.0);
    // Some work of this thread between the samples.
    volatile double sum = 0.0;
    for (int i = 0; i < 2000000; ++i) sum = sum + i * 0.5;
    // The time passed in is a second past the first, so a second sample is due without waiting for
    // it.
    const double share = wait.share(now + std::chrono::seconds(1));
    EXPECT_GE(share, 0.0);
    EXPECT_LE(share, 1.0);
}

} // namespace
