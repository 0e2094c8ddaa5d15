#include "client/renderer/culling/FrustumData.h"

#include <algorithm>

bool FrustumData::cubeInFrustum(float x0, float y0, float z0, float x1, float y1, float z1) const {
    for (int k = 0; k < 5; ++k) {
        const float* p = planes[k];
        // The corner furthest along the plane's normal decides: if even it is
        // not inside, none of the eight is.
        const float best = std::max(p[0] * x0, p[0] * x1) + std::max(p[1] * y0, p[1] * y1) +
                           std::max(p[2] * z0, p[2] * z1) + p[3];
        if (best <= 0.0f) return false;
    }
    return true;
}

int FrustumData::cubeSide(float x0, float y0, float z0, float x1, float y1, float z1) const {
    bool inside = true;
    for (int k = 0; k < 5; ++k) {
        const float* p = planes[k];
        // Summed in cubeInFrustum's order: rounding then keeps a box inside
        // this one on the same side.
        const float best = std::max(p[0] * x0, p[0] * x1) + std::max(p[1] * y0, p[1] * y1) +
                           std::max(p[2] * z0, p[2] * z1) + p[3];
        if (best <= 0.0f) return -1;
        const float worst = std::min(p[0] * x0, p[0] * x1) + std::min(p[1] * y0, p[1] * y1) +
                            std::min(p[2] * z0, p[2] * z1) + p[3];
        inside = inside && worst > 0.0f;
    }
    return inside ? 1 : 0;
}
