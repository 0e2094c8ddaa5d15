#pragma once

// The density of a desktop screen in pixels per millimetre, from the dots
// per inch its display reports. Sizes meant in millimetres (the touch pad's
// cells, the pause button) and the large-window GUI scale read it, so it is
// the screen's own; a display that tells nothing, or something no screen
// has, is taken at the 96 dots per inch desktops assume.
class DisplayDensity {
public:
    static constexpr float ASSUMED_DOTS_PER_INCH = 96.0f;
    static constexpr float MILLIMETRES_PER_INCH = 25.4f;
    // Reported densities outside this range are taken as unknown.
    static constexpr float LEAST_DOTS_PER_INCH = 40.0f;
    static constexpr float MOST_DOTS_PER_INCH = 1200.0f;

    // dotsPerInch: what the display reports; known: whether it reported one.
    static float pixelsPerMillimeter(bool known, float dotsPerInch);
};
