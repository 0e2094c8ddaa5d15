#pragma once

#include <condition_variable>
#include <mutex>

#include "client/renderer/FlushWait.h"

// Holds the drawing threads' hand-overs to the GL (their flushes) until the
// thread that drew the frame's clear has handed over its own first part:
// on a GL that draws every context's work in the order handed over, their
// chunks then go after the clear and after the nearest chunks, whose depths
// hide most of what lies behind them. GL-free: the callers flush.
class FlushGate : public FlushWait {
public:
    // Shut for a new frame's job, before the drawing threads start it.
    void shut();
    // The first part is handed over: the waiting threads go on.
    void open();
    bool isOpen();
    // Returns once the gate is open.
    void waitOpen() override;

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool openNow = true;
};
