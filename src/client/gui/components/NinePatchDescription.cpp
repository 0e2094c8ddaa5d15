/*
 * Turns a texel rectangle and two inset widths into the column and row lines of a nine-patch grid,
 * scaled by the image size, while the insets are stored unscaled as border widths.
 */
#include "client/gui/components/NinePatchDescription.h"

NinePatchDescription NinePatchDescription::createSymmetrical(int imageWidth, int imageHeight,
                                                             const IntRectangle& source, int insetX, int insetY) {
    NinePatchDescription d;
    const float sx = static_cast<float>(source.x);
    const float sy = static_cast<float>(source.y);
    const float sw = static_cast<float>(source.w);
    const float sh = static_cast<float>(source.h);
    const float ix = static_cast<float>(insetX);
    const float iy = static_cast<float>(insetY);
    // For source x 10, width 20 and insetX 3 the lines are 10, 13, 27, 30; an image width of 100
    // turns them into 0.10, 0.13, 0.27, 0.30.
    const float u[4] = {sx, sx + ix, sx + sw - ix, sx + sw};
    const float v[4] = {sy, sy + iy, sy + sh - iy, sy + sh};
    const float su = imageWidth > 0 ? 1.0f / static_cast<float>(imageWidth) : 1.0f;
    const float sv = imageWidth > 0 ? 1.0f / static_cast<float>(imageHeight) : 1.0f;
    for (int i = 0; i < 4; ++i) {
        d.u[i] = u[i] * su;
        d.v[i] = v[i] * sv;
    }
    d.insetLeft = d.insetRight = ix;
    d.insetTop = d.insetBottom = iy;
    return d;
}
