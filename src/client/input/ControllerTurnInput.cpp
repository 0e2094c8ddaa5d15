/*
 * Scales the mouse deltas by 0.3 into a turn, so a movement of 10 across turns the view by 3.
 */
#include "client/input/ControllerTurnInput.h"

#include "client/input/Mouse.h"

namespace {
constexpr double MOUSE_TURN_SCALE = 0.3;
}  // namespace

Vec3 ControllerTurnInput::getTurnDelta() {
    return Vec3(static_cast<float>(Mouse::getDX() * MOUSE_TURN_SCALE),
                static_cast<float>(Mouse::getDY() * MOUSE_TURN_SCALE), 0.0f);
}
