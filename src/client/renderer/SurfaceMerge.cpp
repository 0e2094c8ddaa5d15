/*
 * Turns neighbouring flat still faces of a quad mesh into larger rectangles and keeps the replaced
 * cells behind the mesh. merge walks the quads in order, lets stillTop sort out those that qualify
 * and gathers consecutive ones with the same key into a run. joinRun cuts a run into rectangles;
 * outline and writeFace then turn each worthwhile one into quads in out, its cells going to tail.
 * The steps share rects, owner and points, so they must run in that order. Only at the end, once
 * the mesh's own quads are counted, is tail appended and the joins' cell positions shifted to
 * match.
 */
#include "client/renderer/SurfaceMerge.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "client/renderer/QuadIndexBuffer.h"

namespace {

using Field = MeshBuffer::VertexFormat::Field;

void readFloats(const uint8_t* at, float* to, size_t n) { std::memcpy(to, at, n * sizeof(float)); }

void writeFloats(uint8_t* at, const float* from, size_t n) { std::memcpy(at, from, n * sizeof(float)); }

} // namespace

// The list grows to the largest count asked for so far and is shared by all callers. A later call
// for more quads may move it, so the returned pointer should not be kept across calls. Requests
// past QUADS are cut to it.
const uint16_t* SurfaceMerge::quadIndices(unsigned quads) {
    static std::vector<uint16_t> indices;
    const size_t wanted = static_cast<size_t>(std::min(quads, QuadIndexBuffer::QUADS)) * QuadIndexBuffer::INDICES_PER_QUAD;
    for (size_t i = indices.size(); i < wanted; ++i) indices.push_back(QuadIndexBuffer::indexAt(static_cast<unsigned>(i)));
    return indices.data();
}

bool SurfaceMerge::stillTop(const uint8_t* quad, Cell& cell, uint64_t& key) const {
    float p[4][3], uv[4][2];
    uint32_t colour[4];
    const size_t uvAt = layout->offset(Field::UV), colourAt = layout->offset(Field::COLOR);
    for (int c = 0; c < 4; ++c) {
        const uint8_t* v = quad + static_cast<size_t>(c) * stride;
        readFloats(v, p[c], 3);
        readFloats(v + uvAt, uv[c], 2);
        std::memcpy(&colour[c], v + colourAt, sizeof colour[c]);
    }
    const float x = p[0][0], y = p[0][1], z = p[0][2];
    // Written as a negated test so that NaN fails too. The range keeps the casts to int below
    // defined and x + 1 exact in a float.
    if (!(std::fabs(x) < 1e6f && std::fabs(z) < 1e6f) || std::floor(x) != x || std::floor(z) != z) return false;
    // Corners (x, z), (x, z + 1), (x + 1, z + 1), (x + 1, z), all at y, with
    // the whole picture unturned and one colour.
    const float corner[4][2] = {{x, z}, {x, z + 1}, {x + 1, z + 1}, {x + 1, z}};
    const float pictureAt[4][2] = {
        {picture.u0, picture.v0}, {picture.u0, picture.v1}, {picture.u1, picture.v1}, {picture.u1, picture.v0}};
    // Exact comparison is meant: a corner off by the least bit, or a picture turned or cropped,
    // leaves the quad as built.
    for (int c = 0; c < 4; ++c) {
        if (p[c][0] != corner[c][0] || p[c][1] != y || p[c][2] != corner[c][1]) return false;
        if (uv[c][0] != pictureAt[c][0] || uv[c][1] != pictureAt[c][1]) return false;
        if (colour[c] != colour[0]) return false;
    }
    uint32_t height;
    std::memcpy(&height, &y, sizeof height);
    // Height bits fill the upper half and the colour the lower, so one comparison tests both.
    // Going by bits, 0.0 and -0.0 count as different heights, which merely ends a run.
    key = static_cast<uint64_t>(height) << 32 | colour[0];
    cell = {static_cast<int>(x), static_cast<int>(z), 0};
    return true;
}

void SurfaceMerge::copyQuad(const uint8_t* vertices, unsigned quad, Bytes& to) const {
    const uint8_t* from = vertices + static_cast<size_t>(quad) * 4 * stride;
    to.insert(to.end(), from, from + 4 * stride);
}

// Looks only at the cell across the edge's first corner: if its rectangle starts at the same place
// and is as long, the edges coincide. With a at z 0 and h 3, a neighbour at z 0 and h 3 meets it;
// one with h 4 does not.
bool SurfaceMerge::meetsEndToEnd(int r, int dx, int dz, int w, int h) const {
    const Rect& a = rects[static_cast<size_t>(r)];
    // The first cell across the edge, and the step along it.
    const int x = dx > 0 ? a.x + a.w : dx < 0 ? a.x - 1 : a.x;
    const int z = dz > 0 ? a.z + a.h : dz < 0 ? a.z - 1 : a.z;
    if (x < 0 || z < 0 || x >= w || z >= h) return false;
    const int other = owner[static_cast<size_t>(z * w + x)];
    if (other < 0) return false;
    const Rect& b = rects[static_cast<size_t>(other)];
    return dx != 0 ? b.z == a.z && b.h == a.h : b.x == a.x && b.w == a.w;
}

