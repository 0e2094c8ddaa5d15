#pragma once
// Stand-in until the foundation lands.
class Vec3 {
public:
    Vec3() {}
    Vec3(float nx, float ny, float nz) : x(nx == 0 ? 0.0f : nx), y(ny == 0 ? 0.0f : ny), z(nz == 0 ? 0.0f : nz) {}
    float distanceToSqr(const Vec3& b) const {
        float dx = b.x - x, dy = b.y - y, dz = b.z - z;
        return dx * dx + dy * dy + dz * dz;
    }
    bool clipX(const Vec3& b, float xt, Vec3& out) const {
        float d = b.x - x;
        if ((double)(d * d) < 1e-7) return false;
        float t = (xt - x) / d;
        if (t < 0 || t > 1) return false;
        out = Vec3(x + d * t, y + (b.y - y) * t, z + (b.z - z) * t);
        return true;
    }
    bool clipY(const Vec3& b, float yt, Vec3& out) const {
        float d = b.y - y;
        if ((double)(d * d) < 1e-7) return false;
        float t = (yt - y) / d;
        if (t < 0 || t > 1) return false;
        out = Vec3(x + (b.x - x) * t, y + d * t, z + (b.z - z) * t);
        return true;
    }
    bool clipZ(const Vec3& b, float zt, Vec3& out) const {
        float d = b.z - z;
        if ((double)(d * d) < 1e-7) return false;
        float t = (zt - z) / d;
        if (t < 0 || t > 1) return false;
        out = Vec3(x + (b.x - x) * t, y + (b.y - y) * t, z + d * t);
        return true;
    }
    float x, y, z;
};
