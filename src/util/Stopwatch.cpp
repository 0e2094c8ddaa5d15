/*
 * Times intervals between start() and a stop, with startTime doubling as the running flag. Both
 * stopping methods book through record(), which leaves startTime for them to set.
 */
#include "util/Stopwatch.h"

#include "util/Clock.h"

Stopwatch::~Stopwatch() = default;

void Stopwatch::start() {
    // Starting again while running drops the time elapsed so far without counting it.
    startTime = getTimeS();
}

void Stopwatch::record(double now) {
    last = now - startTime;
    if (last > max) max = last;
    total += last;
    ++count;
}

void Stopwatch::stop() {
    if (!isRunning()) return;
    record(getTimeS());
    startTime = -1.0;
}

double Stopwatch::stopContinue() {
    if (!isRunning()) return 0.0;
    // One clock reading ends this interval and begins the next, so no time is lost between them.
    const double now = getTimeS();
    record(now);
    startTime = now;
    return total;
}

void Stopwatch::reset() {
    startTime = -1.0;
    total = 0.0;
    max = 0.0;
}

void Stopwatch::print(const std::string&) {}

void Stopwatch::printEvery(int n, const std::string& name) {
    if (++printCounter >= n) {
        printCounter = 0;
        print(name);
    }
}
