/*
 * A worker thread sleeps on a condition variable, trims the heap at each timeout and shares its
 * stop flag and count under one mutex.
 */
#include "platform/HeapTrimmer.h"

// Any C library header says which library it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrimmer::HeapTrimmer(std::chrono::milliseconds every) : every(every), thread(&HeapTrimmer::run, this) {}

HeapTrimmer::~HeapTrimmer() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

bool HeapTrimmer::trim() {
#if defined(__GLIBC__)
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}

int HeapTrimmer::trims() const {
    std::lock_guard<std::mutex> lock(mutex);
    return made;
}

void HeapTrimmer::run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!wake.wait_for(lock, every, [this] { return stopping; })) {
        // Unlocked for the slow part, so trims() never waits for a trim.
        lock.unlock();
        trim();
        lock.lock();
        ++made;
    }
}
