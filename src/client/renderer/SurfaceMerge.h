#pragma once

#include <cstdint>
#include <vector>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/UninitialisedAllocator.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"

// A sea or a pond is thousands of still water tops side by side: flat unit
// squares at one height, in the same light, each showing the whole still
// picture. Those built one after the other in one plane are joined into
// rectangles of up to MOST cells a side, whose texture coordinates count
// cells from FIRST_CELL (the blended layer's program repeats the picture
// once a cell there, reading the very texels each cell read). Faces of one
// plane never cover one another, so their order among themselves changes no
// pixel; every other face keeps its place. A rectangle's edge keeps a corner
// at every cell along it, but where it meets another rectangle's edge end to
// end, so that every face beside it meets it corner to corner as it met the
// cells (a corner in the middle of another face's edge would let pixels
// along it fall between the two); it is drawn as a fan of triangles from its
// centre, two to a quad, and only where that takes at most half the cells'
// quads. The cells a rectangle stands for are kept after the rest of the
// mesh, so that a frame can draw those instead wherever the GL would cut the
// larger face. GL-free.
class SurfaceMerge {
public:
    using Bytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

    static constexpr int MOST = 8;
    // A texture coordinate u at or past this marks a joined face: its
    // fraction is the place within a cell.
    static constexpr float FIRST_CELL = 2.0f;
    // Runs of cells farther apart than this are left as they are.
    static constexpr int REACH = 64;

    // A joined face (its quads in the mesh) and the quads of the cells it
    // stands for, kept after the mesh's own faces.
    struct Joined {
        unsigned quad = 0;
        unsigned quads = 0;
        unsigned cellsFirst = 0;
        unsigned cellsCount = 0;
    };

    // Joins the still tops among the quads (vertices of the layout, whole
    // quads with the position first) showing the picture still; false, and
    // nothing changed, when no two join or the quads would outgrow 16-bit
    // indices. Otherwise the mesh's vertices (its own faces, then the cells
    // of the joined ones) are in vertices(), ownQuads() of them its own.
    bool merge(const uint8_t* vertices, int vertexCount, const MeshBuffer::VertexFormat& format,
               const TextureUVCoordinateSet& still);

    const Bytes& vertices() const { return out; }
    int vertexCount() const { return static_cast<int>(out.size() / stride); }
    unsigned ownQuads() const { return own; }
    const std::vector<Joined>& joined() const { return joins; }

    // The tesselator's six indices a quad (16 bits) for the first quads.
    static const uint16_t* quadIndices(unsigned quads);

private:
    struct Cell {
        int x = 0, z = 0;
        unsigned quad = 0;
    };
    // A rectangle of a run's cells, in cells from the run's first corner.
    struct Rect {
        int x = 0, z = 0, w = 0, h = 0;
    };
    // Whether quad q is a still top; its cell and what joins it (height and
    // colour bits) when it is.
    bool stillTop(const uint8_t* quad, Cell& cell, uint64_t& key) const;
    // Writes the run's cells as rectangles into out and their cells into
    // the tail.
    void joinRun(const uint8_t* vertices, const std::vector<Cell>& run);
    void copyQuad(const uint8_t* vertices, unsigned quad, Bytes& to) const;
    // Whether the edge of rectangle r towards (dx, dz) meets one other
    // rectangle's edge end to end.
    bool meetsEndToEnd(int r, int dx, int dz, int w, int h) const;
    // The rectangle's corners along its edges in turn, a corner at every
    // cell where an edge does not meet another end to end, into points.
    void outline(int r, int w, int h);
    // Writes rectangle r as quads (a fan from its centre) at height y, the
    // other fields as the template vertex; the number of quads.
    unsigned writeFace(int r, int originX, int originZ, float y, const uint8_t* vertex);
    const MeshBuffer::VertexFormat* layout = nullptr;
    TextureUVCoordinateSet picture;
    size_t stride = 0;
    Bytes out;
    Bytes tail;
    unsigned own = 0;
    unsigned tailQuads = 0;
    std::vector<Joined> joins;
    std::vector<Cell> run;
    std::vector<Rect> rects;
    std::vector<int> owner; // the rectangle of each cell of the run's box, or -1
    std::vector<int> points; // outline corners as x, z pairs in cells
};
