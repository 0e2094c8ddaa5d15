#include "client/renderer/FacingRuns.h"

#include <algorithm>
#include <cstring>

namespace {

void position(const uint8_t* vertex, float out[3]) {
    std::memcpy(out, vertex, 3 * sizeof(float));
}

// The component `axis` of (b - a) x (c - a).
float crossAxis(const float* a, const float* b, const float* c, int axis) {
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    return (b[i] - a[i]) * (c[j] - a[j]) - (b[j] - a[j]) * (c[i] - a[i]);
}

} // namespace

FacingRuns::Facing FacingRuns::facingOf(const float* p0, const float* p1, const float* p2, const float* p3,
                                        float& plane) {
    for (int axis = 0; axis < 3; ++axis) {
        if (p0[axis] != p1[axis] || p0[axis] != p2[axis] || p0[axis] != p3[axis]) continue;
        // All four in one axis plane: both normals lie along the axis.
        const float first = crossAxis(p0, p1, p2, axis);
        const float second = crossAxis(p3, p0, p2, axis);
        if (first > 0.0f && second > 0.0f) {
            plane = p0[axis];
            return static_cast<Facing>(axis * 2);
        }
        if (first < 0.0f && second < 0.0f) {
            plane = p0[axis];
            return static_cast<Facing>(axis * 2 + 1);
        }
        return ANY;
    }
    return ANY;
}

void FacingRuns::clear() {
    for (Run& r : runs) r = Run();
}

void FacingRuns::sort(const uint8_t* vertices, int vertexCount, int stride, Bytes& out) {
    clear();
    const unsigned quads = vertexCount > 0 ? static_cast<unsigned>(vertexCount) / 4 : 0;
    const size_t quadBytes = static_cast<size_t>(stride) * 4;
    out.resize(quads * quadBytes);
    if (quads == 0) return;
    facings.resize(quads);
    float planeMin[COUNT], planeMax[COUNT];
    std::fill(std::begin(planeMin), std::end(planeMin), 1e30f);
    std::fill(std::begin(planeMax), std::end(planeMax), -1e30f);
    for (unsigned q = 0; q < quads; ++q) {
        const uint8_t* v = vertices + q * quadBytes;
        float p[4][3];
        for (int i = 0; i < 4; ++i) position(v + static_cast<size_t>(i) * stride, p[i]);
        float plane = 0.0f;
        const Facing f = facingOf(p[0], p[1], p[2], p[3], plane);
        facings[q] = f;
        ++runs[f].quads;
        planeMin[f] = std::min(planeMin[f], plane);
        planeMax[f] = std::max(planeMax[f], plane);
    }
    unsigned next = 0;
    for (int f = 0; f < COUNT; ++f) {
        runs[f].firstQuad = next;
        next += runs[f].quads;
        runs[f].plane = (f % 2 == 0) ? planeMin[f] : planeMax[f];
    }
    unsigned at[COUNT];
    for (int f = 0; f < COUNT; ++f) at[f] = runs[f].firstQuad;
    for (unsigned q = 0; q < quads; ++q) {
        std::memcpy(out.data() + at[facings[q]]++ * quadBytes, vertices + q * quadBytes, quadBytes);
    }
}

unsigned FacingRuns::shownTo(float x, float y, float z) const {
    const float eye[3] = {x, y, z};
    unsigned mask = 0;
    for (int f = 0; f < COUNT; ++f) {
        if (runs[f].quads == 0) continue;
        bool shown = true;
        if (f != ANY) {
            const float e = eye[f / 2];
            shown = (f % 2 == 0) ? e > runs[f].plane - MARGIN : e < runs[f].plane + MARGIN;
        }
        if (shown) mask |= 1u << f;
    }
    return mask;
}

unsigned FacingRuns::nonEmpty() const {
    unsigned mask = 0;
    for (int f = 0; f < COUNT; ++f) {
        if (runs[f].quads != 0) mask |= 1u << f;
    }
    return mask;
}
