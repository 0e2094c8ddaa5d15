/*
 * Gathers the corners of boxes, projected through one clip matrix, into a running rectangle, then
 * turns that rectangle into viewport pixels. The bounds only grow, so boxes may be added in any
 * order. One corner that cannot be projected switches the object to the whole viewport for good.
 */
#include "client/renderer/culling/ScreenBounds.h"

#include <algorithm>
#include <cmath>

ScreenBounds::ScreenBounds(const float* clip) {
    std::copy(clip, clip + 16, m);
}

void ScreenBounds::add(float x0, float y0, float z0, float x1, float y1, float z1) {
    if (whole) return;
    for (int corner = 0; corner < 8; ++corner) {
        const float x = (corner & 1) != 0 ? x1 : x0;
        const float y = (corner & 2) != 0 ? y1 : y0;
        const float z = (corner & 4) != 0 ? z1 : z0;
        const float w = m[3] * x + m[7] * y + m[11] * z + m[15];
        // At or behind the eye's plane a corner's projection is unbounded.
        if (!(w > 1e-6f)) {
            // A NaN w lands here too, since the test is negated.
            whole = true;
            return;
        }
        const float sx = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
        const float sy = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
        minX = std::min(minX, sx);
        maxX = std::max(maxX, sx);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
    }
}

bool ScreenBounds::pixels(int vx, int vy, int vw, int vh, int& x, int& y, int& w, int& h) const {
    if (vw <= 0 || vh <= 0 || isEmpty()) return false;
    int x0 = vx, y0 = vy, x1 = vx + vw, y1 = vy + vh;
    if (!whole) {
        // Far outside the view the division can overflow an int.
        auto column = [&](float ndc) { return std::clamp((ndc + 1.0f) * 0.5f * vw, -1.0f, vw + 1.0f); };
        auto row = [&](float ndc) { return std::clamp((ndc + 1.0f) * 0.5f * vh, -1.0f, vh + 1.0f); };
        // With vx 0, vw 800 and x bounds -0.5 to 0.5, the edges 200 and 600 widen to 199 and 601.
        x0 = std::max(vx, vx + static_cast<int>(std::floor(column(minX))) - 1);
        x1 = std::min(vx + vw, vx + static_cast<int>(std::ceil(column(maxX))) + 1);
        y0 = std::max(vy, vy + static_cast<int>(std::floor(row(minY))) - 1);
        y1 = std::min(vy + vh, vy + static_cast<int>(std::ceil(row(maxY))) + 1);
    }
    // Bounds wholly left of the view clamp to -1 and widening brings x1 only to vx, so they stay
    // empty.
    if (x1 <= x0 || y1 <= y0) return false;
    x = x0, y = y0, w = x1 - x0, h = y1 - y0;
    return true;
}
