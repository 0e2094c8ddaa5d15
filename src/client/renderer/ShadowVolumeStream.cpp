#include "client/renderer/ShadowVolumeStream.h"

#include <cstddef>

#include "client/renderer/SkyMaths.h"

ShadowVolumeStream::ShadowVolumeStream()
    : volume(SkyMaths::shadowVolumeVertices()), triangles(SkyMaths::shadowVolumeTriangles()),
      facing(triangles.size() / 3) {}

void ShadowVolumeStream::add(const Vec3& position, float radius, const Vec3& eye) {
    const std::size_t first = points.size();
    const unsigned base = static_cast<unsigned>(first / 3);
    for (const Vec3& v : volume) {
        points.push_back(position.x + v.x * radius);
        points.push_back(position.y + v.y * radius);
        points.push_back(position.z + v.z * radius);
    }
    auto placed = [&](unsigned i) {
        const float* p = &points[first + 3 * static_cast<std::size_t>(i)];
        return Vec3(p[0], p[1], p[2]);
    };
    const std::size_t count = triangles.size() / 3;
    for (std::size_t t = 0; t < count; ++t) {
        const Vec3 a = placed(triangles[3 * t]);
        const Vec3 b = placed(triangles[3 * t + 1]);
        const Vec3 c = placed(triangles[3 * t + 2]);
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        facing[t] = nx * (eye.x - a.x) + ny * (eye.y - a.y) + nz * (eye.z - a.z) > 0.0f ? 1 : 0;
    }
    for (char wanted : {0, 1}) {
        for (std::size_t t = 0; t < count; ++t) {
            if (facing[t] != wanted) continue;
            for (int k = 0; k < 3; ++k) indices.push_back(base + triangles[3 * t + k]);
        }
    }
}
