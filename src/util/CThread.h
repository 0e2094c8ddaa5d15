#pragma once

#include <thread>

// A joinable thread that starts running start(arg) when constructed.
// Destroying it waits until the routine has returned.
class CThread {
public:
    using StartRoutine = void* (*)(void*);

    CThread(StartRoutine start, void* arg);
    virtual ~CThread();

    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Waits for the routine to return; 0, or EINVAL when already joined.
    int join();

    // Suspends the calling thread for ms milliseconds.
    static void sleep(unsigned ms);

private:
    std::thread thread;
    StartRoutine startRoutine;
};
