#pragma once

#include <vector>

#include "client/input/MouseAction.h"

// One pointer: its position, the movement accumulated over a frame, three
// buttons and the queue of its events with a cursor (-1 = before the first).
class MouseDevice {
public:
    static constexpr short NO_MOVEMENT = -9999;
    static constexpr int BUTTON_COUNT = 4;

    MouseDevice();

    // The mouse form: movement adds dx and dy to the frame's accumulation.
    void feed(int button, int state, int x, int y, int dx, int dy);
    // The touch pointer form: movement accumulates nothing.
    void feed(int button, int state, int x, int y);

    short getX() const { return x; }
    short getY() const { return y; }
    short getDX() const;
    short getDY() const;

    bool isButtonDown(int button) const;
    int getButtonState(int button) const;

    bool next();
    const MouseAction& getEvent() const { return events[index]; }
    int getEventButton() const { return getEvent().button; }
    bool getEventButtonState() const { return getEvent().state == 1; }
    void rewind() { index = -1; }

    // Empties the queue; buttons 1 and 2 keep their state, button 3 is cleared.
    void reset();
    // Starts the next frame's movement accumulation.
    void reset2();

    bool wasFirstMovement() const { return firstMovement == 1; }

    int index;
    short x, y;
    short dx, dy;
    short lastX, lastY;
    unsigned char buttons[BUTTON_COUNT];
    std::vector<MouseAction> events;
    int firstMovement;

private:
    void feedEvent(int button, int state, int px, int py, int pdx, int pdy, bool accumulate);
};
