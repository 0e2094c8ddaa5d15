/*
 * Holds the four corners of a box face and sends them to the tesselator with one normal. The
 * corner order decides which way the face looks, since the normal is worked out from it at each
 * render.
 */
#include "client/model/PolygonQuad.h"

#include <cmath>
#include <utility>

#include "client/renderer/Tesselator.h"

namespace {

// -0 becomes +0 so that an axis-aligned face gives the same bytes whichever
// way its corners run.
float positiveZero(float f) {
    return f == 0.0f ? 0.0f : f;
}

} // namespace

PolygonQuad::PolygonQuad(const VertexPT* a, const VertexPT* b, const VertexPT* c, const VertexPT* d)
    : vertices{*a, *b, *c, *d} {}

PolygonQuad::PolygonQuad(const VertexPT* a, const VertexPT* b, const VertexPT* c, const VertexPT* d, float u0, float v0,
                         float u1, float v1)
    : vertices{VertexPT(*a, u1, v0), VertexPT(*b, u0, v0), VertexPT(*c, u0, v1), VertexPT(*d, u1, v1)} {}

// Texels become fractions of the texture: u0 = 16 on a texture 64 wide gives 0.25. Neither texW
// nor texH may be zero.
PolygonQuad::PolygonQuad(const VertexPT* a, const VertexPT* b, const VertexPT* c, const VertexPT* d, int u0, int v0,
                         int u1, int v1, int texW, int texH)
    : PolygonQuad(a, b, c, d, static_cast<float>(u0) / static_cast<float>(texW),
                  static_cast<float>(v0) / static_cast<float>(texH), static_cast<float>(u1) / static_cast<float>(texW),
                  static_cast<float>(v1) / static_cast<float>(texH)) {}

void PolygonQuad::mirror() {
    // The order a, b, c, d becomes d, c, b, a, which turns the computed normal round.
    std::swap(vertices[0], vertices[3]);
    std::swap(vertices[1], vertices[2]);
}

Vec3 PolygonQuad::normal() const {
    const Vec3& p0 = vertices[0].pos;
    const Vec3& p1 = vertices[1].pos;
    const Vec3& p3 = vertices[3].pos;
    // Two edges leave corner 0. With corners 0, 1 and 3 at (1,1,0), (0,1,0) and (1,0,0) they are
    // (1,0,0) and (0,1,0), and the normal is (0,0,1).
    const float ax = p0.x - p1.x, ay = p0.y - p1.y, az = p0.z - p1.z;
    const float bx = p0.x - p3.x, by = p0.y - p3.y, bz = p0.z - p3.z;
    const float nx = positiveZero(ay * bz - az * by);
    const float ny = positiveZero(az * bx - ax * bz);
    const float nz = positiveZero(ax * by - ay * bx);
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Corners that coincide give a cross product of length zero, and dividing by it would yield
    // NaN.
    if (length < 0.0001f) return Vec3(0.0f, 0.0f, 0.0f);
    return Vec3(nx / length, ny / length, nz / length);
}

void PolygonQuad::render(Tesselator& t, float scale, int) const {
    t.normal(normal());
    for (const VertexPT& v : vertices) t.vertexUV(v.pos.x * scale, v.pos.y * scale, v.pos.z * scale, v.u, v.v);
}
