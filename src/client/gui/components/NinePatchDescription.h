#pragma once

#include "util/IntRectangle.h"

// Where the grid lines of a bordered image lie in its texture (u across,
// v down: outer edge, inner line, inner line, outer edge) and how wide its
// borders are in GUI units (one unit per texel).
struct NinePatchDescription {
    // Borders insetX left and right, insetY top and bottom, of the source
    // rectangle in texels; with an image width above 0 the lines become
    // texture coordinates 0 to 1, otherwise they stay in texels.
    static NinePatchDescription createSymmetrical(int imageWidth, int imageHeight, const IntRectangle& source,
                                                  int insetX, int insetY);

    float u[4] = {0, 0, 0, 0};
    float v[4] = {0, 0, 0, 0};
    float insetLeft = 0;
    float insetRight = 0;
    float insetTop = 0;
    float insetBottom = 0;
};
