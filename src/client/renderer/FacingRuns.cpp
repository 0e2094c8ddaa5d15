/*
 * Reorders a mesh's quads so that those facing away from the eye, or hidden, can be skipped as
 * whole ranges. sort gives each quad a facing along an axis, or ANY, and lays the quads out in one
 * run per facing, ordered by plane and then by tile. findSlices then records where each plane
 * starts and a bounding box for each group of one plane and tile. The queries only read these
 * tables, so they describe the bytes sort last wrote to its output, not the input order.
 */
#include "client/renderer/FacingRuns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A vertex starts with its three position floats; they are copied out because the bytes need not
// be aligned for float.
void position(const uint8_t* vertex, float out[3]) {
    std::memcpy(out, vertex, 3 * sizeof(float));
}

// The component `axis` of (b - a) x (c - a).
float crossAxis(const float* a, const float* b, const float* c, int axis) {
    // The two other axes in cyclic order, which keeps the sign right: for axis 1 they are 2 and 0.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    return (b[i] - a[i]) * (c[j] - a[j]) - (b[j] - a[j]) * (c[i] - a[i]);
}

} // namespace

// Working arrays for sort, kept per thread so that later builds reuse their room.
struct FacingRuns::Scratch {
    std::vector<uint8_t> facings;    // per quad as given
    std::vector<float> quadPlanes;   // per quad as given
    std::vector<uint16_t> quadTiles; // per quad as given
    std::vector<float> planes;       // per quad in sorted order
    std::vector<uint16_t> tiles;     // per quad in sorted order
    std::vector<unsigned> order;     // sorted position to quad
};

uint16_t FacingRuns::tileOf(const float corners[4][3], int axis) {
    // The tile under the quad's centre along the plane's two other axes.
    uint16_t key = 0;
    // Each axis gives one byte, the first one the high byte. Tiles 2 and -1 become 130 and 127, so
    // the key is 130 * 256 + 127 = 33407. Centres beyond the clamped range share the outermost
    // tile.
    for (int k = 1; k <= 2; ++k) {
        const int a = (axis + k) % 3;
        const float centre = 0.25f * (corners[0][a] + corners[1][a] + corners[2][a] + corners[3][a]);
        const float tile = std::clamp(std::floor(centre / TILE), -128.0f, 127.0f);
        key = static_cast<uint16_t>(key << 8 | static_cast<uint8_t>(static_cast<int>(tile) + 128));
    }
    return key;
}

FacingRuns::Facing FacingRuns::facingOf(const float* p0, const float* p1, const float* p2, const float* p3,
                                        float& plane) {
    for (int axis = 0; axis < 3; ++axis) {
        // The comparison is exact, so a quad even slightly tilted ends up as ANY.
        if (p0[axis] != p1[axis] || p0[axis] != p2[axis] || p0[axis] != p3[axis]) continue;
        // All four in one axis plane: both normals lie along the axis.
        const float first = crossAxis(p0, p1, p2, axis);
        // The quad's other triangle, wound the same way as the first. Both must face the same way:
        // a quad at y = 5 with both normals up gets facing 2 and plane 5, with both down facing 3.
        const float second = crossAxis(p3, p0, p2, axis);
        if (first > 0.0f && second > 0.0f) {
            plane = p0[axis];
            return static_cast<Facing>(axis * 2);
        }
        if (first < 0.0f && second < 0.0f) {
            plane = p0[axis];
            return static_cast<Facing>(axis * 2 + 1);
        }
        // The triangles disagree or one has no area. The remaining axes need no try, as a quad
        // flat along two axes has no area either.
        return ANY;
    }
    return ANY;
}

void FacingRuns::clear() {
    for (Run& r : runs) r = Run();
    planeStarts.clear();
    std::fill(std::begin(firstPlane), std::end(firstPlane), 0u);
    slices.clear();
    std::fill(std::begin(firstSlice), std::end(firstSlice), 0u);
}

