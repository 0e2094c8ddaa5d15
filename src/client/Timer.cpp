#include "client/Timer.h"

#include <algorithm>
#include <utility>

#include "util/Clock.h"

Timer::Timer(float tps) : Timer(tps, [] { return getTimeMs(); }) {}

Timer::Timer(float tps, Clock source) : ticksPerSecond(tps), clock(std::move(source)) {
    lastMs = clock();
    lastMsCheck = lastMs;
    lastSecondsMs = lastMs / 1000 * 1000;
    lastSeconds = static_cast<float>(lastSecondsMs / 1000);
}

void Timer::advanceTime() {
    const int64_t nowMs = clock();
    const int64_t passed = nowMs - lastMs;
    if (passed > 1000) {
        // Re-estimate how the seconds clock runs against the millisecond one.
        const int64_t sinceCheck = nowMs - lastMsCheck;
        const float ratio = sinceCheck == 0 ? 1.0f : static_cast<float>(passed) / static_cast<float>(sinceCheck);
        speedRatio += (ratio - speedRatio) * 0.2f;
        lastMs = lastMsCheck = nowMs;
    } else if (passed < 0) {
        // The clock went back: start measuring again from here.
        lastMs = lastMsCheck = nowMs;
    }

    // The seconds are taken from the whole milliseconds, so that frames of
    // a tick's length count exactly one tick each.
    const double seconds =
        std::clamp(static_cast<double>(nowMs - lastSecondsMs) / 1000.0 * speedRatio, 0.0, 1.0);
    lastSecondsMs = nowMs;
    lastSeconds = static_cast<float>(nowMs) / 1000.0f;

    accumulated += static_cast<float>(seconds * timeScale * ticksPerSecond);
    const int whole = static_cast<int>(accumulated);
    accumulated -= static_cast<float>(whole);
    partialTick = accumulated;
    ticks = std::min(whole, MAX_TICKS_PER_FRAME);
}
