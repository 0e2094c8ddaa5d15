#include "util/Clock.h"

#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <thread>

int getStartedAtSec() {
    static const int startedAtSec = [] {
        timeval now{};
        gettimeofday(&now, nullptr);
        return static_cast<int>(now.tv_sec);
    }();
    return startedAtSec;
}

namespace {
// Take the start second while this file's statics are set up, so that the
// clock does not start late when nothing asks for it early.
[[maybe_unused]] const int takenAtStart = getStartedAtSec();
}  // namespace

double getTimeS() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec - getStartedAtSec()) +
           static_cast<double>(now.tv_usec) / 1000000.0;
}

int64_t getTimeMs() {
    return static_cast<int64_t>(getTimeS() * 1000.0);
}

int getEpochTimeS() {
    return static_cast<int>(std::time(nullptr));
}

int getRawTimeS() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int>(now.tv_sec);
}

void sleepMs(int ms) {
    if (ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(ms) * 1000));
}