void FacingRuns::sort(const uint8_t* vertices, int vertexCount, int stride, Bytes& out) {
    clear();
    // Vertices beyond the last whole quad are dropped: 10 vertices give 2 quads. The input must
    // not lie in out, which is resized and written while the input is still read.
    const unsigned quads = vertexCount > 0 ? static_cast<unsigned>(vertexCount) / 4 : 0;
    const size_t quadBytes = static_cast<size_t>(stride) * 4;
    out.resize(quads * quadBytes);
    if (quads == 0) return;
    static thread_local Scratch scratch;
    std::vector<uint8_t>& facings = scratch.facings;
    std::vector<float>& quadPlanes = scratch.quadPlanes;
    std::vector<uint16_t>& quadTiles = scratch.quadTiles;
    std::vector<float>& planes = scratch.planes;
    std::vector<uint16_t>& tiles = scratch.tiles;
    std::vector<unsigned>& order = scratch.order;
    facings.resize(quads);
    quadPlanes.resize(quads);
    quadTiles.resize(quads);
    planes.resize(quads);
    tiles.resize(quads);
    order.resize(quads);
    float planeMin[COUNT], planeMax[COUNT];
    std::fill(std::begin(planeMin), std::end(planeMin), 1e30f);
    std::fill(std::begin(planeMax), std::end(planeMax), -1e30f);
    for (unsigned q = 0; q < quads; ++q) {
        const uint8_t* v = vertices + q * quadBytes;
        float p[4][3];
        for (int i = 0; i < 4; ++i) position(v + static_cast<size_t>(i) * stride, p[i]);
        float plane = 0.0f;
        const Facing f = facingOf(p[0], p[1], p[2], p[3], plane);
        facings[q] = f;
        quadPlanes[q] = f == ANY ? 0.0f : plane;
        quadTiles[q] = f == ANY ? 0u : tileOf(p, f / 2);
        ++runs[f].quads;
        planeMin[f] = std::min(planeMin[f], plane);
        planeMax[f] = std::max(planeMax[f], plane);
    }
    unsigned next = 0;
    for (int f = 0; f < COUNT; ++f) {
        runs[f].firstQuad = next;
        next += runs[f].quads;
        // The plane that is easiest to see past: with + faces at 2 and 9, an eye at 5 sees the one
        // at 2, so the run must count as shown. An empty run keeps the starting extreme, and the
        // queries skip it.
        runs[f].plane = (f % 2 == 0) ? planeMin[f] : planeMax[f];
    }
    // Each facing's next free position, starting at its run. Taking the quads in input order keeps
    // that order within a run, which for ANY is final.
    unsigned at[COUNT];
    for (int f = 0; f < COUNT; ++f) at[f] = runs[f].firstQuad;
    for (unsigned q = 0; q < quads; ++q) order[at[facings[q]]++] = q;
    // Each axis run by plane, a plane by tile, equal tiles in their order
    // (sorting in place, so no build allocates).
    for (int f = 0; f < ANY; ++f) {
        const auto begin = order.begin() + runs[f].firstQuad;
        std::sort(begin, begin + runs[f].quads, [&](unsigned a, unsigned b) {
            if (quadPlanes[a] != quadPlanes[b]) return quadPlanes[a] < quadPlanes[b];
            return quadTiles[a] != quadTiles[b] ? quadTiles[a] < quadTiles[b] : a < b;
        });
    }
    for (unsigned i = 0; i < quads; ++i) {
        std::memcpy(out.data() + i * quadBytes, vertices + order[i] * quadBytes, quadBytes);
        planes[i] = quadPlanes[order[i]];
        tiles[i] = quadTiles[order[i]];
    }
    findSlices(out.data(), stride, planes, tiles);
}

void FacingRuns::findSlices(const uint8_t* sorted, int stride, const std::vector<float>& planes,
                            const std::vector<uint16_t>& tiles) {
    const size_t quadBytes = static_cast<size_t>(stride) * 4;
    for (int f = 0; f < COUNT; ++f) {
        // Set before ANY is skipped, so the entries of facing f and f + 1 always bound f's slices
        // and planes, even when it has none.
        firstSlice[f] = static_cast<unsigned>(slices.size());
        firstPlane[f] = static_cast<unsigned>(planeStarts.size());
        if (f == ANY) continue;
        const Run& r = runs[f];
        for (unsigned q = r.firstQuad; q < r.firstQuad + r.quads; ++q) {
            // A run's first quad always starts a plane, which also keeps the comparisons with q -
            // 1 inside the run. Planes 2, 2, 5 with tiles 7, 8, 8 give two plane starts and three
            // slices.
            const bool newPlane = q == r.firstQuad || planes[q] != planes[q - 1];
            if (newPlane) planeStarts.push_back({planes[q], q});
            if (newPlane || tiles[q] != tiles[q - 1]) {
                Slice s;
                s.first = q;
                // An inside-out box, so the first corner sets both ends.
                s.x0 = s.y0 = s.z0 = 1e30f;
                s.x1 = s.y1 = s.z1 = -1e30f;
                slices.push_back(s);
            }
            Slice& s = slices.back();
            ++s.quads;
            for (int i = 0; i < 4; ++i) {
                float p[3];
                position(sorted + q * quadBytes + static_cast<size_t>(i) * stride, p);
                s.x0 = std::min(s.x0, p[0]);
                s.y0 = std::min(s.y0, p[1]);
                s.z0 = std::min(s.z0, p[2]);
                s.x1 = std::max(s.x1, p[0]);
                s.y1 = std::max(s.y1, p[1]);
                s.z1 = std::max(s.z1, p[2]);
            }
        }
    }
    // Closing entries, so the last facing also has an end to read.
    firstSlice[ANY + 1] = static_cast<unsigned>(slices.size());
    firstPlane[ANY + 1] = static_cast<unsigned>(planeStarts.size());
}

