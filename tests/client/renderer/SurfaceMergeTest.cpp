#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "client/renderer/QuadIndexBuffer.h"
#include "client/renderer/SurfaceMerge.h"

namespace {

using Format = MeshBuffer::VertexFormat;

Format layout() {
    Format f;
    f.enableField(Format::POSITION);
    f.enableField(Format::UV);
    f.enableField(Format::COLOR);
    return f;
}

// The still picture's rectangle, inset as the atlas gives it, and another
// tile's.
const TextureUVCoordinateSet STILL(0.0626f, 0.1251f, 0.1249f, 0.1874f, 256, 256);
const TextureUVCoordinateSet OTHER(0.5001f, 0.5001f, 0.5624f, 0.5624f, 256, 256);
constexpr uint32_t DAY = 0xffffffffu;
constexpr uint32_t SHADE = 0xff808080u;

struct Vertex {
    float x, y, z, u, v;
    uint32_t colour;
};

class Mesh {
public:
    void quad(const Vertex (&corners)[4]) {
        for (const Vertex& c : corners) {
            uint8_t v[24];
            const float p[5] = {c.x, c.y, c.z, c.u, c.v};
            std::memcpy(v, p, sizeof p);
            std::memcpy(v + 20, &c.colour, 4);
            bytes.insert(bytes.end(), v, v + 24);
        }
    }
    // Still water's top over the cell at (x, z), its surface at y.
    void top(int x, int z, float y = 0.8879f, uint32_t colour = DAY, const TextureUVCoordinateSet& uv = STILL) {
        const float fx = static_cast<float>(x), fz = static_cast<float>(z);
        quad({{fx, y, fz, uv.u0, uv.v0, colour},
              {fx, y, fz + 1, uv.u0, uv.v1, colour},
              {fx + 1, y, fz + 1, uv.u1, uv.v1, colour},
              {fx + 1, y, fz, uv.u1, uv.v0, colour}});
    }
    // A top with its first corner lowered, as beside a shore.
    void slopedTop(int x, int z) {
        const float fx = static_cast<float>(x), fz = static_cast<float>(z);
        quad({{fx, 0.5f, fz, STILL.u0, STILL.v0, DAY},
              {fx, 0.8879f, fz + 1, STILL.u0, STILL.v1, DAY},
              {fx + 1, 0.8879f, fz + 1, STILL.u1, STILL.v1, DAY},
              {fx + 1, 0.8879f, fz, STILL.u1, STILL.v0, DAY}});
    }
    // A flowing top: the picture turned.
    void flowingTop(int x, int z) {
        const float fx = static_cast<float>(x), fz = static_cast<float>(z);
        quad({{fx, 0.8879f, fz, STILL.u0 + 0.01f, STILL.v0, DAY},
              {fx, 0.8879f, fz + 1, STILL.u0, STILL.v1, DAY},
              {fx + 1, 0.8879f, fz + 1, STILL.u1, STILL.v1, DAY},
              {fx + 1, 0.8879f, fz, STILL.u1, STILL.v0, DAY}});
    }
    // A side face at the cell's north edge.
    void side(int x, int z) {
        const float fx = static_cast<float>(x), fz = static_cast<float>(z) + 0.001f;
        quad({{fx, 0.8879f, fz, STILL.u0, STILL.v0, SHADE},
              {fx + 1, 0.8879f, fz, STILL.u1, STILL.v0, SHADE},
              {fx + 1, 0.0f, fz, STILL.u1, STILL.v1, SHADE},
              {fx, 0.0f, fz, STILL.u0, STILL.v1, SHADE}});
    }
    int vertexCount() const { return static_cast<int>(bytes.size() / 24); }
    const uint8_t* quadAt(unsigned q) const { return bytes.data() + q * 96; }

