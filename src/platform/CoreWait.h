#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// How long this process's threads, ready to run, waited for a core, from the
// kernel's scheduler counts of each thread (the folder's <tid>/schedstat:
// nanoseconds run, nanoseconds waited on a run queue, ...). Sampled at most
// once a second, so a frame pays for it once in many. A machine whose cores
// are all taken by other work shows as a large share: every thread that
// wakes to take a hand-over waits for a core first.
class CoreWait {
public:
    using Clock = std::chrono::steady_clock;

    explicit CoreWait(std::string taskDir = "/proc/self/task");

    // The share (0 to 1) of the time this process's threads were ready to
    // run in the last sampled second that they spent waiting for a core;
    // negative while that cannot be told (no two samples yet, nothing
    // readable). Threads that came or went between the samples count for
    // the part of it they were there.
    double share(Clock::time_point now);

private:
    struct Counts {
        long tid = 0;
        uint64_t run = 0, waited = 0;
    };
    // The counts of every thread in the folder, sorted by thread id; false
    // when none could be read.
    bool sample(std::vector<Counts>& into) const;

    std::string dir;
    std::vector<Counts> last, next;
    bool tried = false;
    bool sampled = false;
    Clock::time_point lastAt;
    double lastShare = -1.0;
};
