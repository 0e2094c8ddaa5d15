#pragma once

// How the C library's allocator serves the program's threads, set once at
// the start, before any thread is made. By default every thread that
// allocates gets a heap of its own (up to eight per core): the world's
// preparation, its terrain workers and the drawing threads each keep the
// pages they freed, which no other thread reuses, and a fresh world's
// helpers leave tens of megabytes resident that way. A few shared heaps
// hold the same blocks in far fewer pages.
class AllocatorSetup {
public:
    // Heaps the threads share, the main thread's among them.
    static constexpr int SHARED_HEAPS = 2;

    // Applies the limit; false where the C library refuses it (or has no
    // such setting).
    static bool apply();
};
