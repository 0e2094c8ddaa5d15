#include "client/input/MouseHandler.h"

#include "client/input/ITurnInput.h"
#include "client/input/Mouse.h"

void MouseHandler::grab() {
    xd = 0;
    yd = 0;
    // What the pointer moved while it was free (over a screen, up to the
    // click that closed it) is not a turn.
    Mouse::reset2();
}

void MouseHandler::poll() {
    if (turnInput == nullptr) return;
    const Vec3 delta = turnInput->getTurnDelta();
    xd = delta.x;
    yd = delta.y;
}
