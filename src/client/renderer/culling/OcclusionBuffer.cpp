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
// How near (in pixels) a point may come to its pixel's edge and still be
// counted inside it whatever the rounding.
constexpr float PIXEL_EDGE = 1.0f / 256.0f;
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

} // namespace

OcclusionBuffer::OcclusionBuffer(int width, int height)
    : w(width), h(height), depth(static_cast<size_t>(width * height), FAR),
      holes(static_cast<size_t>(width * height), FAR), shapeRoom(static_cast<size_t>(height)) {}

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
    // Each corner's clip coordinates are sums of one product per axis: the
    // products are made once per face of the box, and summed in the same
    // order as a whole product would be, so every corner comes out the same.
    float px[2][4], py[2][4], pz[2][4];
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1}, zs[2] = {z0, z1};
    for (int e = 0; e < 2; ++e)
        for (int r = 0; r < 4; ++r) {
            px[e][r] = m[r] * xs[e];
            py[e][r] = m[4 + r] * ys[e];
            pz[e][r] = m[8 + r] * zs[e];
        }
    float cx[8], cy[8], cw[8];
    bool behind = false;
    int n = 0;
    for (int iz = 0; iz < nz; ++iz)
        for (int iy = 0; iy < ny; ++iy)
            for (int ix = 0; ix < nx; ++ix, ++n) {
                const float* a = px[ix];
                const float* b = py[iy];
                const float* d = pz[iz];
                cx[n] = a[0] + b[0] + d[0] + m[12];
                cy[n] = a[1] + b[1] + d[1] + m[13];
                const float cz = a[2] + b[2] + d[2] + m[14];
                cw[n] = a[3] + b[3] + d[3] + m[15];
                // In front of the near plane: z > -w in clip space.
                behind |= !(cz + cw[n] > 0.0f) || !(cw[n] > 0.0f);
            }
    if (behind) return false;
    out.corners = n;
    // The divisions apart, where the compiler may do several at once.
    for (int c = 0; c < n; ++c) {
        out.sx[c] = (cx[c] / cw[c] + 1.0f) * halfW;
        out.sy[c] = (cy[c] / cw[c] + 1.0f) * halfH;
    }
    for (int c = 0; c < n; ++c) {
        out.nearest = std::min(out.nearest, cw[c]);
        out.farthest = std::max(out.farthest, cw[c]);
        out.minX = std::min(out.minX, out.sx[c]), out.maxX = std::max(out.maxX, out.sx[c]);
        out.minY = std::min(out.minY, out.sy[c]), out.maxY = std::max(out.maxY, out.sy[c]);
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

bool OcclusionBuffer::projectFront(float x0, float y0, float z0, float x1, float y1, float z1,
                                   Projected& out) const {
    out.nearest = 0.0f;
    out.farthest = 0.0f;
    out.minX = out.minY = FAR;
    out.maxX = out.maxY = -FAR;
    out.corners = 0;
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1}, zs[2] = {z0, z1};
    // Clip coordinates of the corners, corner c at (c & 1, c >> 1 & 1, c >> 2).
    float cx[8], cy[8], cw[8], ahead[8];
    for (int c = 0; c < 8; ++c) {
        const float x = xs[c & 1], y = ys[c >> 1 & 1], z = zs[c >> 2];
        cx[c] = m[0] * x + m[4] * y + m[8] * z + m[12];
        cy[c] = m[1] * x + m[5] * y + m[9] * z + m[13];
        cw[c] = m[3] * x + m[7] * y + m[11] * z + m[15];
        ahead[c] = m[2] * x + m[6] * y + m[10] * z + m[14] + cw[c]; // > 0 in front of the near plane
    }
    const float halfW = 0.5f * static_cast<float>(w), halfH = 0.5f * static_cast<float>(h);
    bool any = false;
    auto take = [&](float x, float y, float pw) {
        out.minX = std::min(out.minX, (x / pw + 1.0f) * halfW), out.maxX = std::max(out.maxX, (x / pw + 1.0f) * halfW);
        out.minY = std::min(out.minY, (y / pw + 1.0f) * halfH), out.maxY = std::max(out.maxY, (y / pw + 1.0f) * halfH);
        any = true;
    };
    // The part in front is the hull of its corners there and of the points
    // where the edges leaving them cross the plane.
    for (int c = 0; c < 8; ++c) {
        if (!(ahead[c] > 0.0f)) continue;
        if (!(cw[c] > 0.0f)) return false;
        take(cx[c], cy[c], cw[c]);
        for (int axis = 1; axis < 8; axis <<= 1) {
            const int o = c ^ axis;
            if (ahead[o] > 0.0f) continue;
            const float t = ahead[c] / (ahead[c] - ahead[o]);
            const float pw = cw[c] + t * (cw[o] - cw[c]);
            if (!(pw > 0.0f)) return false;
            take(cx[c] + t * (cx[o] - cx[c]), cy[c] + t * (cy[o] - cy[c]), pw);
        }
    }
    if (!any) {
        // Wholly behind the plane: it shows nowhere.
        out.minX = out.minY = FAR;
        out.maxX = out.maxY = -FAR;
        return true;
    }
    // The crossings are worked out in rounded steps: a pixel more each way.
    out.minX -= 1.0f, out.minY -= 1.0f;
    out.maxX += 1.0f, out.maxY += 1.0f;
    return true;
}

