/*
 * Counts the cores the scheduler allows the caller, falling back on the hardware count when the
 * affinity query fails.
 */
#include "world/level/UsableCores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

unsigned UsableCores::count() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return (unsigned)n;
    }
    // hardware_concurrency() may answer 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned UsableCores::cap(unsigned threads) { return std::min(threads, count()); }
