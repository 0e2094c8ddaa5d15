/*
 * Provides a rectangular hit test and its centre from four public bounds.
 */
#pragma once

#include "client/input/IArea.h"

// An axis-aligned rectangle; its edges count as inside.
class RectangleArea : public IArea {
public:
    // Arguments come as two corners, while the fields are stored as x pair, then y pair.
    RectangleArea(signed char owned, float minX, float minY, float maxX, float maxY)
        : IArea(owned), minX(minX), maxX(maxX), minY(minY), maxY(maxY) {}

    bool isInside(float x, float y) override { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    virtual float centerX() { return (minX + maxX) * 0.5f; }
    virtual float centerY() { return (minY + maxY) * 0.5f; }

    float minX, maxX, minY, maxY;
};
