/*
 * Checks the status rules of a job and the helper that stops and releases one. trySetStatus()
 * returns the status in force after the call, and once that is Stopped, later requests are
 * refused. The rules are tried one by one on a single thread, then with several writers racing
 * against stop().
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "JobTestSupport.h"
#include "util/safeStopAndRemove.h"

namespace {

using jobtest::ScriptedJob;

TEST(Job, StartsNew) {
    const ScriptedJob job(0, JobStatusDone);
    EXPECT_EQ(job.getStatus(), JobStatusNew);
}

TEST(Job, TrySetStatusNeverLeavesStopped) {
    struct Case { const char* name; JobStatus from; JobStatus requested; JobStatus result; };
    const Case cases[] = {
        {"new to running", JobStatusNew, JobStatusRunning, JobStatusRunning},
        {"running to done", JobStatusRunning, JobStatusDone, JobStatusDone},
        {"done back to running", JobStatusDone, JobStatusRunning, JobStatusRunning},
        {"new to stopped", JobStatusNew, JobStatusStopped, JobStatusStopped},
        {"done to stopped", JobStatusDone, JobStatusStopped, JobStatusStopped},
        {"stopped to running is refused", JobStatusStopped, JobStatusRunning, JobStatusStopped},
        {"stopped to done is refused", JobStatusStopped, JobStatusDone, JobStatusStopped},
        {"stopped to new is refused", JobStatusStopped, JobStatusNew, JobStatusStopped},
        {"stopped to stopped", JobStatusStopped, JobStatusStopped, JobStatusStopped},
    };
    for (const Case& c : cases) {
        ScriptedJob job(0, JobStatusDone);
        // A new job is first moved to the row's start status, which works for every row because
        // New gives way to all of them.
        ASSERT_EQ(job.trySetStatus(c.from), c.from) << c.name;
        EXPECT_EQ(job.trySetStatus(c.requested), c.result) << c.name;
        EXPECT_EQ(job.getStatus(), c.result) << c.name;
    }
}

TEST(Job, StopWinsAgainstConcurrentStatusChanges) {
    ScriptedJob job(0, JobStatusDone);
    std::atomic<bool> go{false};
    std::atomic<int> violations{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < 6; ++t) {
        // t is captured by value because the loop changes it while earlier threads already run;
        // the rest is shared by reference.
        writers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            bool sawStopped = false;
            for (int i = 0; i < 20000; ++i) {
                const JobStatus wanted = (i + t) % 2 == 0 ? JobStatusRunning : JobStatusDone;
                // The returned status is judged, not a later getStatus(), since another writer may
                // change the status in between.
                const JobStatus now = job.trySetStatus(wanted);
                if (sawStopped && now != JobStatusStopped) violations++;
                if (now == JobStatusStopped) sawStopped = true;
                else if (now != wanted) violations++;
            }
        });
    }
    // The writers spin until this is set, so they compete with each other and with stop() instead
    // of running one after another.
    go = true;
    std::this_thread::yield();
    job.stop();
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(violations.load(), 0);
    EXPECT_EQ(job.getStatus(), JobStatusStopped);
}

TEST(SafeStopAndRemove, StopsAndDropsOnlyThisReference) {
    auto job = std::make_shared<ScriptedJob>(0, JobStatusDone);
    // The second holder keeps the job alive, so its counters can still be read after the helper
    // has reset the first pointer.
    const std::shared_ptr<ScriptedJob> elsewhere = job;
    safeStopAndRemove(job);
    EXPECT_EQ(job, nullptr);
    EXPECT_EQ(elsewhere->stops.load(), 1);
    EXPECT_EQ(elsewhere->getStatus(), JobStatusStopped);
    EXPECT_EQ(elsewhere.use_count(), 1);

    std::shared_ptr<ScriptedJob> empty;
    safeStopAndRemove(empty);
    EXPECT_EQ(empty, nullptr);

    auto only = std::make_shared<ScriptedJob>(1, JobStatusDone);
    // A weak pointer does not count as a holder, so it can tell whether the job was freed.
    std::weak_ptr<ScriptedJob> watch = only;
    safeStopAndRemove(only);
    EXPECT_TRUE(watch.expired()) << "the last holder frees the job";
}

}  // namespace
