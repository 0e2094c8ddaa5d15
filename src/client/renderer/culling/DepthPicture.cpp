#include "client/renderer/culling/DepthPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// Depth buffer steps between a hidden box's nearest corner and the farthest
// depth in front of it: the GL rounds each fragment's depth to a step, and
// its vertices and ours are transformed by matrices rounded apart.
constexpr double MARGIN_STEPS = 32.0;
// How far (in pixels) past the box's projected outline a pixel centre may
// still receive one of its fragments: the GL snaps corners to a sub-pixel
// grid, and draws through a guard band with a matrix of its own.
constexpr double PIXEL_SLACK = 0.25;
// The twelve edges of a box by its corners, corner c at (c & 1, c >> 1 & 1,
// c >> 2): every edge of its outline is one of them.
constexpr int EDGES[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

} // namespace

void DepthPicture::take(const float* depths, const Viewport& viewport, double nearDepth, double farDepth,
                        int depthBits, const float* clip) {
    ++taken;
    reopened = 0.0;
    view = viewport;
    depthNear = nearDepth;
    depthFar = farDepth;
    margin = MARGIN_STEPS * std::ldexp(1.0, -std::clamp(depthBits, 8, 32));
    for (int i = 0; i < 16; ++i) m[i] = clip[i];
    const size_t count = static_cast<size_t>(viewport.width) * static_cast<size_t>(viewport.height);
    if (depths != pixels.data()) pixels.assign(depths, depths + count);
    bw = (viewport.width + BLOCK - 1) / BLOCK;
    bh = (viewport.height + BLOCK - 1) / BLOCK;
    blocks.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0.0f);
    for (int y = 0; y < viewport.height; ++y) {
        const float* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(viewport.width);
        float* blockRow = blocks.data() + static_cast<size_t>(y / BLOCK) * static_cast<size_t>(bw);
        for (int x = 0; x < viewport.width; ++x) {
            float& block = blockRow[x / BLOCK];
            block = std::max(block, row[x]);
        }
    }
}

bool DepthPicture::project(float x0, float y0, float z0, float x1, float y1, float z1, Projected& out) const {
    out.acrossNear = false;
    if (pixels.empty()) return false;
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    out.nearest = HUGE_VAL;
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1}, zs[2] = {z0, z1};
    for (int c = 0; c < 8; ++c) {
        const double x = xs[c & 1], y = ys[c >> 1 & 1], z = zs[c >> 2];
        const double cx = m[0] * x + m[4] * y + m[8] * z + m[12];
        const double cy = m[1] * x + m[5] * y + m[9] * z + m[13];
        const double cz = m[2] * x + m[6] * y + m[10] * z + m[14];
        const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
        // In front of the near plane: z > -w in clip space.
        if (!(w > 0.0) || !(cz + w > 0.0)) {
            out.acrossNear = true;
            return false;
        }
        const double sx = view.x + (cx / w + 1.0) * 0.5 * view.width;
        const double sy = view.y + (cy / w + 1.0) * 0.5 * view.height;
        out.sx[c] = sx, out.sy[c] = sy;
        out.sd[c] = depthNear + (depthFar - depthNear) * (cz / w + 1.0) * 0.5;
        minX = std::min(minX, sx), maxX = std::max(maxX, sx);
        minY = std::min(minY, sy), maxY = std::max(maxY, sy);
        out.nearest = std::min(out.nearest, out.sd[c]);
    }
    // Pixel i of the viewport has its centre at view.x + i + 0.5.
    const double i0 = std::ceil(minX - view.x - 0.5 - PIXEL_SLACK), i1 = std::floor(maxX - view.x - 0.5 + PIXEL_SLACK);
    const double j0 = std::ceil(minY - view.y - 0.5 - PIXEL_SLACK), j1 = std::floor(maxY - view.y - 0.5 + PIXEL_SLACK);
    if (i1 < 0.0 || j1 < 0.0 || i0 > view.width - 1.0 || j0 > view.height - 1.0 || i0 > i1 || j0 > j1) return false;
    out.i0 = static_cast<int>(std::max(i0, 0.0));
    out.j0 = static_cast<int>(std::max(j0, 0.0));
    out.i1 = static_cast<int>(std::min(i1, view.width - 1.0));
    out.j1 = static_cast<int>(std::min(j1, view.height - 1.0));
    return true;
}

DepthPicture::Projected DepthPicture::reach(float x0, float y0, float z0, float x1, float y1, float z1) const {
    Projected p;
    if (project(x0, y0, z0, x1, y1, z1, p)) return p;
    // Across the near plane it may reach any pixel.
    p.i0 = 0, p.j0 = 0;
    p.i1 = p.acrossNear ? view.width - 1 : -1;
    p.j1 = p.acrossNear ? view.height - 1 : -1;
    return p;
}

double DepthPicture::reopen(float x0, float y0, float z0, float x1, float y1, float z1) {
    ++taken;
    const Projected p = reach(x0, y0, z0, x1, y1, z1);
    long closed = 0;
    for (int j = p.j0; j <= p.j1; ++j) {
        const float* row = pixels.data() + static_cast<size_t>(j) * static_cast<size_t>(view.width);
        for (int i = p.i0; i <= p.i1; ++i) closed += row[i] < 1.0f ? 1 : 0;
    }
    reopened += static_cast<double>(closed);
    open(x0, y0, z0, x1, y1, z1);
    return reopenedShare();
}

