#pragma once

#include <mutex>

// A draw outside the chunk layers taking its turn at the drawing threads'
// gate (DrawTurns) while this thread draws beside them: the entity pass runs
// while the far pass's threads may still be drawing, and each of its draws
// may rebind textures, map a buffer or start a new batch, which the software
// GL must not do while another context does the same. Only the thread that
// set itself beside the others waits; elsewhere a turn is nothing.
class GateTurn {
public:
    GateTurn();
    ~GateTurn();
    GateTurn(const GateTurn&) = delete;
    GateTurn& operator=(const GateTurn&) = delete;

    // This thread draws beside the far pass's threads (on) or alone.
    static void setBeside(bool on);
    static bool beside();

private:
    std::unique_lock<std::mutex> held;
};
