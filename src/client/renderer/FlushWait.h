#pragma once

// What a drawing thread waits for before it hands its queued work to the
// GL (a flush): on a GL that draws every context's work in the order handed
// over, the flush decides where that work goes in the frame.
class FlushWait {
public:
    virtual ~FlushWait() = default;
    // Returns once this thread may flush.
    virtual void waitOpen() = 0;
};
