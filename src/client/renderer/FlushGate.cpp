/*
 * A mutex-guarded flag with a condition variable: shut closes it, open wakes every waiter, and
 * waitOpen sleeps in between.
 */
#include "client/renderer/FlushGate.h"

void FlushGate::shut() {
    const std::lock_guard<std::mutex> lock(mutex);
    openNow = false;
}

void FlushGate::open() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (openNow) return;
        openNow = true;
    }
    opened.notify_all();
}

bool FlushGate::isOpen() {
    const std::lock_guard<std::mutex> lock(mutex);
    return openNow;
}

void FlushGate::waitOpen() {
    std::unique_lock<std::mutex> lock(mutex);
    // Rechecking the flag keeps a spurious wake-up from letting a thread through.
    opened.wait(lock, [this] { return openNow; });
}
