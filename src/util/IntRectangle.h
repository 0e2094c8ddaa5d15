#pragma once

// A rectangle of whole units: its top-left corner, then its width and
// height. Pane areas, cell sizes, clipping and texel rectangles.
struct IntRectangle {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
