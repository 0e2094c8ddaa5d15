/*
 * Picks the frame's pointer position from the mouse or the touch pointers and converts it to GUI
 * units.
 */
#include "client/renderer/FrameCursor.h"

#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"

namespace {
FrameCursor::Point scaled(float x, float y, float invGuiScale) {
    FrameCursor::Point p;
    p.x = static_cast<int>(x * invGuiScale);
    p.y = static_cast<int>(y * invGuiScale);
    return p;
}
} // namespace

FrameCursor::Point FrameCursor::at(bool touch, float invGuiScale) {
    if (!touch) return scaled(Mouse::getX(), Mouse::getY(), invGuiScale);
    // Two passes, so that a held pointer wins over a released one with a lower id: with 0 let go
    // and 1 held, the answer is pointer 1.
    for (int id = 0; id < Multitouch::MAX_POINTERS; ++id) {
        const MouseDevice& pointer = Multitouch::_pointers[id];
        if (pointer.isButtonDown(1)) return scaled(pointer.getX(), pointer.getY(), invGuiScale);
    }
    for (int id = 0; id < Multitouch::MAX_POINTERS; ++id) {
        if (!Multitouch::_wasReleasedThisUpdate[id]) continue;
        const MouseDevice& pointer = Multitouch::_pointers[id];
        return scaled(pointer.getX(), pointer.getY(), invGuiScale);
    }
    return Point();
}
