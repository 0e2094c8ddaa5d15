#pragma once

// The share of the far chunks' faces handed to the far pass's drawing
// thread (past 1, all of them and that part past 1 of the near chunks'
// faces, where the far ones are too few to keep the other thread busy),
// which follows which of the two threads waits for the other at the
// lay-in: the one that arrives first by more than a little takes on more
// next time; within that little the share, and so which chunks each thread
// draws, stays put (where faces of both threads' chunks nearly tie in depth
// the order of drawing decides, and a still view must not flicker). Where
// even the least share leaves this thread waiting, the far chunks are too
// few to pay for the other thread's start and lay-in: it then rests for a
// while (the far chunks all drawn here) and is tried again with a middling
// share, but only once the chunks to draw have changed since the rest began:
// a still view would only give the same verdict, and trying it again and
// again would make its frame rate jump between the two ways. On a machine
// whose cores are held by other work (this process's threads waiting for a
// core for more than CROWDED of the time they are ready to run), the other
// thread rests too, until the wait falls under FREED: each hand-over to it
// would wait for a core first. GL-free.
class FarPassShare {
public:
    static constexpr double STEP = 0.02;
    static constexpr double LEAST = 0.1;
    static constexpr double MOST = 1.95;
    static constexpr double FIRST = 0.5;
    static constexpr double RETRIED = 0.3;
    static constexpr int REST_FRAMES = 120;
    // Seconds either thread may wait for the other with the share kept.
    static constexpr double STEADY_S = 0.0002;
    // Shares of the threads' ready time spent waiting for a core: past the
    // first the other thread rests, under the second it draws again (an
    // idle machine shows about a tenth, one with every core taken by other
    // work well over half).
    static constexpr double CROWDED = 0.35;
    static constexpr double FREED = 0.25;

    double get() const { return share; }
    // Called once a frame before handing over, told whether the chunks to
    // draw are those of the frame before: false while resting.
    bool handOver(bool sameChunks = false) {
        if (crowded) return false;
        if (rest == 0) return true;
        if (!sameChunks) changedInRest = true;
        if (rest > 1 || changedInRest) --rest;
        return false;
    }
    // At the lay-in: how long before this thread arrived the other was
    // done (negative when this thread waited for it).
    void arrived(double otherAheadSeconds);
    // Told once a frame, before handOver, the share of the threads' ready
    // time they spent waiting for a core (negative: not known, no change).
    void coresWaited(double share);
    bool isCrowded() const { return crowded; }

private:
    double share = FIRST;
    int rest = 0;
    bool changedInRest = false;
    bool crowded = false;
};
