#pragma once

// A point or direction in world space (tiles). Every vector made by the
// three-float constructor stores a zero component as +0.0, so that -0.0 never
// leaks into comparisons, hashes or saved data.
class Vec3 {
public:
    // Leaves the components unset, like a plain float triple.
    Vec3() = default;
    constexpr Vec3(float x, float y, float z)
        : x(x == 0.0f ? 0.0f : x), y(y == 0.0f ? 0.0f : y), z(z == 0.0f ? 0.0f : z) {}

    float distanceTo(const Vec3& b) const;
    float distanceToSqr(const Vec3& b) const;

    // Whether the segment from this point to b crosses the plane x = xt
    // (y = yt, z = zt) within the segment; the crossing point goes to out.
    bool clipX(const Vec3& b, float xt, Vec3& out) const;
    bool clipY(const Vec3& b, float yt, Vec3& out) const;
    bool clipZ(const Vec3& b, float zt, Vec3& out) const;

    Vec3 normalized() const;

    // In-place turns by an angle in radians. Both rows add their second
    // term; the sky fan and the particle directions depend on that form.
    void xRot(float angle);
    void yRot(float angle);

    float x, y, z;

    static const Vec3 ZERO;
    static const Vec3 ONE;
    static const Vec3 UNIT_X;
    static const Vec3 UNIT_Y;
    static const Vec3 UNIT_Z;
    static const Vec3 NEG_UNIT_X;
    static const Vec3 NEG_UNIT_Y;
    static const Vec3 NEG_UNIT_Z;
};
