#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "util/CMutex.h"
#include "util/CThread.h"

namespace {

struct Routine {
    std::atomic<bool> done{false};
    unsigned sleepMs = 0;
    void* seenArg = nullptr;
};

void* slowRoutine(void* arg) {
    auto* routine = static_cast<Routine*>(arg);
    routine->seenArg = arg;
    CThread::sleep(routine->sleepMs);
    routine->done = true;
    return nullptr;
}

TEST(CThread, RunsAtOnceAndJoins) {
    Routine routine;
    routine.sleepMs = 30;
    CThread thread(slowRoutine, &routine);
    EXPECT_EQ(thread.join(), 0);
    EXPECT_TRUE(routine.done.load());
    EXPECT_EQ(routine.seenArg, &routine);
    EXPECT_EQ(thread.join(), EINVAL) << "a second join is refused";
}

TEST(CThread, DeletingWaitsForTheRoutine) {
    struct Case { const char* name; unsigned sleepMs; bool waitFirst; };
    const Case cases[] = {
        {"routine still running", 50, false},
        {"routine already returned", 0, true},
    };
    for (const Case& c : cases) {
        Routine routine;
        routine.sleepMs = c.sleepMs;
        auto thread = std::make_unique<CThread>(slowRoutine, &routine);
        if (c.waitFirst) {
            while (!routine.done) std::this_thread::yield();
        }
        thread.reset();
        EXPECT_TRUE(routine.done.load()) << c.name;
    }
}

TEST(CThread, SleepSuspendsAtLeastTheTime) {
    const auto before = std::chrono::steady_clock::now();
    CThread::sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20));
}

TEST(CMutex, KeepsOtherThreadsOut) {
    CMutex mutex;
    long counter = 0;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                if (mutex.lock() != 0) failures++;
                ++counter;
                if (mutex.unlock() != 0) failures++;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(counter, 80000);
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