void DepthPicture::open(float x0, float y0, float z0, float x1, float y1, float z1) {
    const Projected p = reach(x0, y0, z0, x1, y1, z1);
    for (int j = p.j0; j <= p.j1; ++j) {
        float* row = pixels.data() + static_cast<size_t>(j) * static_cast<size_t>(view.width);
        std::fill(row + p.i0, row + p.i1 + 1, 1.0f);
        float* blockRow = blocks.data() + static_cast<size_t>(j / BLOCK) * static_cast<size_t>(bw);
        std::fill(blockRow + p.i0 / BLOCK, blockRow + p.i1 / BLOCK + 1, 1.0f);
    }
}

bool DepthPicture::blocksNearer(const Projected& p, float bound) const {
    for (int j = p.j0 / BLOCK; j <= p.j1 / BLOCK; ++j) {
        const float* row = blocks.data() + static_cast<size_t>(j) * static_cast<size_t>(bw);
        int open = 0;
        for (int i = p.i0 / BLOCK; i <= p.i1 / BLOCK; ++i) open |= row[i] < bound ? 0 : 1;
        if (open != 0) return false;
    }
    return true;
}

DepthPicture::Bound DepthPicture::boundOf(const Projected& p, bool flatX, bool flatY, bool flatZ) const {
    Bound bound;
    bound.floor = static_cast<float>(p.nearest - margin);
    bound.c = bound.floor;
    if (!flatX && !flatY && !flatZ) return bound;
    // Across a plane the window depth is a linear function of the window
    // position, as the GL interpolates it: fitted through the corner at the
    // origin and the next one along each axis the plane spans.
    const int u = flatX ? 2 : 1, v = flatZ ? 2 : 4;
    const double ux = p.sx[u] - p.sx[0], uy = p.sy[u] - p.sy[0], ud = p.sd[u] - p.sd[0];
    const double vx = p.sx[v] - p.sx[0], vy = p.sy[v] - p.sy[0], vd = p.sd[v] - p.sd[0];
    const double det = ux * vy - vx * uy;
    // Seen edge on, the plane covers hardly a pixel: its corner will do.
    if (!(std::fabs(det) > 1.0)) return bound;
    const double a = (ud * vy - vd * uy) / det, b = (ux * vd - vx * ud) / det;
    // At pixel centres, less the slack the outline was widened by.
    bound.a = a;
    bound.b = b;
    bound.c = p.sd[0] - a * (p.sx[0] - view.x - 0.5) - b * (p.sy[0] - view.y - 0.5) -
              (std::fabs(a) + std::fabs(b)) * PIXEL_SLACK - margin;
    return bound;
}

bool DepthPicture::outlineNearer(const Projected& p, const Bound& bound) const {
    for (int j = p.j0; j <= p.j1; ++j) {
        // The outline's reach across the band of rows whose points lie
        // within the slack of this row's centres: an edge's part in the band.
        const double lo = view.y + j + 0.5 - PIXEL_SLACK, hi = view.y + j + 0.5 + PIXEL_SLACK;
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (const auto& e : EDGES) {
            const double ax = p.sx[e[0]], ay = p.sy[e[0]], bx = p.sx[e[1]], by = p.sy[e[1]];
            const double y0 = std::max(lo, std::min(ay, by)), y1 = std::min(hi, std::max(ay, by));
            if (y0 > y1) continue;
            if (ay == by) {
                left = std::min(left, std::min(ax, bx)), right = std::max(right, std::max(ax, bx));
                continue;
            }
            const double slope = (bx - ax) / (by - ay);
            const double xa = ax + (y0 - ay) * slope, xb = ax + (y1 - ay) * slope;
            left = std::min(left, std::min(xa, xb)), right = std::max(right, std::max(xa, xb));
        }
        if (left > right) continue;
        const double i0 = std::ceil(left - view.x - 0.5 - PIXEL_SLACK), i1 = std::floor(right - view.x - 0.5 + PIXEL_SLACK);
        const int from = static_cast<int>(std::max(i0, static_cast<double>(p.i0)));
        const int to = static_cast<int>(std::min(i1, static_cast<double>(p.i1)));
        const float* row = pixels.data() + static_cast<size_t>(j) * static_cast<size_t>(view.width);
        // Without a branch per pixel, so that the compiler takes several;
        // the plane's depth in single precision from the row's first pixel
        // on, a step or two of the margin.
        int open = 0;
        if (bound.a == 0.0 && bound.b == 0.0) {
            for (int i = from; i <= to; ++i) open |= row[i] < bound.floor ? 0 : 1;
        } else {
            const auto first = static_cast<float>(bound.a * from + bound.b * j + bound.c);
            const auto step = static_cast<float>(bound.a);
            for (int i = from; i <= to; ++i) {
                const float least = std::max(bound.floor, first + step * static_cast<float>(i - from));
                open |= row[i] < least ? 0 : 1;
            }
        }
        if (open != 0) return false;
    }
    return true;
}

bool DepthPicture::isHidden(float x0, float y0, float z0, float x1, float y1, float z1) const {
    Projected p;
    if (!project(x0, y0, z0, x1, y1, z1, p)) return false;
    const Bound bound = boundOf(p, x0 == x1, y0 == y1, z0 == z1);
    // Most boxes tested are in sight, which a pixel inside their outline
    // (at the mean of their corners) mostly shows.
    double cx = 0.0, cy = 0.0;
    for (int c = 0; c < 8; ++c) cx += p.sx[c], cy += p.sy[c];
    const int ci = static_cast<int>(std::floor(cx / 8.0 - view.x)), cj = static_cast<int>(std::floor(cy / 8.0 - view.y));
    if (ci >= 0 && ci < view.width && cj >= 0 && cj < view.height) {
        const float least = std::max(bound.floor, static_cast<float>(bound.a * ci + bound.b * cj + bound.c));
        if (!(depthAt(ci, cj) < least)) return false;
    }
    return blocksNearer(p, bound.floor) || outlineNearer(p, bound);
}
