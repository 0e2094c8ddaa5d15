#pragma once

// A rectangle of whole units: x, y, width, height. Texel rectangles of
// nine-patches and images, pane areas, cells and clipping rectangles.
struct IntRectangle {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