void OcclusionBuffer::addHole(float x0, float y0, float z0, float x1, float y1, float z1) {
    Projected p;
    int i0 = 0, j0 = 0, i1 = w - 1, j1 = h - 1;
    // Crossing the near plane: a hole from the eye on wherever its part in
    // front may show, or everywhere when that cannot be told.
    float nearest = 0.0f;
    if (project(x0, y0, z0, x1, y1, z1, p)) {
        if (!touched(p, i0, j0, i1, j1)) return;
        nearest = p.nearest;
    } else if (projectFront(x0, y0, z0, x1, y1, z1, p)) {
        if (!touched(p, i0, j0, i1, j1)) return;
    }
    anyHole = true;
    for (int j = j0; j <= j1; ++j) {
        float* row = holes.data() + static_cast<size_t>(j * w);
        for (int i = i0; i <= i1; ++i) row[i] = std::min(row[i], nearest);
    }
}

bool OcclusionBuffer::addOccluder(float x0, float y0, float z0, float x1, float y1, float z1) {
    Shape shape;
    shapeOf(x0, y0, z0, x1, y1, z1, shape, shapeRoom.data());
    return drawShape(shape);
}

void OcclusionBuffer::shapeOf(float x0, float y0, float z0, float x1, float y1, float z1, Shape& out,
                              Row* room) const {
    out.ready = false;
    out.answer = false;
    // A box too small on the screen to hold a whole pixel is not worth its
    // projection.
    const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1), cz = 0.5f * (z0 + z1);
    const float cw = m[3] * cx + m[7] * cy + m[11] * cz + m[15];
    const float extent = std::max(x1 - x0, std::max(y1 - y0, z1 - z0));
    if (cw > 0.0f && extent * pixelsPerUnit < MIN_PIXELS * cw) return;
    // Across the near plane or outside the view, it may count once the
    // view moves on.
    Projected p;
    out.answer = true;
    if (!project(x0, y0, z0, x1, y1, z1, p)) return;
    if (!touched(p, out.i0, out.j0, out.i1, out.j1)) return;
    out.answer = false;
    // Narrower than a pixel either way, no pixel lies wholly inside it.
    if (p.maxX - p.minX < 1.0f || p.maxY - p.minY < 1.0f) return;
    out.depth = p.farthest * (1.0f + DEPTH_MARGIN);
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
    // Where the lines y = k - INSET and y = k + INSET cross the outline, each
    // edge visiting only the lines it spans.
    struct RowSpan {
        float lo, hi;
    };
    // On the stack, as several threads shape at once; a taller picture than
    // the game's takes room of its own.
    RowSpan below[DEFAULT_HEIGHT + 1], above[DEFAULT_HEIGHT + 1];
    RowSpan* belowAt = below;
    RowSpan* aboveAt = above;
    std::vector<RowSpan> wider;
    if (h > DEFAULT_HEIGHT) {
        wider.resize(2 * static_cast<size_t>(h + 1));
        belowAt = wider.data();
        aboveAt = belowAt + (h + 1);
    }
    for (int k = k0; k <= k1; ++k) {
        belowAt[k] = {FAR, -FAR};
        aboveAt[k] = {FAR, -FAR};
    }
    for (int e = 0; e < edgeCount; ++e) {
        const Edge& edge = edges[e];
        const int first = std::max(k0, floorClamped(edge.y0, k0, k1) - 1);
        const int last = std::min(k1, floorClamped(edge.y1, k0, k1) + 2);
        for (int k = first; k <= last; ++k) {
            const float fy = static_cast<float>(k);
            for (const auto& [y, span] : {std::pair<float, RowSpan*>{fy - INSET, &belowAt[k]}, {fy + INSET, &aboveAt[k]}}) {
                if (y < edge.y0 || y > edge.y1) continue;
                const float x = edge.x0 + (y - edge.y0) * edge.slope;
                span->lo = std::min(span->lo, x);
                span->hi = std::max(span->hi, x);
            }
        }
    }
    // Pixels [i, i + 1] of row k - 1 with both corners inside on both lines.
    float prevLo = 0.0f, prevHi = -1.0f;
    for (int k = k0; k <= k1; ++k) {
        const float lo = std::max(belowAt[k].lo, aboveAt[k].lo) + INSET, hi = std::min(belowAt[k].hi, aboveAt[k].hi) - INSET;
        const float from = std::max(lo, prevLo), to = std::min(hi, prevHi);
        if (k > k0) {
            Row& row = room[k - 1 - k0];
            row = {1, 0};
            if (from <= to) {
                row.from = static_cast<int16_t>(-floorClamped(-from, -w, 0));
                row.to = static_cast<int16_t>(floorClamped(to, 0, w) - 1);
            }
        }
        prevLo = lo, prevHi = hi;
    }
    out.firstRow = k0;
    out.rowCount = k1 - k0;
    out.rows = room;
    out.ready = true;
}

