#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Gives the pages of freed blocks back to the system every two seconds,
// from a thread of its own. The C library's allocator returns only the free
// space at the top of its heap, and only past a threshold that grows with the
// largest block ever freed; the space freed between blocks still in use stays
// resident. The GL's per-frame bins and the chunk meshes rebuilt as the far
// view fills free and reuse blocks all over the heap, so without this the
// resident set creeps up by tens of megabytes over a session of play. A trim
// runs on this thread but holds the heap for up to about two milliseconds:
// another thread that allocates meanwhile, past its own small cache, waits.
class HeapTrimmer {
public:
    static constexpr std::chrono::milliseconds EVERY{2000};

    explicit HeapTrimmer(std::chrono::milliseconds every = EVERY);
    // Stops the thread at once, mid-wait.
    ~HeapTrimmer();

    HeapTrimmer(const HeapTrimmer&) = delete;
    HeapTrimmer& operator=(const HeapTrimmer&) = delete;

    // One trim, here and now: true where the C library gave pages back
    // (false also where it has no such call).
    static bool trim();

    // Trims made so far by the thread.
    int trims() const;

private:
    void run();

    const std::chrono::milliseconds every;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    int made = 0;
    std::thread thread;
};
