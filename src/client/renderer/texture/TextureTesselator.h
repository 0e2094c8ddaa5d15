#pragma once

#include <functional>

#include "client/renderer/MeshBuffer.h"

#include "math/Vec3.h"
#include "platform/ImageData.h"
#include "util/Color4.h"

// Turns a rectangle of an image's pixels into a solid voxel body: one unit
// cube per pixel of alpha 10 or more, of which only the faces between solid
// and transparent pixels are made (the extruded item in the hand, the 3-D
// clouds). Pixel columns run along x, rows along z, the body stands between
// y = 0 and y = 1. The region may run over the image's border: pixels are
// looked up modulo the image size.
class Tesselator;

class TextureTesselator {
public:
    // One face: four corners in emission order (to be closed as a quad,
    // reversed or not), and its shading: a colour when lit, else its normal
    // and the texture coordinate of its pixel's centre.
    struct Face {
        Vec3 normal;
        Vec3 corners[4];
        bool reversed;
        Color4 colour;
        float u, v;
        // The texture coordinate across the row at each corner: u at every
        // corner of a face of one pixel; from the run's first pixel's left
        // edge to its last one's right edge on a face over a run of pixels.
        float cornerU[4];
    };

    // x1 and y1 are the last column and row, both ends inclusive; the image
    // is not owned.
    TextureTesselator(TextureData* image, int x0, int y0, int x1, int y1, Vec3 light, Color4 base, Color4 tint);

    // Hands every face to visit: tops and bottoms, then the sides across x,
    // then across z. An image without pixels has none. With row runs (unlit
    // bodies only) the top and the bottom of each run of solid pixels along
    // a row are one face each, whose texture coordinate runs across the
    // pixels: with nearest sampling the same texels over the same area, in
    // far fewer faces.
    void forEachFace(const std::function<void(const Face&)>& visit);
    void setRowRuns(bool value) { rowRuns = value; }

    // Opens a triangle batch on tesselator and writes every face into it:
    // position and colour when lit, else position, normal and texture
    // coordinate. The batch stays open. With sameIndexPattern a reversed
    // face lists its corners backwards instead of its indices: the same
    // triangles, and every quad indexed alike, so the quads can be reordered.
    void writeTo(Tesselator& tesselator, bool sameIndexPattern = false);
    // The body as a mesh of Tesselator::instance; empty for no faces.
    MeshBuffer tesselate();

    bool isLit() const { return lit; }

    static constexpr int SOLID_ALPHA = 10;

private:
    const unsigned char* pixelAt(int x, int y) const;
    bool solid(int x, int y) const;
    // The tops and bottoms of the runs of solid pixels along each row.
    void emitRowRuns(const std::function<void(const Face&)>& visit);
    // The face's shading from the pixel at (sx, sy); (tx, ty) is the texel
    // the unlit face samples.
    void shade(Face& face, int sx, int sy, int tx, int ty) const;

    int x0, y0, x1, y1;
    Vec3 light;
    Color4 base, tint;
    TextureData* image;
    bool lit = false;
    bool rowRuns = false;
};
