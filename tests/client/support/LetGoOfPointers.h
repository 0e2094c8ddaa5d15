#pragma once

#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"

// Lifts the mouse button and every finger still down and forgets the
// events, so that a test starts with no touch or press left over.
inline void letGoOfPointers() {
    if (Mouse::isButtonDown(1)) Mouse::feed(1, 0, 0, 0);
    Mouse::reset();
    for (int id = 0; id < Multitouch::MAX_POINTERS; ++id) {
        if (Multitouch::_pointers[id].isButtonDown(1)) Multitouch::feed(1, 0, 0, 0, id);
    }
    Multitouch::reset();
    Multitouch::resetThisUpdate();
    Multitouch::commit();
}
