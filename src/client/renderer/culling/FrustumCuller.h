#pragma once

#include "client/renderer/culling/FrustumData.h"

class AABB;

// One frame's copy of the view planes and the camera position; boxes in
// world coordinates are moved by minus the camera before the test.
class FrustumCuller {
public:
    FrustumCuller() = default;
    FrustumCuller(const FrustumData& data, float xOff, float yOff, float zOff)
        : data(data), xOff(xOff), yOff(yOff), zOff(zOff) {}

    bool isVisible(const AABB& box) const;

    FrustumData data;
    float xOff = 0.0f, yOff = 0.0f, zOff = 0.0f;
};
