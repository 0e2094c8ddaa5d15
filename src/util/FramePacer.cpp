/*
 * Spaces out frame starts by remembering when the last one was due to begin.
 */
#include "util/FramePacer.h"

#include <chrono>
#include <thread>

#include "util/Clock.h"

double FramePacer::delayAt(double now) {
    const double due = lastStart + interval;
    const double delay = started && now < due ? due - now : 0.0;
    // With interval 0.05 and last start 1.00, a frame at 1.02 waits 0.03 and counts as started at
    // 1.05.
    lastStart = now + delay;
    started = true;
    return delay;
}

void FramePacer::wait() {
    const double delay = delayAt(getTimeS());
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}
