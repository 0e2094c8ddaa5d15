#include "client/renderer/GateTurn.h"

#include "client/renderer/DrawTurns.h"

namespace {
thread_local bool drawsBeside = false;
// A turn taken inside another (an upload inside a draw) holds the gate already.
thread_local bool holding = false;
} // namespace

GateTurn::GateTurn() {
    if (!drawsBeside || holding) return;
    held = std::unique_lock<std::mutex>(DrawTurns::gate());
    holding = true;
}

GateTurn::~GateTurn() {
    if (held.owns_lock()) holding = false;
}

void GateTurn::setBeside(bool on) {
    drawsBeside = on;
}

bool GateTurn::beside() {
    return drawsBeside;
}
