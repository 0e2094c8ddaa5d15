/*
 * Gives static access to one shared MouseDevice, so feeding code and readers see the same
 * position, buttons and event queue.
 */
#pragma once

#include "client/input/MouseDevice.h"

// The desktop mouse: every operation forwards to the one device.
class Mouse {
public:
    static void feed(int button, int state, int x, int y, int dx, int dy) { _instance.feed(button, state, x, y, dx, dy); }
    // Passes zero movement: the frame's accumulated dx and dy keep their values, or become 0 if
    // nothing had moved yet.
    static void feed(int button, int state, int x, int y) { _instance.feed(button, state, x, y, 0, 0); }

    static short getX() { return _instance.getX(); }
    static short getY() { return _instance.getY(); }
    static short getDX() { return _instance.getDX(); }
    static short getDY() { return _instance.getDY(); }
    static bool isButtonDown(int button) { return _instance.isButtonDown(button); }
    static int getButtonState(int button) { return _instance.getButtonState(button); }

    static bool next() { return _instance.next(); }
    // Valid only after next() has returned true; before that the cursor is -1 and points at no
    // event.
    static const MouseAction& getEvent() { return _instance.getEvent(); }
    static int getEventButton() { return _instance.getEventButton(); }
    static bool getEventButtonState() { return _instance.getEventButtonState(); }
    // Lets another reader walk the same queued events from the start.
    static void rewind() { _instance.rewind(); }

    static void reset() { _instance.reset(); }
    static void reset2() { _instance.reset2(); }
    static bool wasFirstMovement() { return _instance.wasFirstMovement(); }

    static MouseDevice _instance;
};