void SurfaceMerge::outline(int r, int w, int h) {
    const Rect& a = rects[static_cast<size_t>(r)];
    points.clear();
    // West (z up), south (x up), east (z down), north (x down): the order of
    // a cell's own corners.
    struct Edge {
        int x, z, dx, dz, length, outX, outZ;
    };
    // Each edge gives its starting corner but not its last, which is the next edge's start, so no
    // corner appears twice.
    const Edge edges[4] = {{a.x, a.z, 0, 1, a.h, -1, 0},
                           {a.x, a.z + a.h, 1, 0, a.w, 0, 1},
                           {a.x + a.w, a.z + a.h, 0, -1, a.h, 1, 0},
                           {a.x + a.w, a.z, -1, 0, a.w, 0, -1}};
    for (const Edge& e : edges) {
        // One step spans the whole edge; otherwise each step is one cell. A 4 by 2 rectangle with
        // no matching neighbour gets 12 corners, one matched on all sides gets 4.
        const int steps = meetsEndToEnd(r, e.outX, e.outZ, w, h) ? 1 : e.length;
        const int step = e.length / steps;
        for (int i = 0; i < steps; ++i) {
            points.push_back(e.x + e.dx * i * step);
            points.push_back(e.z + e.dz * i * step);
        }
    }
}

// Relies on points still holding the outline of this same rectangle r.
unsigned SurfaceMerge::writeFace(int r, int originX, int originZ, float y, const uint8_t* vertex) {
    const Rect& a = rects[static_cast<size_t>(r)];
    const size_t uvAt = layout->offset(Field::UV);
    auto put = [&](float cx, float cz) {
        const size_t base = out.size();
        // Copying the whole template vertex first carries over its colour; position and texture
        // coordinates are then overwritten.
        out.insert(out.end(), vertex, vertex + stride);
        const float p[3] = {static_cast<float>(originX) + cx, y, static_cast<float>(originZ) + cz};
        // Counted from the rectangle's own corner, so a corner 3 cells along x gets u = 5 and the
        // centre of a 3 by 3 face gets (3.5, 1.5).
        const float uv[2] = {FIRST_CELL + cx - static_cast<float>(a.x), cz - static_cast<float>(a.z)};
        writeFloats(out.data() + base, p, 3);
        writeFloats(out.data() + base + uvAt, uv, 2);
    };
    const size_t n = points.size() / 2;
    // The index wraps, so the corner after the last is the first and the fan closes.
    auto corner = [&](size_t i) { put(static_cast<float>(points[2 * (i % n)]), static_cast<float>(points[2 * (i % n) + 1])); };
    if (n == 4) {
        for (size_t i = 0; i < 4; ++i) corner(i);
        return 1;
    }
    // Quads (centre, p[i], p[i + 1], p[i + 2]) are drawn as the triangles
    // (centre, p[i], p[i + 1]) and (p[i + 2], centre, p[i + 1]): two of the fan.
    const float cx = static_cast<float>(a.x) + 0.5f * static_cast<float>(a.w);
    const float cz = static_cast<float>(a.z) + 0.5f * static_cast<float>(a.h);
    unsigned quads = 0;
    // Each pass covers two outline edges: 12 corners give 6 quads. With 5 corners the third quad
    // runs from p[4] to p[0] and repeats p[0].
    for (size_t i = 0; i < n; i += 2, ++quads) {
        put(cx, cz);
        corner(i);
        corner(i + 1);
        // An odd last one: its second triangle has no area.
        corner(i + 2 <= n ? i + 2 : i + 1);
    }
    return quads;
}

