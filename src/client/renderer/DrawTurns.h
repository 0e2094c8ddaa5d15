#pragma once

#include <mutex>

// When a thread drawing chunks beside others must take its turn at the gate
// they share. The software GL, before it rebinds a context's textures (after
// a change of its fragment program or of any texture) or maps a buffer,
// walks the queued batches of every context, and a context frees and starts
// its own batches, at its first draw after a flush, without any lock: a walk
// that meets another context doing that reads freed memory. So, while
// several threads draw, each one's first draw after a change of its state
// or after a flush goes through the gate, and no batch grows to the size
// where the GL would start a new one by itself in the middle of a draw.
class DrawTurns {
public:
    // Quads handed to the GL before a batch is flushed: well below the GL's
    // own bound on a batch.
    static constexpr long FLUSH_QUADS = 16384;

    // The gate every drawing thread's context takes turns at.
    static std::mutex& gate();

    // Others draw at once (on) or this thread draws alone (off); the next
    // draw is a first one either way.
    void setShared(bool on);
    bool isShared() const { return shared; }
    // The state changed: the next draw goes through the gate.
    void stateChanged() { first = true; }
    // The next draw must go through the gate.
    bool takesGate() const { return shared && first; }
    // A draw handed quads to the GL; true when the batch is to be flushed
    // now (the draw after it is a first one again).
    bool handed(long quadCount);

private:
    bool shared = false;
    bool first = true;
    long sinceFlush = 0;
};
