#pragma once

// Where the HUD and the open screen see the cursor this frame, in GUI units.
class FrameCursor {
public:
    // No pointer on a touch screen.
    static constexpr int NONE = -9999;

    struct Point {
        int x = NONE;
        int y = NONE;
    };

    // With a mouse, the mouse. With touch input, the first pointer held
    // down, else the first one let go in this update; none gives
    // (NONE, NONE). Window pixels are scaled by invGuiScale and truncated.
    static Point at(bool touch, float invGuiScale);
};
