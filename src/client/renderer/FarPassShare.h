#pragma once

// The share of the far chunks' faces handed to the far pass's drawing
// thread, which follows which of the two threads waits for the other at the
// lay-in: the one that arrives first by more than a little takes on more
// next time; within that little the share, and so which chunks each thread
// draws, stays put (where faces of both threads' chunks nearly tie in depth
// the order of drawing decides, and a still view must not flicker). Where
// even the least share leaves this thread waiting, the far chunks are too
// few to pay for the other thread's start and lay-in: it then rests for a
// while (the far chunks all drawn here) and is tried again with a middling
// share. GL-free.
class FarPassShare {
public:
    static constexpr double STEP = 0.02;
    static constexpr double LEAST = 0.1;
    static constexpr double MOST = 0.95;
    static constexpr double FIRST = 0.5;
    static constexpr double RETRIED = 0.3;
    static constexpr int REST_FRAMES = 120;
    // Seconds either thread may wait for the other with the share kept.
    static constexpr double STEADY_S = 0.0002;

    double get() const { return share; }
    // Called once a frame before handing over: false while resting.
    bool handOver() {
        if (rest == 0) return true;
        --rest;
        return false;
    }
    // At the lay-in: how long before this thread arrived the other was
    // done (negative when this thread waited for it).
    void arrived(double otherAheadSeconds);

private:
    double share = FIRST;
    int rest = 0;
};