bool OcclusionBuffer::drawShape(const Shape& shape) {
    if (!shape.ready) return shape.answer;
    const float d = shape.depth;
    // Behind what is drawn already wherever it could reach, it would change
    // no pixel: nearest first, most occluders of a view are.
    if (coveredBy(shape.i0, shape.j0, shape.i1, shape.j1, d)) return false;
    int changed = 0;
    for (int r = 0; r < shape.rowCount; ++r) {
        const int i0 = shape.rows[r].from, i1 = shape.rows[r].to;
        const size_t at = static_cast<size_t>((shape.firstRow + r) * w);
        float* row = depth.data() + at;
        const float* holeRow = holes.data() + at;
        // Without branches, so that the compiler takes several pixels
        // at once.
        if (anyHole) {
            // A pixel a hole keeps from it counts as changed: the box
            // writes there once the hole is gone.
            for (int i = i0; i <= i1; ++i) {
                const bool nearer = d < row[i];
                const bool open = !(holeRow[i] <= d);
                changed |= nearer ? 1 : 0;
                row[i] = nearer && open ? d : row[i];
            }
        } else {
            for (int i = i0; i <= i1; ++i) {
                changed |= d < row[i] ? 1 : 0;
                row[i] = std::min(row[i], d);
            }
        }
    }
    return changed != 0;
}

bool OcclusionBuffer::coveredBy(int i0, int j0, int i1, int j1, float d) const {
    for (int j = j0; j <= j1; ++j) {
        // A row at a time, its pixels without a branch each.
        const float* row = depth.data() + static_cast<size_t>(j * w);
        int farther = 0;
        for (int i = i0; i <= i1; ++i) farther |= row[i] > d ? 1 : 0;
        if (farther != 0) return false;
    }
    return true;
}

bool OcclusionBuffer::seenAtCentre(float x0, float y0, float z0, float x1, float y1, float z1) const {
    const float x = 0.5f * (x0 + x1), y = 0.5f * (y0 + y1), z = 0.5f * (z0 + z1);
    const float cw = m[3] * x + m[7] * y + m[11] * z + m[15];
    if (!(cw > 0.0f)) return false;
    const float sx = ((m[0] * x + m[4] * y + m[8] * z + m[12]) / cw + 1.0f) * (0.5f * static_cast<float>(w));
    const float sy = ((m[1] * x + m[5] * y + m[9] * z + m[13]) / cw + 1.0f) * (0.5f * static_cast<float>(h));
    if (!(sx >= 0.0f && sx < static_cast<float>(w) && sy >= 0.0f && sy < static_cast<float>(h))) return false;
    // Well inside its pixel, so that rounding cannot have moved it out of
    // the pixels the whole box touches.
    const int i = static_cast<int>(sx), j = static_cast<int>(sy);
    const float fx = sx - static_cast<float>(i), fy = sy - static_cast<float>(j);
    if (fx < PIXEL_EDGE || fx > 1.0f - PIXEL_EDGE || fy < PIXEL_EDGE || fy > 1.0f - PIXEL_EDGE) return false;
    // The box's nearest corner lies at this depth or nearer: the pixel
    // holding nothing nearer than the point keeps the box in sight.
    return !(depth[static_cast<size_t>(j * w + i)] < cw * (1.0f + DEPTH_MARGIN));
}

bool OcclusionBuffer::isHidden(float x0, float y0, float z0, float x1, float y1, float z1) const {
    // Most boxes tested are in sight, which one point of the box shows for
    // the price of one corner's projection instead of eight.
    if (seenAtCentre(x0, y0, z0, x1, y1, z1)) return false;
    Projected p;
    if (!project(x0, y0, z0, x1, y1, z1, p)) return false;
    int i0, j0, i1, j1;
    if (!touched(p, i0, j0, i1, j1)) return false;
    for (int j = j0; j <= j1; ++j) {
        const float* row = depth.data() + static_cast<size_t>(j * w);
        int open = 0;
        for (int i = i0; i <= i1; ++i) open |= row[i] < p.nearest ? 0 : 1;
        if (open != 0) return false;
    }
    return true;
}
