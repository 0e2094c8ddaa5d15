#include "client/renderer/culling/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr float FAR = std::numeric_limits<float>::infinity();
// Pixels must lie this far (in pixels) inside an occluder's outline, so that
// rounding in the projection never widens it.
constexpr float INSET = 1.0f / 64.0f;
// Relative depth margin between an occluder and what it hides.
constexpr float DEPTH_MARGIN = 1.0f / 4096.0f;
// Occluders spanning fewer pixels than this at their centre are skipped.
constexpr float MIN_PIXELS = 2.0f;

// v rounded down and clamped to [lo, hi], also for values far outside the
// range of an int.
int floorClamped(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (!(v < static_cast<float>(hi))) return hi;
    return static_cast<int>(std::floor(v));
}

struct Point {
    float x, y;
};

float cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points, counter-clockwise, without repeats; the
// number of its corners.
int convexHull(Point* pts, int n, Point* hull) {
    std::sort(pts, pts + n, [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    return k - 1;
}

struct Span {
    float lo, hi;
};

// An edge of an outline that is not level: x along it as a function of y.
struct Edge {
    float y0, y1; // y0 < y1
    float x0, slope;
};

// The edges of the convex outline that are not level; their number.
int edgesOf(const Point* hull, int n, Edge* out) {
    int count = 0;
    for (int e = 0; e < n; ++e) {
        const Point& a = hull[e];
        const Point& b = hull[e + 1 < n ? e + 1 : 0];
        if (a.y == b.y) continue;
        const Point& lo = a.y < b.y ? a : b;
        const Point& hi = a.y < b.y ? b : a;
        out[count++] = {lo.y, hi.y, lo.x, (hi.x - lo.x) / (hi.y - lo.y)};
    }
    return count;
}

// Where the line at y crosses the outline; lo > hi when it misses.
Span spanAt(const Edge* edges, int n, float y) {
    Span s{FAR, -FAR};
    for (int e = 0; e < n; ++e) {
        const Edge& edge = edges[e];
        if (y < edge.y0 || y > edge.y1) continue;
        const float x = edge.x0 + (y - edge.y0) * edge.slope;
        s.lo = std::min(s.lo, x);
        s.hi = std::max(s.hi, x);
    }
    return s;
}

} // namespace

OcclusionBuffer::OcclusionBuffer(int width, int height)
    : w(width), h(height), depth(static_cast<size_t>(width * height), FAR),
      holes(static_cast<size_t>(width * height), FAR) {}

void OcclusionBuffer::begin(const float* clip) {
    std::memcpy(m, clip, sizeof m);
    // Buffer pixels per unit of length at w = 1, the larger of the two axes.
    const float sx = 0.5f * static_cast<float>(w) * std::sqrt(m[0] * m[0] + m[4] * m[4] + m[8] * m[8]);
    const float sy = 0.5f * static_cast<float>(h) * std::sqrt(m[1] * m[1] + m[5] * m[5] + m[9] * m[9]);
    pixelsPerUnit = std::max(sx, sy);
    std::fill(depth.begin(), depth.end(), FAR);
    if (anyHole) std::fill(holes.begin(), holes.end(), FAR);
    anyHole = false;
}

bool OcclusionBuffer::project(float x0, float y0, float z0, float x1, float y1, float z1, Projected& out) const {
    out.nearest = FAR;
    out.farthest = 0.0f;
    out.minX = out.minY = FAR;
    out.maxX = out.maxY = -FAR;
    const float halfW = 0.5f * static_cast<float>(w), halfH = 0.5f * static_cast<float>(h);
    // A flat box (a plane of faces) has four corners, not eight.
    const int nx = x1 != x0 ? 2 : 1, ny = y1 != y0 ? 2 : 1, nz = z1 != z0 ? 2 : 1;
    out.corners = 0;
    for (int iz = 0; iz < nz; ++iz)
        for (int iy = 0; iy < ny; ++iy)
            for (int ix = 0; ix < nx; ++ix) {
                const float x = ix != 0 ? x1 : x0;
                const float y = iy != 0 ? y1 : y0;
                const float z = iz != 0 ? z1 : z0;
                const int c = out.corners++;
                const float cx = m[0] * x + m[4] * y + m[8] * z + m[12];
                const float cy = m[1] * x + m[5] * y + m[9] * z + m[13];
                const float cz = m[2] * x + m[6] * y + m[10] * z + m[14];
                const float cw = m[3] * x + m[7] * y + m[11] * z + m[15];
                // In front of the near plane: z > -w in clip space.
                if (!(cz + cw > 0.0f) || !(cw > 0.0f)) return false;
                const float sx = (cx / cw + 1.0f) * halfW;
                const float sy = (cy / cw + 1.0f) * halfH;
                out.sx[c] = sx;
                out.sy[c] = sy;
                out.nearest = std::min(out.nearest, cw);
                out.farthest = std::max(out.farthest, cw);
                out.minX = std::min(out.minX, sx), out.maxX = std::max(out.maxX, sx);
                out.minY = std::min(out.minY, sy), out.maxY = std::max(out.maxY, sy);
            }
    return true;
}

bool OcclusionBuffer::touched(const Projected& p, int& i0, int& j0, int& i1, int& j1) const {
    // A sample on a pixel's edge may be counted to either side: the pixels
    // on both sides are touched.
    if (p.maxX < 0.0f || p.maxY < 0.0f || p.minX >= static_cast<float>(w) || p.minY >= static_cast<float>(h)) return false;
    i0 = floorClamped(p.minX, 0, w - 1);
    j0 = floorClamped(p.minY, 0, h - 1);
    i1 = floorClamped(p.maxX, 0, w - 1);
    j1 = floorClamped(p.maxY, 0, h - 1);
    return true;
}

void OcclusionBuffer::addHole(float x0, float y0, float z0, float x1, float y1, float z1) {
    Projected p;
    int i0 = 0, j0 = 0, i1 = w - 1, j1 = h - 1;
    float nearest = 0.0f; // crossing the near plane: a hole everywhere from the eye on
    if (project(x0, y0, z0, x1, y1, z1, p)) {
        if (!touched(p, i0, j0, i1, j1)) return;
        nearest = p.nearest;
    }
    anyHole = true;
    for (int j = j0; j <= j1; ++j) {
        float* row = holes.data() + static_cast<size_t>(j * w);
        for (int i = i0; i <= i1; ++i) row[i] = std::min(row[i], nearest);
    }
}

void OcclusionBuffer::addOccluder(float x0, float y0, float z0, float x1, float y1, float z1) {
    // A box too small on the screen to hold a whole pixel is not worth its
    // projection.
    const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1), cz = 0.5f * (z0 + z1);
    const float cw = m[3] * cx + m[7] * cy + m[11] * cz + m[15];
    const float extent = std::max(x1 - x0, std::max(y1 - y0, z1 - z0));
    if (cw > 0.0f && extent * pixelsPerUnit < MIN_PIXELS * cw) return;
    Projected p;
    if (!project(x0, y0, z0, x1, y1, z1, p)) return;
    const float d = p.farthest * (1.0f + DEPTH_MARGIN);
    // Behind what is drawn already wherever it could reach, it would change
    // no pixel: nearest first, most occluders of a view are.
    if (coveredBy(p, d)) return;
    Point pts[16], hull[16]; // room the sort may assume
    for (int c = 0; c < p.corners; ++c) pts[c] = {p.sx[c], p.sy[c]};
    const int n = convexHull(pts, p.corners, hull);
    if (n < 3) return;
    // Lines y = k of the buffer crossing the outline, each with the span of x
    // whose points lie at least INSET inside it.
    const int k0 = -floorClamped(-(p.minY + INSET), -h, 0);
    const int k1 = floorClamped(p.maxY - INSET, 0, h);
    if (k1 - k0 < 1) return;
    Edge edges[16];
    const int edgeCount = edgesOf(hull, n, edges);
    float prevLo = 0.0f, prevHi = -1.0f;
    for (int k = k0; k <= k1; ++k) {
        const float fy = static_cast<float>(k);
        const Span below = spanAt(edges, edgeCount, fy - INSET), above = spanAt(edges, edgeCount, fy + INSET);
        const float lo = std::max(below.lo, above.lo) + INSET, hi = std::min(below.hi, above.hi) - INSET;
        const float from = std::max(lo, prevLo), to = std::min(hi, prevHi);
        if (k > k0 && from <= to) {
            // Pixels [i, i + 1] of row k - 1 with both corners inside on
            // both lines.
            const int i0 = -floorClamped(-from, -w, 0);
            const int i1 = floorClamped(to, 0, w) - 1;
            float* row = depth.data() + static_cast<size_t>((k - 1) * w);
            const float* holeRow = holes.data() + static_cast<size_t>((k - 1) * w);
            for (int i = i0; i <= i1; ++i) {
                if (anyHole && holeRow[i] <= d) continue;
                row[i] = std::min(row[i], d);
            }
        }
        prevLo = lo, prevHi = hi;
    }
}

bool OcclusionBuffer::coveredBy(const Projected& p, float d) const {
    int i0, j0, i1, j1;
    if (!touched(p, i0, j0, i1, j1)) return true;
    for (int j = j0; j <= j1; ++j) {
        const float* row = depth.data() + static_cast<size_t>(j * w);
        for (int i = i0; i <= i1; ++i)
            if (row[i] > d) return false;
    }
    return true;
}

bool OcclusionBuffer::isHidden(float x0, float y0, float z0, float x1, float y1, float z1) const {
    Projected p;
    if (!project(x0, y0, z0, x1, y1, z1, p)) return false;
    int i0, j0, i1, j1;
    if (!touched(p, i0, j0, i1, j1)) return false;
    for (int j = j0; j <= j1; ++j) {
        const float* row = depth.data() + static_cast<size_t>(j * w);
        for (int i = i0; i <= i1; ++i)
            if (!(row[i] < p.nearest)) return false;
    }
    return true;
}
