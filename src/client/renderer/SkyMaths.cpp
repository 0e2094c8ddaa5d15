/*
 * Works out the sky's angles, colours and vertex lists from plain numbers, with no GL call and no
 * state kept between calls. SkyRenderer turns the lists into meshes and asks the two stale tests
 * whether a mesh it keeps must be built again. Vertices and indices come from separate methods
 * that must agree on the order of the corners, for the shadow volume as for the overlay.
 */
#include "client/renderer/SkyMaths.h"

#include <cmath>

#include "math/Random.h"

namespace {
constexpr float TWO_PI = 6.2832f;
constexpr float PI = 3.1416f;
} // namespace

float SkyMaths::discAngle(float sunAngle, bool sun) {
    const float turn = sunAngle / TWO_PI;
    // A sun angle of 1.5708 is a quarter turn: 90 for the sun and 270 for the moon, so the two
    // stand opposite each other.
    return std::fmod(360.0f * turn + (sun ? 0.0f : 180.0f), 360.0f);
}

bool SkyMaths::discVisible(float angle) {
    return angle <= 105.0f || angle >= 255.0f;
}

SkyMaths::UV SkyMaths::moonPhaseUV(int phase) {
    // Phases are never negative in a level; a negative one still lands on
    // the sheet.
    const int p = phase < 0 ? -phase : phase;
    // Phase 5 is column 1, row 1, so u runs from 0.25 to 0.5 and v from 0.5 to 1. Phase 8 wraps
    // round to the first cell.
    const int column = p % 4;
    const int row = (p / 4) % 2;
    UV uv;
    uv.u0 = static_cast<float>(column) * 0.25f;
    uv.u1 = static_cast<float>(column + 1) * 0.25f;
    uv.v0 = static_cast<float>(row) * 0.5f;
    uv.v1 = static_cast<float>(row + 1) * 0.5f;
    return uv;
}

std::vector<Vec3> SkyMaths::starCorners() {
    std::vector<Vec3> corners;
    corners.reserve(STAR_ATTEMPTS * 4);
    Random random(STAR_SEED);
    for (int attempt = 0; attempt < STAR_ATTEMPTS; attempt++) {
        float x = random.nextFloat() * 2.0f - 1.0f;
        float y = random.nextFloat() * 2.0f - 1.0f;
        float z = random.nextFloat() * 2.0f - 1.0f;
        // Four numbers are drawn before the point is tested, and the roll only for a point that is
        // kept. The seed is fixed, so moving or adding a draw changes the whole star field.
        const float size = 0.15f + random.nextFloat() * 0.1f;
        float lengthSqr = x * x + y * y + z * z;
        // Keeping only points inside the unit ball spreads the directions evenly, where a cube's
        // corners would crowd them. Points within 0.1 of the centre go too, before the division by
        // the length.
        if (!(lengthSqr < 1.0f && lengthSqr > 0.01f)) continue;
        const float inv = 1.0f / std::sqrt(lengthSqr);
        x *= inv;
        y *= inv;
        z *= inv;
        const float cx = x * 100.0f, cy = y * 100.0f, cz = z * 100.0f;
        const float yaw = std::atan2(x, z);
        const float yawSin = std::sin(yaw), yawCos = std::cos(yaw);
        const float pitch = std::atan2(std::sqrt(x * x + z * z), y);
        const float pitchSin = std::sin(pitch), pitchCos = std::cos(pitch);
        const float roll = random.nextFloat() * PI;
        const float rollSin = std::sin(roll * 2.0f), rollCos = std::cos(roll * 2.0f);
        for (int i = 0; i < 4; i++) {
            const float u = static_cast<float>((i & 2) - 1) * size;
            const float v = static_cast<float>(((i + 1) & 2) - 1) * size;
            const float u2 = u * rollCos - v * rollSin;
            const float v2 = v * rollCos + u * rollSin;
            const float oy = u2 * pitchSin;
            const float w = -u2 * pitchCos;
            const float ox = w * yawSin - v2 * yawCos;
            const float oz = w * yawCos + v2 * yawSin;
            corners.emplace_back(cx + ox, cy + oy, cz + oz);
        }
    }
    return corners;
}

std::vector<Vec3> SkyMaths::domeFan() {
    std::vector<Vec3> fan;
    fan.reserve(DOME_VERTICES);
    fan.emplace_back(0.0f, 128.0f, 0.0f);
    for (int i = 0; i <= 10; i++) {
        // Eleven rim points make ten slices: the last returns to the first one's place, within
        // rounding, to close the fan.
        const float theta = TWO_PI * static_cast<float>(i) / 10.0f;
        fan.emplace_back(2000.0f * std::cos(theta), 128.0f, -2000.0f * std::sin(theta));
    }
    return fan;
}

