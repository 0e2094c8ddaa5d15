/*
 * Works out a box's eight corners and six textured faces once, on construction, so that compiling
 * only has to hand the faces to the tesselator.
 */
#include "client/model/Cube.h"

#include <utility>

#include "client/model/ModelPart.h"

Cube::Cube(const ModelPart* part, int texU, int texV, float x0, float y0, float z0, int w, int h, int d, float grow)
    : x0(x0), y0(y0), z0(z0), x1(x0 + w), y1(y0 + h), z1(z0 + d) {
    // Only the corners grow; x0 to z1 and the texture cells keep the plain size.
    float lx = x0 - grow, ly = y0 - grow, lz = z0 - grow;
    float hx = x1 + grow, hy = y1 + grow, hz = z1 + grow;
    // Swapping the x sides turns the faces' corner order around, and the mirror pass at the end
    // belongs with this swap.
    if (part->mirror) std::swap(lx, hx);

    corners[0] = VertexPT(lx, ly, lz, 0, 0);
    corners[1] = VertexPT(hx, ly, lz, 0, 0);
    corners[2] = VertexPT(hx, hy, lz, 0, 0);
    corners[3] = VertexPT(lx, hy, lz, 0, 0);
    corners[4] = VertexPT(lx, ly, hz, 0, 0);
    corners[5] = VertexPT(hx, ly, hz, 0, 0);
    corners[6] = VertexPT(hx, hy, hz, 0, 0);
    corners[7] = VertexPT(lx, hy, hz, 0, 0);

    const VertexPT* c = corners;
    const int u = texU, v = texV;
    const int W = static_cast<int>(part->texWidth), H = static_cast<int>(part->texHeight);
    // For an 8 x 8 x 8 box at 0, 0 the sides lie at v 8 to 16: west from u 0, front from 8, east
    // from 16, back from 24. Top and bottom sit above, from u 8 and 16.
    faces[EAST] = PolygonQuad(&c[5], &c[1], &c[2], &c[6], u + d + w, v + d, u + d + w + d, v + d + h, W, H);
    faces[WEST] = PolygonQuad(&c[0], &c[4], &c[7], &c[3], u, v + d, u + d, v + d + h, W, H);
    faces[TOP] = PolygonQuad(&c[5], &c[4], &c[0], &c[1], u + d, v, u + d + w, v + d, W, H);
    // The bottom runs v backwards, from the strip's lower edge up.
    faces[BOTTOM] = PolygonQuad(&c[2], &c[3], &c[7], &c[6], u + d + w, v + d, u + d + w + w, v, W, H);
    faces[FRONT] = PolygonQuad(&c[1], &c[0], &c[3], &c[2], u + d, v + d, u + d + w, v + d + h, W, H);
    faces[BACK] = PolygonQuad(&c[4], &c[5], &c[6], &c[7], u + d + w + d, v + d, u + d + w + d + w, v + d + h, W, H);

    if (part->mirror) {
        for (PolygonQuad& f : faces) f.mirror();
    }
}

void Cube::compile(Tesselator& t, float scale) const {
    for (const PolygonQuad& f : faces) f.render(t, scale);
}
