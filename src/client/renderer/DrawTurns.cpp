/*
 * Counts quads since the last flush; while shared, reaching FLUSH_QUADS asks for a flush and arms
 * the gate again.
 */
#include "client/renderer/DrawTurns.h"

std::mutex& DrawTurns::gate() {
    static std::mutex shared;
    return shared;
}

void DrawTurns::setShared(bool on) {
    shared = on;
    first = true;
    sinceFlush = 0;
}

bool DrawTurns::handed(long quadCount) {
    if (quadCount <= 0) return false;
    first = false;
    sinceFlush += quadCount;
    if (!shared || sinceFlush < FLUSH_QUADS) return false;
    sinceFlush = 0;
    first = true;
    return true;
}
