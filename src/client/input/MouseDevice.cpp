/*
 * Records pointer events in a queue and keeps the current position, buttons and movement beside
 * it. Both feed forms end in feedEvent, which updates all of these together. The queue and the
 * movement are cleared separately, by reset and reset2, so either can be restarted without losing
 * the other.
 */
#include "client/input/MouseDevice.h"

MouseDevice::MouseDevice()
    : index(-1), x(0), y(0), dx(NO_MOVEMENT), dy(NO_MOVEMENT), lastX(0), lastY(0), buttons{}, firstMovement(0) {}

void MouseDevice::feed(int button, int state, int px, int py, int pdx, int pdy) {
    feedEvent(button, state, px, py, pdx, pdy, true);
}

void MouseDevice::feed(int button, int state, int px, int py) {
    feedEvent(button, state, px, py, 0, 0, false);
}

void MouseDevice::feedEvent(int button, int state, int px, int py, int pdx, int pdy, bool accumulate) {
    events.emplace_back(static_cast<short>(px), static_cast<short>(py), static_cast<short>(pdx),
                        static_cast<short>(pdy), static_cast<signed char>(button),
                        static_cast<signed char>(state), static_cast<signed char>(0));
    if (button != 0) {
        if (button > 0 && button < BUTTON_COUNT) buttons[button] = static_cast<unsigned char>(state);
        // A button 1 event, down or up, arms the flag: the next movement turns -1 into 1, and the
        // one after that into 0.
        if (button == 1) firstMovement = -1;
    } else {
        if (accumulate) {
            // The first movement replaces the marker instead of adding to it: 3 and then 4 give 7,
            // not -9992.
            dx = dx == NO_MOVEMENT ? static_cast<short>(pdx) : static_cast<short>(dx + pdx);
            dy = dy == NO_MOVEMENT ? static_cast<short>(pdy) : static_cast<short>(dy + pdy);
        } else {
            if (dx == NO_MOVEMENT) dx = 0;
            if (dy == NO_MOVEMENT) dy = 0;
        }
        firstMovement = firstMovement == -1 ? 1 : 0;
    }
    lastX = x;
    lastY = y;
    x = static_cast<short>(px);
    y = static_cast<short>(py);
}

// Without a movement event since reset2 this falls back to the step of the latest event: a press
// at x 110 after x 100 gives 10.
short MouseDevice::getDX() const {
    return dx == NO_MOVEMENT ? static_cast<short>(x - lastX) : dx;
}

short MouseDevice::getDY() const {
    return dy == NO_MOVEMENT ? static_cast<short>(y - lastY) : dy;
}

bool MouseDevice::isButtonDown(int button) const {
    return button >= 1 && button <= 3 && buttons[button] != 0;
}

int MouseDevice::getButtonState(int button) const {
    return button >= 1 && button <= 3 ? buttons[button] : 0;
}

bool MouseDevice::next() {
    if (index + 1 < static_cast<int>(events.size())) {
        ++index;
        return true;
    }
    return false;
}

void MouseDevice::reset() {
    index = -1;
    events.clear();
    buttons[3] = 0;
}

void MouseDevice::reset2() {
    dx = NO_MOVEMENT;
    dy = NO_MOVEMENT;
    // Makes the fallback in getDX and getDY read 0 until another event arrives.
    lastX = x;
    lastY = y;
}