// Needs at least one cell, and all cells of one height and colour, since a single vertex serves as
// template for every rectangle.
void SurfaceMerge::joinRun(const uint8_t* vertices, const std::vector<Cell>& cells) {
    int x0 = cells[0].x, z0 = cells[0].z, x1 = x0, z1 = z0;
    for (const Cell& c : cells) {
        x0 = std::min(x0, c.x), z0 = std::min(z0, c.z);
        x1 = std::max(x1, c.x), z1 = std::max(z1, c.z);
    }
    // The run's cells by place; -1 where none.
    static int at[REACH * REACH];
    const int w = x1 - x0 + 1, h = z1 - z0 + 1;
    // A box larger than the table cannot be indexed in it, so such a run is copied cell by cell,
    // in its built order.
    bool plain = w > REACH || h > REACH;
    if (!plain) {
        std::fill(at, at + w * h, -1);
        for (size_t i = 0; i < cells.size() && !plain; ++i) {
            int& slot = at[(cells[i].z - z0) * w + (cells[i].x - x0)];
            plain = slot >= 0; // the same cell twice: keep the run as built
            slot = static_cast<int>(i);
        }
    }
    if (plain) {
        for (const Cell& c : cells) copyQuad(vertices, c.quad, out);
        own += static_cast<unsigned>(cells.size());
        return;
    }
    // Rectangles, each as wide as its first row allows, then as deep as
    // every row below holds the same cells.
    rects.clear();
    owner.assign(static_cast<size_t>(w * h), -1);
    for (int rz = 0; rz < h; ++rz) {
        for (int rx = 0; rx < w; ++rx) {
            // Skips holes and cells an earlier rectangle already took, so each cell ends up in
            // exactly one.
            if (at[rz * w + rx] < 0 || owner[static_cast<size_t>(rz * w + rx)] >= 0) continue;
            auto free = [&](int x, int z) { return at[z * w + x] >= 0 && owner[static_cast<size_t>(z * w + x)] < 0; };
            int rw = 1;
            while (rw < MOST && rx + rw < w && free(rx + rw, rz)) ++rw;
            int rh = 1;
            for (; rh < MOST && rz + rh < h; ++rh) {
                bool full = true;
                for (int i = 0; i < rw && full; ++i) full = free(rx + i, rz + rh);
                if (!full) break;
            }
            // The index written is the one the rectangle gets from the push_back that follows.
            for (int j = 0; j < rh; ++j)
                for (int i = 0; i < rw; ++i) owner[static_cast<size_t>((rz + j) * w + rx + i)] = static_cast<int>(rects.size());
            rects.push_back({rx, rz, rw, rh});
        }
    }
    const uint8_t* first = vertices + static_cast<size_t>(cells[0].quad) * 4 * stride;
    float y;
    readFloats(first + 4, &y, 1);
    // A second pass, because outline asks about neighbours on every side and needs all rectangles
    // settled.
    for (int r = 0; r < static_cast<int>(rects.size()); ++r) {
        const Rect a = rects[static_cast<size_t>(r)];
        const unsigned count = static_cast<unsigned>(a.w * a.h);
        bool join = count > 1;
        if (join) {
            outline(r, w, h);
            const size_t n = points.size() / 2;
            // Must agree with the number writeFace returns. A lone 4 by 4 has 16 corners, so 8
            // quads for 16 cells, and is joined; a lone 3 by 3 needs 6 quads for 9 cells and is
            // not.
            const unsigned quads = n == 4 ? 1u : static_cast<unsigned>((n + 1) / 2);
            // Worth it only at half the cells' quads or fewer.
            join = 2 * quads <= count;
        }
        if (!join) {
            for (int j = 0; j < a.h; ++j)
                for (int i = 0; i < a.w; ++i) copyQuad(vertices, cells[static_cast<size_t>(at[(a.z + j) * w + a.x + i])].quad, out);
            own += count;
            continue;
        }
        const unsigned quads = writeFace(r, x0, z0, y, first);
        // The third value counts from the start of tail for now; merge shifts it once own is
        // final.
        joins.push_back({own, quads, tailQuads, count});
        own += quads;
        for (int j = 0; j < a.h; ++j)
            for (int i = 0; i < a.w; ++i) copyQuad(vertices, cells[static_cast<size_t>(at[(a.z + j) * w + a.x + i])].quad, tail);
        tailQuads += count;
    }
}

bool SurfaceMerge::merge(const uint8_t* vertices, int vertexCount, const MeshBuffer::VertexFormat& format,
                         const TextureUVCoordinateSet& still) {
    out.clear();
    tail.clear();
    joins.clear();
    run.clear();
    own = tailQuads = 0;
    // Fewer than two quads cannot join, and the code below reads positions as three floats at the
    // start of each vertex.
    if (vertexCount < 8 || vertexCount % 4 != 0 || format.offset(Field::POSITION) != 0 || !format.has(Field::UV) ||
        !format.has(Field::COLOR) || format.has(Field::NORMAL) || format.shortPositions)
        return false;
    layout = &format;
    picture = still;
    stride = format.stride;
    const unsigned quads = static_cast<unsigned>(vertexCount) / 4;
    uint64_t runKey = 0;
    auto endRun = [&] {
        if (run.size() > 1) {
            joinRun(vertices, run);
        } else if (!run.empty()) {
            copyQuad(vertices, run[0].quad, out);
            ++own;
        }
        run.clear();
    };
    for (unsigned q = 0; q < quads; ++q) {
        Cell cell;
        uint64_t key = 0;
        if (!stillTop(vertices + static_cast<size_t>(q) * 4 * stride, cell, key)) {
            // Ending the run before copying keeps this face after the faces built before it and
            // ahead of those built later.
            endRun();
            copyQuad(vertices, q, out);
            ++own;
            continue;
        }
        if (!run.empty() && key != runKey) endRun();
        runKey = key;
        cell.quad = q;
        run.push_back(cell);
    }
    endRun();
    // Own quads and kept cells share one index range, so their sum has to fit.
    if (joins.empty() || own + tailQuads > QuadIndexBuffer::QUADS) {
        out.clear();
        joins.clear();
        return false;
    }
    // With 100 own quads, a join whose cells began at 24 in tail now finds them at quad 124.
    for (Joined& j : joins) j.cellsFirst += own;
    out.insert(out.end(), tail.begin(), tail.end());
    return true;
}