SkyMaths::CloudPlacement SkyMaths::cloudPlacement(int tickCounter, float partialTick, float x, float y,
                                                  float z, float cloudHeight) {
    CloudPlacement c;
    const float cx = ((static_cast<float>(tickCounter) + partialTick) * 0.03f + x) * 0.0625f;
    const float cz = z * 0.0625f;
    float wholeX = 0.0f, wholeZ = 0.0f;
    // modf cuts towards zero and gives the fraction its input's sign: 2.5 is cell 2 and 0.5, -2.5
    // is cell -2 and -0.5. Cell plus fraction is the position either way, which renderClouds
    // relies on when it shifts the mesh.
    c.fracX = std::modf(cx, &wholeX);
    c.fracZ = std::modf(cz, &wholeZ);
    c.cellX = static_cast<int>(wholeX);
    c.cellZ = static_cast<int>(wholeZ);
    c.height = cloudHeight - y + 0.33f;
    // The root of 262140 is just under 512, the 32 cells of 16 blocks that renderClouds lays on
    // each side.
    c.fogEnd = std::sqrt(c.height * c.height + 262140.0f);
    return c;
}

bool SkyMaths::cloudMeshStale(bool sameCell, bool meshValid, const Color4& colour, const Color4& remembered) {
    const float change = std::fabs(colour.r - remembered.r) + std::fabs(colour.g - remembered.g) +
                         std::fabs(colour.b - remembered.b);
    return !(sameCell && meshValid && change <= 0.06f);
}

Color4 SkyMaths::shadowColour(const Color4& sky, const Color4& sunrise) {
    const float a = sunrise.a;
    auto channel = [a](float s, float r) { return ((r * a + (s * 0.5f + 0.4f) * (1.0f - a)) * 0.8f) * 0.25f; };
    Color4 c(channel(sky.r, sunrise.r), channel(sky.g, sunrise.g), channel(sky.b, sunrise.b), 1.0f);
    c.clamp();
    // Alpha follows the clamped channels, so it comes last. A white sky without sunrise gives 0.9
    // * 0.2 = 0.18 a channel and an alpha of about 0.316.
    c.a = (c.r + c.g + c.b) * 0.33333f * 1.2f + 0.1f;
    return c;
}

bool SkyMaths::shadowOverlayStale(bool hasMesh, const Color4& colour, const Color4& remembered) {
    const float change = std::fabs(colour.r - remembered.r) + std::fabs(colour.g - remembered.g) +
                         std::fabs(colour.b - remembered.b);
    // The remembered colour is the one the mesh was built with, not last frame's, so small changes
    // add up until they pass 0.05.
    return !hasMesh || change > 0.05f;
}

std::vector<Vec3> SkyMaths::shadowVolumeVertices() {
    std::vector<Vec3> v;
    v.reserve(SHADOW_VOLUME_VERTICES);
    for (int i = 0; i <= 13; i++) {
        // The last pair closes the rings on the first exactly.
        const float theta = TWO_PI * static_cast<float>(i % 13) / 13.0f;
        const float c = std::cos(theta), s = std::sin(theta);
        // Even indices are the narrow lower ring, odd ones the wide upper ring, for a caster of
        // radius 1.
        v.emplace_back(0.25f * c, -3.0f, -0.25f * s);
        v.emplace_back(0.75f * c, 0.001f, -0.75f * s);
    }
    return v;
}

std::vector<unsigned> SkyMaths::shadowVolumeTriangles() {
    const std::vector<Vec3> v = shadowVolumeVertices();
    auto same = [&](unsigned a, unsigned b) { return v[a].x == v[b].x && v[a].y == v[b].y && v[a].z == v[b].z; };
    std::vector<unsigned> t;
    for (unsigned n = 2; n < SHADOW_VOLUME_VERTICES; n += 2) {
        // A side's two triangles, the bottom cap's and the top cap's.
        const unsigned quad[4][3] = {{n - 2, n - 1, n}, {n - 1, n + 1, n}, {n, 0, n - 2}, {1, n + 1, n - 1}};
        for (const unsigned* tri : quad) {
            // The caps' fans start and end on a triangle with a corner
            // twice: it covers no pixel, yet the GL would set it up.
            if (same(tri[0], tri[1]) || same(tri[1], tri[2]) || same(tri[0], tri[2])) continue;
            t.insert(t.end(), tri, tri + 3);
        }
    }
    return t;
}

std::vector<Vec3> SkyMaths::shadowOverlayVertices() {
    std::vector<Vec3> v;
    for (float y : {2.5f, -1.0f}) {
        v.emplace_back(-50.0f, y, -50.0f);
        v.emplace_back(50.0f, y, -50.0f);
        v.emplace_back(50.0f, y, 50.0f);
        v.emplace_back(-50.0f, y, 50.0f);
    }
    return v;
}

std::vector<unsigned> SkyMaths::shadowOverlayWallTriangles() {
    std::vector<unsigned> t;
    for (unsigned i = 0; i < 3; i++) t.insert(t.end(), {i, i + 4, i + 1, i + 4, i + 5, i + 1});
    // The fourth wall goes back to corners 0 and 4, where the loop's sums would run on to 4 and 8.
    // The floor is added by _buildShadowOverlay.
    t.insert(t.end(), {3, 7, 0, 7, 4, 0});
    return t;
}
