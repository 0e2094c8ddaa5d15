/*
 * Places one shared volume per caster and appends it to two growing lists, corners and indices.
 * The indices name corners by their position in the first list, so both must grow and be cleared
 * together. The facing flags are scratch space that each add overwrites.
 */
#include "client/renderer/ShadowVolumeStream.h"

#include <algorithm>
#include <cstddef>

#include "client/renderer/SkyMaths.h"

// facing takes its size from triangles, which must therefore stay declared before it.
ShadowVolumeStream::ShadowVolumeStream()
    : volume(SkyMaths::shadowVolumeVertices()), triangles(SkyMaths::shadowVolumeTriangles()),
      facing(triangles.size() / 3) {
    if (volume.empty()) return;
    low = high = volume[0];
    for (const Vec3& v : volume) {
        low = Vec3(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z));
        high = Vec3(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z));
    }
}

// Expects a radius that is not negative; a negative one would swap the low and high corners.
void ShadowVolumeStream::boxOf(const Vec3& position, float radius, float box[6]) const {
    box[0] = position.x + low.x * radius;
    box[1] = position.y + low.y * radius;
    box[2] = position.z + low.z * radius;
    box[3] = position.x + high.x * radius;
    box[4] = position.y + high.y * radius;
    box[5] = position.z + high.z * radius;
}

void ShadowVolumeStream::add(const Vec3& position, float radius, const Vec3& eye) {
    const std::size_t first = points.size();
    // Three floats make a corner: with 24 floats already stored, base is 8 and the new volume's
    // corner 2 gets index 10.
    const unsigned base = static_cast<unsigned>(first / 3);
    // Filled in place: a frame's casters are added every frame, and the
    // lists keep their room between frames.
    points.resize(first + 3 * volume.size());
    // Taken after the resize, which may move the storage.
    float* placed = points.data() + first;
    for (const Vec3& v : volume) {
        *placed++ = position.x + v.x * radius;
        *placed++ = position.y + v.y * radius;
        *placed++ = position.z + v.z * radius;
    }
    const float* corners = points.data() + first;
    const std::size_t count = triangles.size() / 3;
    std::size_t turnedAway = 0;
    for (std::size_t t = 0; t < count; ++t) {
        const float* a = corners + 3 * static_cast<std::size_t>(triangles[3 * t]);
        const float* b = corners + 3 * static_cast<std::size_t>(triangles[3 * t + 1]);
        const float* c = corners + 3 * static_cast<std::size_t>(triangles[3 * t + 2]);
        const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
        const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
        const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // The cross product points to the side from which a, b, c wind counter-clockwise. For
        // (0,0,0), (1,0,0), (0,1,0) it is (0,0,1): an eye at z = 5 gives 5 and flag 1, at z = -5
        // flag 0. An eye exactly in the plane counts as turned away.
        facing[t] = nx * (eye.x - a[0]) + ny * (eye.y - a[1]) + nz * (eye.z - a[2]) > 0.0f ? 1 : 0;
        turnedAway += facing[t] == 0 ? 1 : 0;
    }
    // Turned-away triangles first, then the turned-towards ones, each group
    // in the volume's order.
    const std::size_t firstIndex = indices.size();
    indices.resize(firstIndex + 3 * count);
    unsigned* away = indices.data() + firstIndex;
    // The count from the first pass splits the room exactly: with 3 triangles turned away, the
    // second group starts 9 indices in.
    unsigned* towards = away + 3 * turnedAway;
    for (std::size_t t = 0; t < count; ++t) {
        // A reference to the pointer, so that writing advances the chosen group's own cursor.
        unsigned*& to = facing[t] == 0 ? away : towards;
        for (int k = 0; k < 3; ++k) *to++ = base + triangles[3 * t + k];
    }
}
