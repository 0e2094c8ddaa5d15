#pragma once

// The cores this process may run on (its affinity, which a machine's core
// count does not tell): work split over more threads than that only makes
// them take turns on the same cores.
class UsableCores {
public:
    // How many cores the calling thread may run on, at least 1.
    static unsigned count();
    // Threads worth starting for work asked of `threads` threads: no more
    // than count().
    static unsigned cap(unsigned threads);
};
