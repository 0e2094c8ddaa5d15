#pragma once

#include "math/Vec3.h"

// One corner of a model box: a position in model units and its texture
// coordinate (0..1 across the texture).
struct VertexPT {
    VertexPT() = default;
    VertexPT(float x, float y, float z, float u, float v) : pos(x, y, z), u(u), v(v) {}
    // The corner p at a new texture coordinate.
    VertexPT(const VertexPT& p, float u, float v) : pos(p.pos), u(u), v(v) {}

    Vec3 pos = Vec3(0.0f, 0.0f, 0.0f);
    float u = 0.0f;
    float v = 0.0f;
};
