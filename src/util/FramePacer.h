#pragma once

// Keeps frames at least one interval apart: a frame that comes early waits
// out the rest of its interval; one that comes late starts the next
// interval from its own time, so a stall is never made up by a burst.
class FramePacer {
public:
    explicit FramePacer(double intervalSeconds) : interval(intervalSeconds) {}

    // The seconds a frame that is ready at `now` waits before it starts;
    // the frame is then taken to start at now plus that wait.
    double delayAt(double now);
    // Sleeps out the delay of a frame ready now, by the program clock.
    void wait();

private:
    double interval;
    double lastStart = 0;
    bool started = false;
};
