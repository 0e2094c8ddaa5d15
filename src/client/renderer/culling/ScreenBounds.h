#pragma once

#include <cfloat>

// The part of a viewport that boxes drawn through a clip matrix may cover:
// the bounds of their corners in normalised device coordinates, the whole
// view once a corner lies at or behind the eye's plane. GL-free.
class ScreenBounds {
public:
    // clip is the projection times the model-view in GL's column-major order.
    explicit ScreenBounds(const float* clip);

    void add(float x0, float y0, float z0, float x1, float y1, float z1);
    bool isEmpty() const { return !whole && minX > maxX; }
    // The pixels of the viewport (vx, vy, vw, vh) the boxes may touch,
    // widened by a pixel for the rasteriser's rounding and kept inside it;
    // false when none.
    bool pixels(int vx, int vy, int vw, int vh, int& x, int& y, int& w, int& h) const;

private:
    float m[16] = {};
    bool whole = false;
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
};