unsigned FacingRuns::visibleSpans(float x, float y, float z, const SliceTest& test, std::vector<Span>& out,
                                  std::vector<Span>* clipped) const {
    // Gathers the quads whose facing the eye can see and whose slice the test does not hide. The
    // count returned covers only the slices the test hid, not quads already left out by their
    // facing.
    out.clear();
    if (clipped != nullptr) clipped->clear();
    unsigned hidden = 0;
    Span shown[COUNT];
    const int n = spansShownTo(x, y, z, shown);
    auto add = [](std::vector<Span>& to, unsigned first, unsigned count) {
        // Joins touching ranges: 0 to 4 followed by 4 to 6 becomes one span of 6 quads, so fewer
        // spans come out.
        if (!to.empty() && to.back().first + to.back().count == first) {
            to.back().count += count;
        } else {
            to.push_back({first, count});
        }
    };
    // Without a separate list, untested and clipped quads go to out with the others.
    std::vector<Span>& rest = clipped != nullptr ? *clipped : out;
    for (int i = 0; i < n; ++i) {
        const unsigned first = shown[i].first, end = first + shown[i].count;
        // Shown spans start and end on slice borders (or cover the last,
        // untested run), so each slice lies wholly in or out of them.
        for (int f = 0; f < COUNT; ++f) {
            const Run& r = runs[f];
            const unsigned rEnd = r.firstQuad + r.quads;
            // A shown span may cover several runs, as spansShownTo joins neighbours, so each run
            // is checked for overlap.
            if (r.quads == 0 || rEnd <= first || r.firstQuad >= end) continue;
            if (f == ANY) {
                add(rest, std::max(first, r.firstQuad), std::min(end, rEnd) - std::max(first, r.firstQuad));
                continue;
            }
            for (unsigned k = firstSlice[f]; k < firstSlice[f + 1]; ++k) {
                const Slice& s = slices[k];
                if (s.first < first || s.first + s.quads > end) continue;
                if (test.hidden(s)) {
                    hidden += s.quads;
                } else {
                    add(clipped != nullptr && test.clipped(s) ? rest : out, s.first, s.quads);
                }
            }
        }
    }
    return hidden;
}

// A coarse answer, one bit per facing, from each run's extreme plane alone; a set bit may still
// cover quads that spansShownTo would leave out.
unsigned FacingRuns::shownTo(float x, float y, float z) const {
    const float eye[3] = {x, y, z};
    unsigned mask = 0;
    for (int f = 0; f < COUNT; ++f) {
        if (runs[f].quads == 0) continue;
        bool shown = true;
        if (f != ANY) {
            const float e = eye[f / 2];
            shown = (f % 2 == 0) ? e > runs[f].plane - MARGIN : e < runs[f].plane + MARGIN;
        }
        if (shown) mask |= 1u << f;
    }
    return mask;
}

int FacingRuns::spansShownTo(float x, float y, float z, Span out[COUNT]) const {
    const float eye[3] = {x, y, z};
    int n = 0;
    for (int f = 0; f < COUNT; ++f) {
        const Run& r = runs[f];
        if (r.quads == 0) continue;
        unsigned first = r.firstQuad, end = r.firstQuad + r.quads;
        if (f != ANY) {
            const auto lo = planeStarts.begin() + firstPlane[f], hi = planeStarts.begin() + firstPlane[f + 1];
            const float e = eye[f / 2];
            const auto startOf = [&](std::vector<PlaneStart>::const_iterator at) {
                return at == hi ? end : at->firstQuad;
            };
            // A + face shows when the eye is past its plane (less the
            // margin), a - face when the eye is short of it.
            if (f % 2 == 0) {
                // Planes ascend, so a + run keeps its start and loses its end. With planes 2, 5
                // and 9, an eye at 6 and a margin below 1, the search stops at 9 and the quads at
                // 2 and 5 remain.
                end = startOf(std::lower_bound(lo, hi, e + MARGIN,
                                               [](const PlaneStart& p, float v) { return p.plane < v; }));
            } else {
                // A - run keeps its end instead: in the same example only the quads at 9 remain.
                first = startOf(std::upper_bound(lo, hi, e - MARGIN,
                                                 [](float v, const PlaneStart& p) { return v < p.plane; }));
            }
        }
        if (first >= end) continue;
        // Runs lie one after another, so a span reaching its run's end joins one that begins at
        // the next run's start. Each run adds at most one span, so out cannot overflow.
        if (n > 0 && out[n - 1].first + out[n - 1].count == first) {
            out[n - 1].count += end - first;
        } else {
            out[n++] = {first, end - first};
        }
    }
    return n;
}

// Uses the same bit per facing as shownTo, whose result is always a subset of this mask.
unsigned FacingRuns::nonEmpty() const {
    unsigned mask = 0;
    for (int f = 0; f < COUNT; ++f) {
        if (runs[f].quads != 0) mask |= 1u << f;
    }
    return mask;
}
