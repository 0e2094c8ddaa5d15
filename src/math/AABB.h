#pragma once

#include "math/HitResult.h"
#include "math/Vec3.h"

// An axis-aligned box in world space. Nothing checks that the minimum corner
// lies below the maximum one.
class AABB {
public:
    AABB() = default;
    AABB(float minX, float minY, float minZ, float maxX, float maxY, float maxZ)
        : minX(minX), minY(minY), minZ(minZ), maxX(maxX), maxY(maxY), maxZ(maxZ) {}

    // The segment from a to b against the box: the nearest face crossed, or
    // nothing. The tile position of the result is left at 0, 0, 0.
    HitResult clip(const Vec3& a, const Vec3& b) const;

    // The movement of the box other along one axis, shortened so that other
    // stops at this box.
    float clipXCollide(const AABB& other, float xa) const;
    float clipYCollide(const AABB& other, float ya) const;
    float clipZCollide(const AABB& other, float za) const;

    // A copy grown towards a movement.
    AABB expand(float xa, float ya, float za) const;
    // Moves the box in place.
    AABB& move(float xa, float ya, float za);
    // The smallest box holding both.
    AABB merge(const AABB& other) const;

    float minX = 0, minY = 0, minZ = 0;
    float maxX = 0, maxY = 0, maxZ = 0;

private:
    bool containsYZ(const Vec3& p) const;
    bool containsXZ(const Vec3& p) const;
    bool containsXY(const Vec3& p) const;
};
