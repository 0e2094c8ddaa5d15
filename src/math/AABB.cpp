/*
 * Finds where a segment enters a box and how far one box may move before it meets another. clip
 * tests the six face planes, uses the contains helpers to reject points outside the face, and
 * keeps the nearest hit. The three clip*Collide methods treat this box as the obstacle and other
 * as the mover, one axis at a time, so a caller passes the shortened movement on to move before
 * testing the next axis.
 */
#include "math/AABB.h"

HitResult AABB::clip(const Vec3& a, const Vec3& b) const {
    struct Candidate {
        bool hit;
        Vec3 point;
        int face;
    };
    Candidate candidates[6];
    // The order is -x, +x, -y, +y, -z, +z, while the face numbers follow HitResult, where 0 is -y;
    // index and face therefore differ.
    candidates[0].face = 4;
    candidates[1].face = 5;
    candidates[2].face = 0;
    candidates[3].face = 1;
    candidates[4].face = 2;
    candidates[5].face = 3;
    // The && matters: the point is read only once clipX has reported a crossing.
    candidates[0].hit = a.clipX(b, minX, candidates[0].point) && containsYZ(candidates[0].point);
    candidates[1].hit = a.clipX(b, maxX, candidates[1].point) && containsYZ(candidates[1].point);
    candidates[2].hit = a.clipY(b, minY, candidates[2].point) && containsXZ(candidates[2].point);
    candidates[3].hit = a.clipY(b, maxY, candidates[3].point) && containsXZ(candidates[3].point);
    candidates[4].hit = a.clipZ(b, minZ, candidates[4].point) && containsXY(candidates[4].point);
    candidates[5].hit = a.clipZ(b, maxZ, candidates[5].point) && containsXY(candidates[5].point);

    // Faces are tried in a fixed order; on equal distances the earlier one stays.
    const Candidate* best = nullptr;
    float bestDistance = 0;
    for (const Candidate& c : candidates) {
        if (!c.hit) continue;
        // Squared distances order the same way as real ones, so no root is needed.
        const float distance = a.distanceToSqr(c.point);
        if (best == nullptr || distance < bestDistance) {
            best = &c;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return HitResult();
    return HitResult(0, 0, 0, best->face, best->point);
}

// Bounds are inclusive, so a point on an edge counts for both faces that share it.
bool AABB::containsYZ(const Vec3& p) const {
    return p.y >= minY && p.y <= maxY && p.z >= minZ && p.z <= maxZ;
}

bool AABB::containsXZ(const Vec3& p) const {
    return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
}

bool AABB::containsXY(const Vec3& p) const {
    return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
}

float AABB::clipXCollide(const AABB& other, float xa) const {
    // Boxes that only touch on another axis do not block.
    if (!(other.maxY > minY && other.minY < maxY && other.maxZ > minZ && other.minZ < maxZ)) return xa;
    // With minX 5, other.maxX 4 and xa 3, the gap is 1 and xa becomes 1. Touching boxes have gap 0
    // and stop dead; boxes already overlapping on x match neither branch and move freely.
    if (xa > 0 && other.maxX <= minX) {
        const float max = minX - other.maxX;
        if (max < xa) xa = max;
    }
    if (xa < 0 && other.minX >= maxX) {
        const float max = maxX - other.minX;
        if (max > xa) xa = max;
    }
    return xa;
}

float AABB::clipYCollide(const AABB& other, float ya) const {
    if (!(other.maxX > minX && other.minX < maxX && other.maxZ > minZ && other.minZ < maxZ)) return ya;
    if (ya > 0 && other.maxY <= minY) {
        const float max = minY - other.maxY;
        if (max < ya) ya = max;
    }
    // Moving down, the gap is zero or negative, so the larger value is the shorter step.
    if (ya < 0 && other.minY >= maxY) {
        const float max = maxY - other.minY;
        if (max > ya) ya = max;
    }
    return ya;
}

float AABB::clipZCollide(const AABB& other, float za) const {
    if (!(other.maxX > minX && other.minX < maxX && other.maxY > minY && other.minY < maxY)) return za;
    if (za > 0 && other.maxZ <= minZ) {
        const float max = minZ - other.maxZ;
        if (max < za) za = max;
    }
    if (za < 0 && other.minZ >= maxZ) {
        const float max = maxZ - other.minZ;
        if (max > za) za = max;
    }
    return za;
}

// Only the side facing the movement grows: x from 0 to 1 with xa -2 becomes -2 to 1, covering both
// start and end.
AABB AABB::expand(float xa, float ya, float za) const {
    AABB grown = *this;
    if (xa < 0) grown.minX += xa;
    if (xa > 0) grown.maxX += xa;
    if (ya < 0) grown.minY += ya;
    if (ya > 0) grown.maxY += ya;
    if (za < 0) grown.minZ += za;
    if (za > 0) grown.maxZ += za;
    return grown;
}

AABB& AABB::move(float xa, float ya, float za) {
    minX += xa;
    minY += ya;
    minZ += za;
    maxX += xa;
    maxY += ya;
    maxZ += za;
    return *this;
}

// Any gap between the boxes is included: 0 to 1 and 3 to 4 give 0 to 4.
AABB AABB::merge(const AABB& other) const {
    return AABB(minX < other.minX ? minX : other.minX, minY < other.minY ? minY : other.minY,
                minZ < other.minZ ? minZ : other.minZ, maxX > other.maxX ? maxX : other.maxX,
                maxY > other.maxY ? maxY : other.maxY, maxZ > other.maxZ ? maxZ : other.maxZ);
}
