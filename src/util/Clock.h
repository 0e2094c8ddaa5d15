#pragma once

#include <cstdint>

// Program clocks. They count from the whole second in which the program
// started, so right after start they read between 0 and 1 second. The start
// second is taken on first use, which happens during static initialisation,
// before any static generator seeds itself from the clock.

// Whole second (seconds since 1970) at which the program started.
int getStartedAtSec();

// Seconds since the start second, with microsecond resolution.
double getTimeS();

// Milliseconds since the start second.
int64_t getTimeMs();

// Seconds since 1970 from the calendar clock.
int getEpochTimeS();

// Seconds since 1970 from the time of day (the whole-second part).
int getRawTimeS();

// Suspends the calling thread.
void sleepMs(int ms);
