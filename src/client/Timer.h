#pragma once

#include <cstdint>
#include <functional>

// The fixed-step game clock: each frame it works out how many whole ticks
// have come due since the previous frame (at most MAX_TICKS_PER_FRAME; the
// rest of a long stall is dropped, not carried) and how far the game is
// into the next tick, for drawing between ticks.
class Timer {
public:
    using Clock = std::function<int64_t()>;

    static constexpr int MAX_TICKS_PER_FRAME = 10;

    // Reads the program's millisecond clock.
    explicit Timer(float ticksPerSecond);
    // Reads the given millisecond clock (tests run it by hand).
    Timer(float ticksPerSecond, Clock clock);

    // Reads the clock and sets `ticks` and `partialTick` for this frame.
    void advanceTime();

    float ticksPerSecond;
    int ticks = 0;
    float partialTick = 0.0f;
    float timeScale = 1.0f;
    float accumulated = 0.0f;
    float lastSeconds;
    int64_t lastMs;
    int64_t lastMsCheck;
    float speedRatio = 1.0f;

private:
    Clock clock;
    int64_t lastSecondsMs; // the reading behind lastSeconds
};
