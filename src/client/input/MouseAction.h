#pragma once

// One mouse or touch event in window pixels. Button 0 is movement, 1 left,
// 2 right (3 exists but the desktop never sends it); state 1 down, 0 up.
struct MouseAction {
    MouseAction() = default;
    MouseAction(short px, short py, short pdx, short pdy, signed char b, signed char s, signed char pointer)
        : x(px), y(py), dx(pdx), dy(pdy), button(b), state(s), pointerId(pointer) {}

    bool isButton() const { return button == 1 || button == 2; }

    short x = 0, y = 0;
    short dx = 0, dy = 0;
    signed char button = 0;
    signed char state = 0;
    signed char pointerId = 0;
};
