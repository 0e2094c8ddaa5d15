/*
 * Checks how the pool treats jobs: workers take them from a queue in order, a job that ends Done
 * is handed back, and processUIThread() calls its finish() on the calling thread. Scripted jobs
 * record what happened to them, and gates keep a worker busy so that the queue's content is known.
 * Several tests with one worker use a last job as a sign that the earlier ones were dealt with.
 * The closing tests cover several producers and a system that refuses threads.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>

#include "JobTestSupport.h"
#include "util/ThreadCollection.h"

namespace {

using jobtest::Gate;
using jobtest::ScriptedJob;
using jobtest::StartLog;
using jobtest::waitUntil;

// Tests keep the shared pointer to read the job's records and compare use_count(). The log and
// gate are held as raw pointers and must exist for as long as the job runs.
std::shared_ptr<ScriptedJob> makeJob(int id, JobStatus end, StartLog* log = nullptr, Gate* gate = nullptr) {
    return std::make_shared<ScriptedJob>(id, end, log, gate);
}

// Runs processUIThread until the job has been finished or the bound passes.
bool processUntilFinished(ThreadCollection& pool, const ScriptedJob& job) {
    // finish() runs inside this poll, on the thread that calls the helper, so waiting for one job
    // also lets others finish.
    return waitUntil([&] {
        pool.processUIThread();
        return job.finishes.load() > 0;
    });
}

TEST(ThreadCollection, QueuedJobsStartInEnqueueOrder) {
    ThreadCollection pool(1);
    StartLog log;
    Gate gate;
    std::vector<std::shared_ptr<ScriptedJob>> jobs;
    jobs.push_back(makeJob(0, JobStatusDone, &log, &gate));
    pool.enqueue(jobs[0]);
    // started is set after the log entry, so job 0 is surely first in the log once this holds.
    ASSERT_TRUE(waitUntil([&] { return jobs[0]->started.load(); }));
    // The only worker is busy: everything else waits in the queue.
    for (int id = 1; id < 8; ++id) {
        jobs.push_back(makeJob(id, JobStatusDone, &log));
        pool.enqueue(jobs.back());
    }
    gate.open();
    // With one worker the last job is handed back last, so waiting for it covers the seven before
    // it.
    ASSERT_TRUE(processUntilFinished(pool, *jobs.back()));
    std::vector<int> expected(8);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(log.get(), expected);
    for (const auto& job : jobs) {
        EXPECT_EQ(job->runs.load(), 1) << job->id;
        EXPECT_EQ(job->finishes.load(), 1) << job->id;
    }
}

TEST(ThreadCollection, FinishRunsOnlyOnTheThreadCallingProcessUIThread) {
    constexpr int kJobs = 64;
    ThreadCollection pool(4);
    std::vector<std::shared_ptr<ScriptedJob>> jobs;
    for (int id = 0; id < kJobs; ++id) {
        jobs.push_back(makeJob(id, JobStatusDone));
        pool.enqueue(jobs.back());
    }
    // ran is the last thing run() sets, so once it is seen, runThread and runs are complete and
    // can be read without a race.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& job : jobs) if (!job->ran) return false;
        return true;
    }));
    for (const auto& job : jobs) EXPECT_EQ(job->finishes.load(), 0) << "nothing finishes by itself";

    std::thread::id uiThread;
    std::thread ui([&] {
        uiThread = std::this_thread::get_id();
        waitUntil([&] {
            pool.processUIThread();
            for (const auto& job : jobs) if (job->finishes == 0) return false;
            return true;
        });
    });
    // The thread ids are not atomic; join() is what makes those written by the ui thread readable
    // here.
    ui.join();
    for (const auto& job : jobs) {
        EXPECT_EQ(job->finishes.load(), 1) << job->id;
        EXPECT_EQ(job->finishThread, uiThread) << job->id;
        EXPECT_NE(job->runThread, uiThread) << job->id;
        EXPECT_NE(job->runThread, std::this_thread::get_id()) << job->id;
        EXPECT_EQ(job.use_count(), 1) << job->id << ": the pool keeps no reference";
    }
}

TEST(ThreadCollection, JobsNotEndingDoneAreNeverFinished) {
    ThreadCollection pool(1);
    struct Case { const char* name; JobStatus end; JobStatus expected; };
    const Case cases[] = {
        {"left running", JobStatusRunning, JobStatusRunning},
        {"stopped by itself", JobStatusStopped, JobStatusStopped},
        {"never set a status", JobStatusNew, JobStatusNew},
    };
    std::vector<std::shared_ptr<ScriptedJob>> jobs;
    for (const Case& c : cases) {
        jobs.push_back(makeJob(static_cast<int>(jobs.size()), c.end));
        pool.enqueue(jobs.back());
    }
    // With one worker, the sentinel is handed back only after the worker has
    // dealt with every job before it.
    const auto sentinel = makeJob(99, JobStatusDone);
    pool.enqueue(sentinel);
    ASSERT_TRUE(processUntilFinished(pool, *sentinel));
    // One more pass gives a job handed back by mistake the chance to be finished, which the counts
    // below would show.
    pool.processUIThread();
    for (size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i]->runs.load(), 1) << cases[i].name;
        EXPECT_EQ(jobs[i]->finishes.load(), 0) << cases[i].name;
        EXPECT_EQ(jobs[i]->getStatus(), cases[i].expected) << cases[i].name;
        EXPECT_EQ(jobs[i].use_count(), 1) << cases[i].name << ": dropped by the worker";
    }
}

TEST(ThreadCollection, JobStoppedAfterItWasDoneIsDroppedUnfinished) {
    ThreadCollection pool(1);
    const auto done = makeJob(1, JobStatusDone);
    // The marker ends Running, so it is not handed back itself and only shows how far the worker
    // has come.
    const auto marker = makeJob(2, JobStatusRunning);
    pool.enqueue(done);
    pool.enqueue(marker);
    // Once the marker has run, the worker has handed the first job back.
    ASSERT_TRUE(waitUntil([&] { return marker->ran.load(); }));
    ASSERT_EQ(done->getStatus(), JobStatusDone);
    // The job already waits in the pool as Done, so the stop has to be noticed when
    // processUIThread() picks it up.
    done->stop();
    pool.processUIThread();
    // The second pass shows that the job was let go and not put aside for later.
    pool.processUIThread();
    EXPECT_EQ(done->finishes.load(), 0);
    EXPECT_EQ(done->getStatus(), JobStatusStopped);
    EXPECT_EQ(done.use_count(), 1) << "dropped from the pool";
}

TEST(ThreadCollection, JobStoppedWhileQueuedStillRunsButIsNotFinished) {
    ThreadCollection pool(1);
    Gate gate;
    const auto blocker = makeJob(0, JobStatusDone, nullptr, &gate);
    const auto stopped = makeJob(1, JobStatusDone);
    pool.enqueue(blocker);
    ASSERT_TRUE(waitUntil([&] { return blocker->started.load(); }));
    pool.enqueue(stopped);
    // The gate still holds the only worker, so this surely happens before the job's run().
    stopped->stop();
    gate.open();
    const auto sentinel = makeJob(2, JobStatusDone);
    pool.enqueue(sentinel);
    ASSERT_TRUE(processUntilFinished(pool, *sentinel));
    EXPECT_EQ(stopped->runs.load(), 1) << "the worker does not look at the status first";
    EXPECT_EQ(stopped->getStatus(), JobStatusStopped) << "run()'s status changes are refused";
    EXPECT_EQ(stopped->finishes.load(), 0);
    EXPECT_EQ(blocker->finishes.load(), 1);
}

TEST(ThreadCollection, DestructionWaitsForRunningJobsAndDropsQueuedOnes) {
    auto pool = std::make_unique<ThreadCollection>(1);
    Gate gate;
    const auto running = makeJob(0, JobStatusDone, nullptr, &gate);
    pool->enqueue(running);
    ASSERT_TRUE(waitUntil([&] { return running->started.load(); }));
    std::vector<std::shared_ptr<ScriptedJob>> queued;
    for (int id = 1; id <= 3; ++id) {
        queued.push_back(makeJob(id, JobStatusDone));
        pool->enqueue(queued.back());
    }
    std::atomic<bool> destroying{false};
    // reset() below blocks until the running job returns, so another thread has to open the gate.
    std::thread releaser([&] {
        waitUntil([&] { return destroying.load(); });
        // Let the destructor raise the stop flag before the worker is free.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gate.open();
    });
    destroying = true;
    pool.reset();
    releaser.join();

    EXPECT_TRUE(running->ran.load()) << "the running job was waited for";
    EXPECT_EQ(running->finishes.load(), 0) << "nobody finishes it any more";
    EXPECT_EQ(running.use_count(), 1);
    // Destruction neither runs nor stops queued jobs: they stay New, and only the pool's
    // references go away.
    for (const auto& job : queued) {
        EXPECT_EQ(job->runs.load(), 0) << job->id;
        EXPECT_EQ(job->stops.load(), 0) << job->id;
        EXPECT_EQ(job->finishes.load(), 0) << job->id;
        EXPECT_EQ(job->getStatus(), JobStatusNew) << job->id;
        EXPECT_EQ(job.use_count(), 1) << job->id << ": released by the pool";
    }
}

TEST(ThreadCollection, AddToThreadCollectionKeepsAReferenceOfItsOwn) {
    ThreadCollection pool(0);  // as many workers as the machine has
    auto job = makeJob(5, JobStatusDone);
    std::weak_ptr<ScriptedJob> watch = job;
    // The test's only strong reference is moved into the call, so from here the job lives through
    // the pool's alone.
    Job::addToThreadCollection(std::move(job), pool);
    // This holds even if the job has already run, since a Done job stays in the pool until
    // processUIThread() is called.
    EXPECT_FALSE(watch.expired());
    ASSERT_TRUE(waitUntil([&] {
        pool.processUIThread();
        return watch.expired();
    }));
}

TEST(ThreadCollection, ManyJobsFromSeveralProducers) {
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 100;
    ThreadCollection pool(4);
    // Sized up front: the producers write to separate elements, and growing the vector meanwhile
    // would be a race.
    std::vector<std::shared_ptr<ScriptedJob>> jobs(kProducers * kPerProducer);
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                // Ids are unique across producers: producer 2 with i = 5 gets 205, which is no
                // multiple of 3, so that job ends Done.
                const int id = p * kPerProducer + i;
                jobs[id] = makeJob(id, id % 3 == 0 ? JobStatusRunning : JobStatusDone);
                pool.enqueue(jobs[id]);
            }
        });
    }
    for (std::thread& t : producers) t.join();
    ASSERT_TRUE(waitUntil([&] {
        pool.processUIThread();
        for (const auto& job : jobs) {
            // Jobs that end Running are never finished, so for them it is enough to have run.
            if (!job->ran || (job->endStatus == JobStatusDone && job->finishes == 0)) return false;
        }
        return true;
    }));
    for (const auto& job : jobs) {
        EXPECT_EQ(job->runs.load(), 1) << job->id;
        EXPECT_EQ(job->finishes.load(), job->endStatus == JobStatusDone ? 1 : 0) << job->id;
    }
}

// In a child process run as a user of its own that may start at most
// `threads` threads besides its own: a pool of eight, asked to run eight
// jobs. Exits 0 when they all ran and were finished, 3 when the pool could
// not start at all.
[[noreturn]] void poolUnderThreadLimit(unsigned threads) {
    constexpr uid_t nobodyElse = 54321; // no process of this machine runs as it
    // The group goes first, because after setuid() the process no longer has the right to change
    // it.
    if (setgid(nobodyElse) != 0 || setuid(nobodyElse) != 0) _exit(5);
    const rlim_t limit = 1 + threads; // the process itself counts
    const rlimit r{limit, limit};
    // This limit counts all threads of the user and does not bind root, hence the change of user
    // above. With threads = 2 it is 3.
    if (setrlimit(RLIMIT_NPROC, &r) != 0) _exit(6);
    try {
        ThreadCollection pool(8);
        std::vector<std::shared_ptr<ScriptedJob>> jobs;
        for (int id = 0; id < 8; ++id) {
            jobs.push_back(makeJob(id, JobStatusDone));
            pool.enqueue(jobs.back());
        }
        // Several workers may complete jobs in another order; one that was finished during an
        // earlier wait passes after a single poll.
        for (const auto& job : jobs) {
            if (!processUntilFinished(pool, *job)) _exit(4);
        }
        // _exit() ends the child at once, without running the pool's destructor or exit handlers
        // inherited from the test process.
        _exit(0);
    } catch (const std::system_error&) {
        _exit(3);
    }
}

// A system that refuses some threads leaves a pool of those that started,
// which runs every job; one that refuses the first makes the pool throw.
// Neither ends the program.
TEST(ThreadCollection, ThreadsTheSystemRefusesLeaveAPoolOfThoseThatStarted) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to take on a user whose threads are limited";
    struct Row {
        const char* name;
        unsigned allowed;
        int exitCode;
    };
    const Row rows[] = {
        {"two of eight start", 2, 0},
        {"one of eight starts", 1, 0},
        {"none starts", 0, 3},
    };
    for (const Row& row : rows) {
        // The user change and the limit happen in the child, so the test process keeps its rights
        // for the next row.
        EXPECT_EXIT(poolUnderThreadLimit(row.allowed), ::testing::ExitedWithCode(row.exitCode), "") << row.name;
    }
}

}  // namespace
