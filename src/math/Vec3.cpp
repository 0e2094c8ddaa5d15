/*
 * Implements vector distances, segment clipping against axis-aligned planes, normalising and
 * in-place turns. The clip methods share one scheme: find the fraction t along the segment, reject
 * it outside 0 to 1, then interpolate the other two components. Only xRot and yRot modify the
 * vector itself.
 */
#include "math/Vec3.h"

#include <cmath>

// constinit guarantees these exist before dynamic initialisation, so other static objects may use
// them while being constructed.
constinit const Vec3 Vec3::ZERO(0, 0, 0);
constinit const Vec3 Vec3::ONE(1, 1, 1);
constinit const Vec3 Vec3::UNIT_X(1, 0, 0);
constinit const Vec3 Vec3::UNIT_Y(0, 1, 0);
constinit const Vec3 Vec3::UNIT_Z(0, 0, 1);
constinit const Vec3 Vec3::NEG_UNIT_X(-1, 0, 0);
constinit const Vec3 Vec3::NEG_UNIT_Y(0, -1, 0);
constinit const Vec3 Vec3::NEG_UNIT_Z(0, 0, -1);

float Vec3::distanceTo(const Vec3& b) const {
    return std::sqrt(distanceToSqr(b));
}

float Vec3::distanceToSqr(const Vec3& b) const {
    const float dx = b.x - x;
    const float dy = b.y - y;
    const float dz = b.z - z;
    return dx * dx + dy * dy + dz * dz;
}

bool Vec3::clipX(const Vec3& b, float xt, Vec3& out) const {
    // The squared test below rejects an x difference under about 0.0003, which also keeps the
    // division by d away from zero.
    const float d = b.x - x;
    // A segment (nearly) parallel to the plane never crosses it.
    if (static_cast<double>(d * d) < 1e-7) return false;
    // From x = 2 to b.x = 6 with xt = 3, t is 0.25. Both ends count as crossings, and out is
    // written only on success.
    const float t = (xt - x) / d;
    if (t < 0.0f || t > 1.0f) return false;
    out = Vec3(x + d * t, y + (b.y - y) * t, z + (b.z - z) * t);
    return true;
}

bool Vec3::clipY(const Vec3& b, float yt, Vec3& out) const {
    const float d = b.y - y;
    if (static_cast<double>(d * d) < 1e-7) return false;
    const float t = (yt - y) / d;
    if (t < 0.0f || t > 1.0f) return false;
    out = Vec3(x + (b.x - x) * t, y + d * t, z + (b.z - z) * t);
    return true;
}

bool Vec3::clipZ(const Vec3& b, float zt, Vec3& out) const {
    const float d = b.z - z;
    if (static_cast<double>(d * d) < 1e-7) return false;
    const float t = (zt - z) / d;
    if (t < 0.0f || t > 1.0f) return false;
    out = Vec3(x + (b.x - x) * t, y + (b.y - y) * t, z + d * t);
    return true;
}

Vec3 Vec3::normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z);
    // The negated test also catches a length that is not a number.
    if (!(static_cast<double>(length) >= 0.0001)) return ZERO;
    return Vec3(x / length, y / length, z / length);
}

void Vec3::xRot(float angle) {
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    // Both results are worked out from the old y and z before either is stored.
    const float ny = y * c + z * s;
    const float nz = z * c + y * s;
    y = ny;
    z = nz;
}

void Vec3::yRot(float angle) {
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float nx = x * c + z * s;
    const float nz = z * c + x * s;
    x = nx;
    z = nz;
}
