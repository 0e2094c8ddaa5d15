#pragma once

#include "client/input/RectangleArea.h"

// Where the touch direction pad stands in a window, in window pixels. Its
// cells are as large as the screen's density asks for, unless that pad
// would run out of the window, under the pause button or over the hotbar:
// then the cells shrink to what the corner beside the hotbar leaves, or, in
// a window taller than wide with more room above the hotbar than beside it,
// the pad stands above the hotbar instead.
class TouchPadPlace {
public:
    static constexpr float EDGE = 8.0f; // pixels between the pad and the window's edges
    static constexpr float GAP = 8.0f;  // pixels between the pad and the hotbar or the pause button

    struct Place {
        float left = 0.0f, top = 0.0f, cell = 0.0f;
    };

    // hotbar: the band the hotbar is drawn in; pauseBottom: the lowest
    // pixel row of the pause button in the top corner.
    static Place of(float width, float height, float wantedCell, bool leftHanded, const RectangleArea& hotbar,
                    float pauseBottom);
};
