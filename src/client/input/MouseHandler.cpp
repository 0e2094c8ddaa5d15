#include "client/input/MouseHandler.h"

#include "client/input/ITurnInput.h"

void MouseHandler::grab() {
    xd = 0;
    yd = 0;
}

void MouseHandler::poll() {
    if (turnInput == nullptr) return;
    const Vec3 delta = turnInput->getTurnDelta();
    xd = delta.x;
    yd = delta.y;
}
