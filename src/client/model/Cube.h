#pragma once

#include <string>

#include "client/model/PolygonQuad.h"
#include "client/model/VertexPT.h"

class ModelPart;
class Tesselator;

// One textured box of a model part. Its texture is a (2d + 2w) × (d + h)
// texel region from the part's texel origin: the top and bottom in a strip
// d texels high, then the four sides h texels high.
class Cube {
public:
    static constexpr int FACE_COUNT = 6;
    static constexpr int CORNER_COUNT = 8;
    // Faces in drawing order.
    enum Face { EAST = 0, WEST = 1, TOP = 2, BOTTOM = 3, FRONT = 4, BACK = 5 };

    // The part supplies mirroring and the texture size. grow inflates the
    // box on every side without touching its texture rectangles.
    Cube(const ModelPart* part, int texU, int texV, float x0, float y0, float z0, int w, int h, int d, float grow);

    // The six faces, positions times scale, into an open batch.
    void compile(Tesselator& t, float scale) const;
    void setId(const std::string& name) { id = name; }

    const PolygonQuad& face(int i) const { return faces[i]; }
    const VertexPT& corner(int i) const { return corners[i]; }
    const std::string& getId() const { return id; }

    // The box as given, before inflation and mirroring.
    const float x0, y0, z0;
    const float x1, y1, z1;

private:
    VertexPT corners[CORNER_COUNT];
    PolygonQuad faces[FACE_COUNT];
    std::string id;
};
