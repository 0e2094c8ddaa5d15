#pragma once

#include "client/model/VertexPT.h"

class Tesselator;

// One face of a model box: four corners in drawing order. The normal is
// always worked out from the corners, never stored.
class PolygonQuad {
public:
    PolygonQuad() = default;
    // The corners as they are.
    PolygonQuad(const VertexPT* a, const VertexPT* b, const VertexPT* c, const VertexPT* d);
    // The corners with the texture rectangle (u0, v0)-(u1, v1): corner 0
    // takes (u1, v0), 1 (u0, v0), 2 (u0, v1), 3 (u1, v1).
    PolygonQuad(const VertexPT* a, const VertexPT* b, const VertexPT* c, const VertexPT* d, float u0, float v0, float u1,
                float v1);
    // The same rectangle in texels of a texW × texH texture.
    PolygonQuad(const VertexPT* a, const VertexPT* b, const VertexPT* c, const VertexPT* d, int u0, int v0, int u1, int v1,
                int texW, int texH);

    // Reverses the corner order, each corner keeping its texture coordinate,
    // so that a box mirrored in x still faces outwards.
    void mirror();
    void flipNormal() { flipped = true; }
    // The unit normal (c0 − c1) × (c0 − c3), or zero for a degenerate face.
    Vec3 normal() const;
    // The normal and four vertices, positions times scale. The int is unused.
    void render(Tesselator& t, float scale, int unused = 0) const;

    const VertexPT& corner(int i) const { return vertices[i]; }
    bool isNormalFlipped() const { return flipped; }

private:
    VertexPT vertices[4];
    bool flipped = false;
};
