#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/model/Model.h"
#include "client/model/ModelPart.h"
#include "math/Vec3.h"

// Where a part's corners end up in model space, worked out as the GL does
// when the part is drawn: translate to the pivot, then turn about z, y and x
// (the last turn applied to the point first). Angles in radians.
inline Vec3 toModelSpace(const ModelPart& part, Vec3 p) {
    const double cx = std::cos(part.xRot), sx = std::sin(part.xRot);
    const double cy = std::cos(part.yRot), sy = std::sin(part.yRot);
    const double cz = std::cos(part.zRot), sz = std::sin(part.zRot);
    double x = p.x, y = p.y, z = p.z;
    double y1 = y * cx - z * sx, z1 = y * sx + z * cx;  // about x
    y = y1;
    z = z1;
    double x2 = x * cy + z * sy, z2 = -x * sy + z * cy;  // about y
    x = x2;
    z = z2;
    double x3 = x * cz - y * sz, y3 = x * sz + y * cz;  // about z
    return Vec3(float(x3 + part.x), float(y3 + part.y), float(z + part.z));
}

struct ModelBounds {
    Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
             -std::numeric_limits<float>::max()};

    void add(const Vec3& p) {
        min = Vec3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Vec3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
    void add(const ModelBounds& b) {
        add(b.min);
        add(b.max);
    }
    float height() const { return max.y - min.y; }
};

// The box around every corner of a part's boxes as drawn (inflation included).
inline ModelBounds boundsOf(const ModelPart& part) {
    ModelBounds b;
    for (const auto& cube : part.getCubes())
        for (int i = 0; i < Cube::CORNER_COUNT; ++i) b.add(toModelSpace(part, cube->corner(i).pos));
    return b;
}

inline ModelBounds boundsOf(const Model& model) {
    ModelBounds b;
    for (const ModelPart* part : model.getParts()) b.add(boundsOf(*part));
    return b;
}
