#pragma once

#include <deque>

// The shared pool of GL buffer names; the spare ones are released on trim.
class GLBufferPool {
public:
    // Forgets the spare names; the GL frees them with its context.
    void trim() { freeBuffers.clear(); }

    std::deque<unsigned int> freeBuffers;
};

extern GLBufferPool glBufferPool;
