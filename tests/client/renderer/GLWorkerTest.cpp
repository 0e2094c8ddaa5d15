#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/renderer/GLWorker.h"

namespace {

// A context that records on which thread it was made current and released,
// and can refuse to be made current.
struct Record {
    std::mutex mutex;
    std::vector<std::string> events;
    std::thread::id currentOn;
    void add(const std::string& e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(e);
    }
};

class FakeContext : public SharedGLContext {
public:
    FakeContext(Record& record, bool refuses) : record(record), refuses(refuses) {}
    ~FakeContext() override { record.add("deleted"); }
    bool makeCurrent() override {
        record.currentOn = std::this_thread::get_id();
        record.add(refuses ? "refused" : "current");
        return !refuses;
    }
    void release() override { record.add("released"); }

private:
    Record& record;
    bool refuses;
};

TEST(GLWorkerTest, JobsRunInTurnOnTheThreadWhereTheContextIsCurrent) {
    Record record;
    {
        GLWorker worker;
        ASSERT_TRUE(worker.start(std::make_unique<FakeContext>(record, false)));
        EXPECT_TRUE(worker.isRunning());
        EXPECT_NE(record.currentOn, std::this_thread::get_id());
        std::vector<std::thread::id> ranOn;
        for (int i = 0; i < 3; ++i) {
            worker.post([&record, &ranOn, i] {
                ranOn.push_back(std::this_thread::get_id());
                record.add("job " + std::to_string(i));
            });
        }
        worker.wait();
        ASSERT_EQ(ranOn.size(), 3u);
        for (const std::thread::id& id : ranOn) EXPECT_EQ(id, record.currentOn);
        // Nothing is out: the wait says so at once.
        EXPECT_TRUE(worker.wait());
    }
    // Released on its thread before the context is deleted, after the jobs.
    const std::vector<std::string> expected = {"current", "job 0", "job 1", "job 2", "released", "deleted"};
    EXPECT_EQ(record.events, expected);
}

TEST(GLWorkerTest, TheWaitTellsWhetherThePosterHadToWait) {
    Record record;
    GLWorker worker;
    ASSERT_TRUE(worker.start(std::make_unique<FakeContext>(record, false)));
    std::atomic<bool> go{false};
    worker.post([&go] {
        while (!go.load()) std::this_thread::yield();
    });
    // Long enough that the wait below starts while the job still runs.
    std::thread opener([&go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        go = true;
    });
    EXPECT_FALSE(worker.wait()) << "the job was still running";
    opener.join();
    worker.post([] {});
    worker.wait();
    EXPECT_TRUE(worker.wait()) << "the job was done before the wait";
}

// Idle answers at once whether the job posted last is done, never waiting
// for one that still runs.
TEST(GLWorkerTest, IdleTellsWithoutWaitingWhetherTheJobIsDone) {
    Record record;
    GLWorker worker;
    ASSERT_TRUE(worker.start(std::make_unique<FakeContext>(record, false)));
    EXPECT_TRUE(worker.idle()) << "nothing posted yet";
    std::atomic<bool> go{false};
    worker.post([&go] {
        while (!go.load()) std::this_thread::yield();
    });
    EXPECT_FALSE(worker.idle()) << "the job waits for go";
    EXPECT_FALSE(worker.idle()) << "asking again changes nothing";
    go = true;
    worker.wait();
    EXPECT_TRUE(worker.idle());
    worker.post([] {});
    worker.wait();
    EXPECT_TRUE(worker.idle()) << "a second job done";
}

// A job posted behind the one in hand leaves the poster free at once and
// runs after it; waiting for the first one's ticket does not wait for the
// one behind, and the wait waits for both.
TEST(GLWorkerTest, AJobPostedBehindRunsAfterTheOneInHandWithoutThePosterWaiting) {
    Record record;
    GLWorker worker;
    ASSERT_TRUE(worker.start(std::make_unique<FakeContext>(record, false)));
    std::atomic<bool> firstGo{false}, behindGo{false}, behindStarted{false};
    const unsigned long first = worker.post([&] {
        while (!firstGo.load()) std::this_thread::yield();
        record.add("first");
    });
    const unsigned long behind = worker.postBehind([&] {
        behindStarted = true;
        while (!behindGo.load()) std::this_thread::yield();
        record.add("behind");
    });
    EXPECT_GT(behind, first);
    EXPECT_FALSE(behindStarted.load()) << "queued, not run beside the first";
    EXPECT_FALSE(worker.idle());
    firstGo = true;
    worker.waitFor(first);
    // The job behind is held until it is let go: the wait above did not
    // wait for it.
    EXPECT_FALSE(worker.idle()) << "the job behind still runs or is about to";
    behindGo = true;
    // What wait answers depends on whether the job behind ended before it
    // was called; that it waited for that job shows in the record.
    worker.wait();
    ASSERT_EQ(record.events.size(), 3u) << "the wait returned before the job behind was done";
    worker.waitFor(behind); // done already: returns at once
    const std::vector<std::string> expected = {"current", "first", "behind"};
    EXPECT_EQ(record.events, expected);
    // Behind nothing, a job runs at once, as one posted.
    std::atomic<bool> ran{false};
    worker.waitFor(worker.postBehind([&ran] { ran = true; }));
    EXPECT_TRUE(ran.load());
}

TEST(GLWorkerTest, AJobPostedLastStillRunsBeforeTheThreadEnds) {
    Record record;
    bool ran = false;
    {
        GLWorker worker;
        ASSERT_TRUE(worker.start(std::make_unique<FakeContext>(record, false)));
        worker.post([&ran] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ran = true;
        });
    }
    EXPECT_TRUE(ran);
}

TEST(GLWorkerTest, ARefusedOrMissingContextStartsNoThread) {
    Record record;
    GLWorker worker;
    EXPECT_FALSE(worker.start(nullptr));
    EXPECT_FALSE(worker.start(std::make_unique<FakeContext>(record, true)));
    EXPECT_FALSE(worker.isRunning());
    // The refused context is given up at once, never released.
    const std::vector<std::string> expected = {"refused", "deleted"};
    EXPECT_EQ(record.events, expected);
    // A second try with a context that takes works.
    EXPECT_TRUE(worker.start(std::make_unique<FakeContext>(record, false)));
    EXPECT_TRUE(worker.isRunning());
}

} // namespace
