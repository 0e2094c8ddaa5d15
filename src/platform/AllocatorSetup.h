#pragma once

// How the C library's allocator serves the program's threads, set once at
// the start, before any thread is made. By default every thread that
// allocates gets a heap of its own (up to eight per core): the world's
// preparation, its terrain workers and the drawing threads each keep the
// pages they freed, which no other thread reuses, and a fresh world's
// helpers leave tens of megabytes resident that way. Shared heaps hold the
// same blocks in far fewer pages, and one holds them in the fewest: the
// pages one thread gives back (a drawing thread's binned frame, a worker's
// chunk) are the next thread's, where a second heap kept its own free pages
// beside the first's. Small blocks come from per-thread caches either way,
// so the threads seldom wait for the heap.
class AllocatorSetup {
public:
    // Heaps the threads share: the main thread's alone.
    static constexpr int SHARED_HEAPS = 1;

    // Applies the limit; false where the C library refuses it (or has no
    // such setting).
    static bool apply();
};