    std::vector<uint8_t> bytes;
};

Vertex vertexAt(const uint8_t* bytes, unsigned quad, int corner) {
    Vertex v;
    float p[5];
    std::memcpy(p, bytes + (quad * 4 + static_cast<unsigned>(corner)) * 24, sizeof p);
    std::memcpy(&v.colour, bytes + (quad * 4 + static_cast<unsigned>(corner)) * 24 + 20, 4);
    v = {p[0], p[1], p[2], p[3], p[4], v.colour};
    return v;
}

// A joined face as the test expects it: its first cell, its size, the
// corners along its outline, the cells of the input it stands for.
struct Face {
    int x, z, w, h;
    size_t outline;
    std::vector<unsigned> cells;
};

// The cells of a block, in the order they were built.
std::vector<unsigned> block(unsigned first, int w, int h) {
    std::vector<unsigned> cells;
    for (int i = 0; i < w * h; ++i) cells.push_back(first + static_cast<unsigned>(i));
    return cells;
}

// Twice the signed area of a triangle's ground plan.
float area2(const Vertex& a, const Vertex& b, const Vertex& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

TEST(SurfaceMergeTest, StillTopsSideBySideInOnePlaneAndLightJoinAndNothingElseDoes) {
    struct Case {
        std::string name;
        Mesh mesh;
        bool joins;
        // Per own face in order: a joined face, or the input quad kept.
        std::vector<Face> faces;
    };
    auto kept = [](unsigned q) { return Face{0, 0, 0, 0, 0, {q}}; };
    auto tops = [](Mesh& m, int x0, int z0, int w, int h) {
        for (int z = z0; z < z0 + h; ++z)
            for (int x = x0; x < x0 + w; ++x) m.top(x, z);
    };
    std::vector<Case> cases;
    {
        // Where two faces meet end to end their edge keeps its ends only.
        Case c{"a section's open sea: four faces of 8 x 8", {}, true, {}};
        tops(c.mesh, 0, 0, 16, 16);
        for (int bz = 0; bz < 16; bz += 8) {
            for (int bx = 0; bx < 16; bx += 8) {
                Face f{bx, bz, 8, 8, 18, {}};
                for (int z = bz; z < bz + 8; ++z)
                    for (int x = bx; x < bx + 8; ++x) f.cells.push_back(static_cast<unsigned>(z * 16 + x));
                c.faces.push_back(f);
            }
        }
        cases.push_back(c);
    }
    {
        Case c{"a pond of 8 x 8: a corner at every cell of its outline", {}, true, {{4, 2, 8, 8, 32, block(0, 8, 8)}}};
        tops(c.mesh, 4, 2, 8, 8);
        cases.push_back(c);
    }
    {
        Case c{"4 x 4 and a cell below: the edge towards the cell keeps every corner", {}, true,
               {{0, 0, 4, 4, 16, block(0, 4, 4)}, kept(16)}};
        tops(c.mesh, 0, 0, 4, 4);
        c.mesh.top(0, 4);
        cases.push_back(c);
    }
    {
        Case c{"a row of ten: too thin to pay", {}, false, {}};
        tops(c.mesh, 3, 5, 10, 1);
        cases.push_back(c);
    }
    {
        Case c{"a height each row", {}, false, {}};
        for (int z = 0; z < 4; ++z)
            for (int x = 0; x < 4; ++x) c.mesh.top(x, z, z % 2 == 0 ? 0.8879f : 0.7768f);
        cases.push_back(c);
    }
    {
        Case c{"a light each row", {}, false, {}};
        for (int z = 0; z < 4; ++z)
            for (int x = 0; x < 4; ++x) c.mesh.top(x, z, 0.8879f, z % 2 == 0 ? DAY : SHADE);
        cases.push_back(c);
    }
    {
        Case c{"another tile's picture", {}, false, {}};
        for (int z = 0; z < 4; ++z)
            for (int x = 0; x < 4; ++x) c.mesh.top(x, z, 0.8879f, DAY, OTHER);
        cases.push_back(c);
    }
    {
        Case c{"a lowered corner beside the shore breaks the block", {}, false, {}};
        for (int z = 0; z < 4; ++z) {
            for (int x = 0; x < 4; ++x) {
                if (x == 1 && z == 1) c.mesh.slopedTop(x, z);
                else c.mesh.top(x, z);
            }
        }
        cases.push_back(c);
    }
    {
        Case c{"flowing water before still tops keeps its place", {}, true,
               {kept(0), kept(1), {2, 0, 4, 4, 16, block(2, 4, 4)}}};
        c.mesh.top(0, 0);
        c.mesh.flowingTop(1, 0);
        for (int z = 0; z < 4; ++z)
            for (int x = 2; x < 6; ++x) c.mesh.top(x, z);
        cases.push_back(c);
    }
    {
        // Each block is a run of its own: their shared edge keeps every
        // corner, as either may be cut otherwise.
        Case c{"a neighbour's face between two blocks, built in the middle", {}, true,
               {{0, 0, 4, 4, 16, block(0, 4, 4)}, kept(16), {4, 0, 4, 4, 16, block(17, 4, 4)}}};
        tops(c.mesh, 0, 0, 4, 4);
        c.mesh.side(4, 0);
        tops(c.mesh, 4, 0, 4, 4);
        cases.push_back(c);
    }
    {
        Case c{"blocks too far apart", {}, false, {}};
        tops(c.mesh, 0, 0, 4, 4);
        tops(c.mesh, SurfaceMerge::REACH + 3, 0, 4, 4);
        cases.push_back(c);
    }
    const Format format = layout();
    SurfaceMerge merge;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool joined = merge.merge(c.mesh.bytes.data(), c.mesh.vertexCount(), format, STILL);
        ASSERT_EQ(joined, c.joins);
        if (!joined) continue;
        const uint8_t* out = merge.vertices().data();
        size_t join = 0;
        unsigned q = 0, cellQuads = 0;
        // A cell's own turn: its faces' triangles must turn the same way.
        const float turn = area2(vertexAt(c.mesh.bytes.data(), 0, 0), vertexAt(c.mesh.bytes.data(), 0, 1),
                                 vertexAt(c.mesh.bytes.data(), 0, 2));
        for (const Face& want : c.faces) {
            SCOPED_TRACE(q);
            ASSERT_LT(q, merge.ownQuads());
            if (want.w == 0) {
                // Kept as built, byte for byte.
                EXPECT_EQ(std::memcmp(out + q * 96, c.mesh.quadAt(want.cells[0]), 96), 0);
                ++q;
                continue;
            }
            ASSERT_LT(join, merge.joined().size());
            const SurfaceMerge::Joined& j = merge.joined()[join++];
            EXPECT_EQ(j.quad, q);
            EXPECT_EQ(j.quads, want.outline == 4 ? 1u : static_cast<unsigned>((want.outline + 1) / 2));
            ASSERT_EQ(j.cellsCount, want.cells.size());
            const float x0 = static_cast<float>(want.x), z0 = static_cast<float>(want.z);
            const float x1 = x0 + static_cast<float>(want.w), z1 = z0 + static_cast<float>(want.h);
            const Vertex cell = vertexAt(c.mesh.bytes.data(), want.cells[0], 0);
            std::set<std::pair<float, float>> outline;
            float covered = 0.0f;
            for (unsigned k = 0; k < j.quads; ++k) {
                Vertex v[4];
                for (int i = 0; i < 4; ++i) {
                    v[i] = vertexAt(out, q + k, i);
                    // In the plane and light of the cells, the coordinates
                    // counting cells from the face's first corner.
                    EXPECT_EQ(v[i].y, cell.y);
                    EXPECT_EQ(v[i].colour, cell.colour);
                    EXPECT_EQ(v[i].u, SurfaceMerge::FIRST_CELL + v[i].x - x0);
                    EXPECT_EQ(v[i].v, v[i].z - z0);
                    EXPECT_TRUE(v[i].x >= x0 && v[i].x <= x1 && v[i].z >= z0 && v[i].z <= z1);
                    if (v[i].x == x0 || v[i].x == x1 || v[i].z == z0 || v[i].z == z1) outline.insert({v[i].x, v[i].z});
                }
                // Drawn as (0, 1, 2) and (3, 0, 2).
                for (const float a : {area2(v[0], v[1], v[2]), area2(v[3], v[0], v[2])}) {
                    EXPECT_GE(a * turn, 0.0f);
                    covered += std::fabs(a) / 2.0f;
                }
            }
            // The triangles cover the rectangle once, its outline has the
            // corners asked for.
            EXPECT_FLOAT_EQ(covered, static_cast<float>(want.w * want.h));
            EXPECT_EQ(outline.size(), want.outline);
            // The cells it stands for, as built, after the own faces.
            EXPECT_EQ(j.cellsFirst, merge.ownQuads() + cellQuads);
            for (unsigned i = 0; i < j.cellsCount; ++i) {
                EXPECT_EQ(std::memcmp(out + (j.cellsFirst + i) * 96, c.mesh.quadAt(want.cells[i]), 96), 0) << i;
            }
            cellQuads += j.cellsCount;
            q += j.quads;
        }
        EXPECT_EQ(q, merge.ownQuads());
        EXPECT_EQ(join, merge.joined().size());
        EXPECT_EQ(merge.vertexCount(), static_cast<int>((merge.ownQuads() + cellQuads) * 4));
    }
}

// Under nearest sampling the joined face reads, at every place within a
// cell, the texel the cell's own face read there: the picture's corner plus
// the fraction of the coordinate within the cell times its size.
TEST(SurfaceMergeTest, TheFractionWithinACellReadsTheCellsOwnTexel) {
    const float du = STILL.u1 - STILL.u0;
    for (int cell = 0; cell < SurfaceMerge::MOST; ++cell) {
        for (int step = 0; step < 64; ++step) {
            SCOPED_TRACE(cell * 100 + step);
            const float t = (static_cast<float>(step) + 0.5f) / 64.0f;
            const float own = STILL.u0 + t * du;
            const float coordinate = SurfaceMerge::FIRST_CELL + static_cast<float>(cell) + t;
            const float joined = STILL.u0 + (coordinate - std::floor(coordinate)) * du;
            EXPECT_EQ(std::floor(own * 256.0f), std::floor(joined * 256.0f));
        }
    }
}

TEST(SurfaceMergeTest, QuadIndicesAreTheTesselatorsOwnOrder) {
    const unsigned quads = 300;
    const uint16_t* indices = SurfaceMerge::quadIndices(quads);
    EXPECT_TRUE(QuadIndexBuffer::matches(indices, quads * 6, 2));
    // Asking for fewer later hands back the same order.
    EXPECT_EQ(SurfaceMerge::quadIndices(4)[6], 4);
}

} // namespace
