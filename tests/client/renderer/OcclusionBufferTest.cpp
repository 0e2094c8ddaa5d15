#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {
namespace {

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

struct OcclusionCase {
    std::string name;
    std::vector<Box> occluders;
    std::vector<Box> holes;
    Box tested;
    bool hidden;
};

// Looking along -z from the origin, 70 degrees high at 854 × 480: at depth
// d the view reaches about 1.25 d to each side and 0.7 d up and down.
Frustum view(float yaw = 0.0f) {
    const ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, 256.0f, yaw);
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    return f;
}

bool hiddenIn(OcclusionBuffer& buffer, const Frustum& f, const OcclusionCase& c) {
    buffer.begin(f.clip);
    for (const Box& h : c.holes) buffer.addHole(h.x0, h.y0, h.z0, h.x1, h.y1, h.z1);
    for (const Box& o : c.occluders) buffer.addOccluder(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
    const Box& t = c.tested;
    return buffer.isHidden(t.x0, t.y0, t.z0, t.x1, t.y1, t.z1);
}

// A wall 10 blocks ahead, 10 wide and high, and one beyond the view's edges.
const Box WALL{-5, -5, -11, 5, 5, -10};
const Box WIDE_WALL{-100, -100, -11, 100, 100, -10};
// Ground two blocks under the eye, from just ahead to 80 blocks away.
const Box FLOOR{-100, -12, -80, 100, -2, -1};

TEST(OcclusionBufferTest, BoxesBehindOpaqueBoxesAreHiddenAndNothingElse) {
    const std::vector<OcclusionCase> cases = {
        {"nothing drawn hides nothing", {}, {}, {-1, -1, -31, 1, 1, -29}, false},
        {"behind the wall", {WALL}, {}, {-1, -1, -31, 1, 1, -29}, true},
        {"beside the wall, as far away", {WALL}, {}, {20, -1, -31, 22, 1, -29}, false},
        {"partly behind the wall, partly beside it", {WALL}, {}, {0, -1, -31, 22, 1, -29}, false},
        {"in front of the wall", {WALL}, {}, {-1, -1, -8, 1, 1, -6}, false},
        {"reaching into the wall", {WALL}, {}, {-1, -1, -12, 1, 1, -9}, false},
        {"just behind the wall's far side", {WALL}, {}, {-1, -1, -12, 1, 1, -11.1f}, true},
        {"touching the wall's far side", {WALL}, {}, {-1, -1, -12, 1, 1, -11}, false},
        {"touching the wall's front", {WALL}, {}, {-1, -1, -10, 1, 1, -9}, false},
        {"on the floor's top", {FLOOR}, {}, {-1, -2, -22, 1, -1, -18}, false},
        {"below the floor's top beyond its far end", {FLOOR}, {}, {-1, -3, -200, 1, -2.5f, -100}, false},
        {"a flat slice on the floor's top", {FLOOR}, {}, {-8, -2, -40, 8, -2, -10}, false},
        {"a flat slice facing the eye behind the wall", {WALL}, {}, {-1, -1, -30, 1, 1, -30}, true},
        {"a flat slice facing the eye beside the wall", {WALL}, {}, {20, -1, -30, 22, 1, -30}, false},
        {"a level slice behind the wall", {WALL}, {}, {-1, 0, -40, 1, 0, -20}, true},
        {"a level slice reaching past the wall's side", {WALL}, {}, {-1, 0, -40, 30, 0, -20}, false},
        {"crossing the near plane behind a wall", {WIDE_WALL}, {}, {-1, -1, -40, 1, 1, 0.01f}, false},
        {"wholly behind the eye", {WIDE_WALL}, {}, {-1, -1, 5, 1, 1, 6}, false},
        {"an occluder crossing the near plane counts for nothing", {{-100, -100, -11, 100, 100, 0.5f}}, {},
         {-1, -1, -31, 1, 1, -29}, false},
        {"through a gap between two walls", {{-100, -5, -11, -0.5f, 5, -10}, {0.5f, -5, -11, 100, 5, -10}}, {},
         {-0.2f, -0.2f, -31, 0.2f, 0.2f, -29}, false},
        {"behind one of the two walls", {{-100, -5, -11, -0.5f, 5, -10}, {0.5f, -5, -11, 100, 5, -10}}, {},
         {-10, -1, -31, -5, 1, -29}, true},
        {"behind two walls meeting edge to edge, across the seam",
         {{-100, -5, -11, 0, 5, -10}, {0, -5, -11, 100, 5, -10}}, {}, {-1, -1, -31, 1, 1, -29}, false},
        {"behind a wall, reaching past the screen's edge", {WIDE_WALL}, {}, {-60, -1, -41, -20, 1, -39}, true},
        {"behind a wall ending at the screen's edge, past its end", {{-100, -5, -11, -10, 5, -10}}, {},
         {-60, -1, -41, -20, 1, -39}, false},
        {"beside a wall, behind a wider one partly behind it", {WALL, {-100, -100, -31, 100, 100, -30}}, {},
         {20, -1, -41, 22, 1, -39}, true},
        {"between a wall and a smaller one wholly behind it", {WIDE_WALL, {-5, -5, -31, 5, 5, -30}}, {},
         {-1, -1, -21, 1, 1, -19}, true},
        {"behind a wall, a hole in front of it", {WIDE_WALL}, {{-2, -2, -9, 2, 2, -8}}, {-1, -1, -31, 1, 1, -29},
         false},
        {"behind a wall, a hole behind it", {WIDE_WALL}, {{-2, -2, -21, 2, 2, -20}}, {-1, -1, -31, 1, 1, -29},
         true},
        {"behind a wall, a hole elsewhere in front", {WIDE_WALL}, {{20, -2, -9, 21, 2, -8}},
         {-1, -1, -31, 1, 1, -29}, true},
        {"behind a wall, a hole crossing the near plane in front of it", {WIDE_WALL}, {{-2, -2, -9, 2, 2, 1}},
         {-1, -1, -31, 1, 1, -29}, false},
        {"behind a wall, a hole holding the eye", {WIDE_WALL}, {{-8, -8, -8, 8, 8, 8}}, {-1, -1, -31, 1, 1, -29},
         false},
        {"behind a wall, a hole crossing the near plane beside the eye, showing elsewhere", {WIDE_WALL},
         {{20, -2, -9, 21, 2, 1}}, {-1, -1, -31, 1, 1, -29}, true},
        {"behind a wall, a hole crossing the near plane and reaching into sight at the side", {WIDE_WALL},
         {{2, -2, -9, 40, 2, 1}}, {-1, -1, -31, 1, 1, -29}, true},
        {"behind a wall, at the side, a hole crossing the near plane reaching there", {WIDE_WALL},
         {{2, -2, -9, 40, 2, 1}}, {30, -1, -31, 32, 1, -29}, false},
        {"behind a wall, a hole wholly behind the eye", {WIDE_WALL}, {{-8, -8, 2, 8, 8, 10}},
         {-1, -1, -31, 1, 1, -29}, true},
    };
    OcclusionBuffer buffer;
    const Frustum f = view();
    for (const OcclusionCase& c : cases) EXPECT_EQ(hiddenIn(buffer, f, c), c.hidden) << c.name;
}

TEST(OcclusionBufferTest, TurnedViewsHideTheSameBoxes) {
    // A block ahead hides a small box straight behind it and not one as far
    // off to the side, whichever way the view turns.
    OcclusionBuffer buffer;
    for (float yaw : {0.0f, 37.0f, 90.0f, 180.0f, 251.0f}) {
        const Frustum f = view(yaw);
        const float r = yaw * 3.14159265f / 180.0f;
        // The view's forward and right directions on the ground.
        const float fx = -std::sin(r), fz = -std::cos(r), rx = std::cos(r), rz = -std::sin(r);
        auto cube = [&](float ahead, float right, float half) {
            const float cx = fx * ahead + rx * right, cz = fz * ahead + rz * right;
            return Box{cx - half, -half, cz - half, cx + half, half, cz + half};
        };
        const Box block = cube(20.0f, 0.0f, 5.0f);
        EXPECT_TRUE(hiddenIn(buffer, f, {"behind", {block}, {}, cube(60.0f, 0.0f, 0.5f), true})) << yaw;
        EXPECT_FALSE(hiddenIn(buffer, f, {"beside", {block}, {}, cube(60.0f, 40.0f, 0.5f), false})) << yaw;
    }
}

TEST(OcclusionBufferTest, OccludersWriteTheirFarthestDepthInsideTheirOutline) {
    OcclusionBuffer buffer(128, 64);
    const Frustum f = view();
    buffer.begin(f.clip);
    buffer.addOccluder(-5, -5, -11, 5, 5, -10);
    // The centre holds the far side's depth (a little beyond, never nearer);
    // the corners of the buffer hold nothing.
    const float centre = buffer.depthAt(64, 32);
    EXPECT_GE(centre, 11.0f);
    EXPECT_LT(centre, 11.01f);
    EXPECT_TRUE(std::isinf(buffer.depthAt(0, 0)));
    EXPECT_TRUE(std::isinf(buffer.depthAt(127, 63)));
    // The outline spans x/w = ±0.5 (±5 at depth 10) and ±0.45 (at 11):
    // ±0.5 of the 1.25 the view reaches to each side, about 25.7 pixels
    // either side of the centre; pixels up to it are drawn, none beyond.
    const float reach = 0.5f * f.projection[0] * 64.0f;
    for (int i = 0; i < 128; ++i) {
        const float left = static_cast<float>(i), right = left + 1.0f;
        const bool inside = left >= 64.0f - reach + 0.01f && right <= 64.0f + reach - 0.01f;
        const bool outside = right <= 64.0f - reach || left >= 64.0f + reach;
        if (inside) {
            EXPECT_FALSE(std::isinf(buffer.depthAt(i, 32))) << i;
        } else if (outside) {
            EXPECT_TRUE(std::isinf(buffer.depthAt(i, 32))) << i;
        }
    }
    // A new frame starts empty.
    buffer.begin(f.clip);
    EXPECT_TRUE(std::isinf(buffer.depthAt(64, 32)));
}

// Whether an occluder may count in a later frame: false only when it lay in
// view and changed no pixel, so that a cull may leave it out for a while.
TEST(OcclusionBufferTest, AnOccluderTellsWhetherItCouldCount) {
    struct Case {
        std::string name;
        std::vector<Box> before; // drawn first
        Box occluder;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"into an empty picture", {}, WALL, true},
        {"the same box again", {WALL}, WALL, false},
        {"behind a nearer one", {WALL}, {-2, -2, -31, 2, 2, -30}, false},
        {"half behind a nearer one", {WALL}, {0, -2, -31, 40, 2, -30}, true},
        {"in front of a farther one", {{-5, -5, -31, 5, 5, -30}}, WALL, true},
        {"behind the eye", {}, {-5, -5, 10, 5, 5, 11}, true},
        {"across the near plane", {}, {-5, -5, -1, 5, 5, 1}, true},
        {"beside the view", {}, {100, -5, -11, 110, 5, -10}, true},
        {"too small to hold a pixel", {}, {0, 0, -100, 0.1f, 0.1f, -99.9f}, false},
        {"thinner than a pixel across", {}, {0, -5, -101, 0.2f, 5, -100}, false},
    };
    const Frustum f = view();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OcclusionBuffer buffer(128, 64);
        buffer.begin(f.clip);
        for (const Box& o : c.before) buffer.addOccluder(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
        const Box& o = c.occluder;
        EXPECT_EQ(buffer.addOccluder(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1), c.counts);
    }
}

// The view's matrices multiplied (clip = projection × model-view), and the
// clip w of a point, in doubles.
struct Clip {
    float m[16];
    double w(double x, double y, double z) const { return m[3] * x + m[7] * y + m[11] * z + m[15]; }
    // Inside the view: on the screen and in front of the near plane.
    bool inView(const double* p) const {
        double c[4];
        for (int r = 0; r < 4; ++r) c[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
        return c[3] > 0.0 && std::fabs(c[0]) <= c[3] && std::fabs(c[1]) <= c[3] && c[2] >= -c[3];
    }
};

// Where the segment from the eye to p first enters the box, as a fraction of
// the way (2 when it misses).
double entryAlong(const double* eye, const double* p, const Box& b) {
    const double lo[3] = {b.x0, b.y0, b.z0}, hi[3] = {b.x1, b.y1, b.z1};
    double enter = 0.0, leave = 1e300;
    for (int a = 0; a < 3; ++a) {
        const double d = p[a] - eye[a];
        if (d == 0.0) {
            if (eye[a] < lo[a] || eye[a] > hi[a]) return 2.0;
            continue;
        }
        double t0 = (lo[a] - eye[a]) / d, t1 = (hi[a] - eye[a]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave ? enter : 2.0;
}

// Repeatable random numbers in [lo, hi).
struct Rolls {
    uint32_t seed;
    float operator()(float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
    }
};

// A view from a raised, turned and tilted eye.
Frustum tiltedView(const float* eye, float yaw, float pitchDegrees) {
    ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, 256.0f, yaw);
    // Tilt about the view's x axis, then move the eye.
    const float pitch = pitchDegrees * 3.14159265f / 180.0f, c = std::cos(pitch), sn = std::sin(pitch);
    float tilted[16];
    for (int col = 0; col < 4; ++col) {
        const float* mv = m.modelView + 4 * col;
        tilted[4 * col + 0] = mv[0];
        tilted[4 * col + 1] = c * mv[1] - sn * mv[2];
        tilted[4 * col + 2] = sn * mv[1] + c * mv[2];
        tilted[4 * col + 3] = mv[3];
    }
    for (int r = 0; r < 3; ++r)
        tilted[12 + r] = -(tilted[r] * eye[0] + tilted[4 + r] * eye[1] + tilted[8 + r] * eye[2]);
    std::copy(tilted, tilted + 16, m.modelView);
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    return f;
}

// The point the column-major clip matrix takes to the normalised device
// coordinates (x, y, z), by solving the matrix in doubles.
bool unproject(const float* m, double x, double y, double z, double* out) {
    double a[4][5];
    const double rhs[4] = {x, y, z, 1.0};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) a[r][c] = m[4 * c + r];
        a[r][4] = rhs[r];
    }
    for (int c = 0; c < 4; ++c) {
        int best = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[best][c])) best = r;
        if (a[best][c] == 0.0) return false;
        std::swap(a[c], a[best]);
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double k = a[r][c] / a[c][c];
            for (int k2 = c; k2 < 5; ++k2) a[r][k2] -= k * a[c][k2];
        }
    }
    double p[4];
    for (int r = 0; r < 4; ++r) p[r] = a[r][4] / a[r][r];
    for (int i = 0; i < 3; ++i) out[i] = p[i] / p[3];
    return true;
}

TEST(OcclusionBufferTest, AnOccludersDepthInEveryPixelLiesBeyondItsFront) {
    // One opaque box at a time from random eyes: wherever the buffer holds a
    // depth, every sight line through that pixel meets the box no farther
    // than that depth, which lies no farther than the box's farthest corner.
    Rolls next{777u};
    int pixels = 0;
    for (int v = 0; v < 60; ++v) {
        const float eye[3] = {next(-3, 3), next(-3, 3), next(-3, 3)};
        const Frustum f = tiltedView(eye, next(0, 360), next(-70, 70));
        const float x = next(-20, 20), y = next(-20, 20), z = next(-20, 20);
        const Box o{x, y, z, x + next(0.5f, 24), y + next(0.5f, 24), z + next(0.5f, 24)};
        OcclusionBuffer buffer;
        buffer.begin(f.clip);
        buffer.addOccluder(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
        const double e[3] = {eye[0], eye[1], eye[2]};
        Clip clip;
        std::copy(f.clip, f.clip + 16, clip.m);
        double farthest = 0.0;
        for (int c = 0; c < 8; ++c)
            farthest = std::max(farthest, clip.w((c & 1) != 0 ? o.x1 : o.x0, (c & 2) != 0 ? o.y1 : o.y0,
                                                 (c & 4) != 0 ? o.z1 : o.z0));
        for (int j = 0; j < buffer.height(); ++j)
            for (int i = 0; i < buffer.width(); ++i) {
                const float held = buffer.depthAt(i, j);
                if (std::isinf(held)) continue;
                ++pixels;
                for (double di : {0.001, 0.5, 0.999})
                    for (double dj : {0.001, 0.5, 0.999}) {
                        // A far point on the sight line through this spot.
                        const double ndcX = 2.0 * (i + di) / buffer.width() - 1.0,
                                     ndcY = 2.0 * (j + dj) / buffer.height() - 1.0;
                        double far[3];
                        ASSERT_TRUE(unproject(f.clip, ndcX, ndcY, 0.999, far));
                        const double along = entryAlong(e, far, o);
                        ASSERT_LT(along, 1.0) << "view " << v << " pixel " << i << " " << j << " misses the box";
                        const double front = along * clip.w(far[0], far[1], far[2]);
                        ASSERT_LE(front, held) << "view " << v << " pixel " << i << " " << j;
                    }
                EXPECT_LE(held, farthest * 1.001) << "view " << v << " pixel " << i << " " << j;
            }
    }
    EXPECT_GT(pixels, 10000);
}

TEST(OcclusionBufferTest, NoPointOfAHiddenBoxCanBeSeen) {
    // Views from raised, turned and tilted eyes over random opaque boxes; for
    // every box the buffer calls hidden, points all over it (corners, faces
    // and inside) must each lie behind an occluder on the way from the eye.
    Rolls next{12345u};
    int hiddenBoxes = 0, tested = 0;
    for (int v = 0; v < 12; ++v) {
        const float eye[3] = {next(-3, 3), next(-3, 3), next(-3, 3)};
        const Frustum f = tiltedView(eye, next(0, 360), next(-60, 60));
        Clip clip;
        std::copy(f.clip, f.clip + 16, clip.m);

        std::vector<Box> occluders;
        for (int i = 0; i < 40; ++i) {
            const float x = next(-30, 30), y = next(-30, 30), z = next(-30, 30);
            Box b{x, y, z, x + next(0.5f, 16), y + next(0.5f, 16), z + next(0.5f, 16)};
            // Boxes holding the eye are never occluders.
            if (eye[0] >= b.x0 && eye[0] <= b.x1 && eye[1] >= b.y0 && eye[1] <= b.y1 && eye[2] >= b.z0 &&
                eye[2] <= b.z1)
                continue;
            occluders.push_back(b);
        }
        OcclusionBuffer buffer;
        buffer.begin(f.clip);
        for (const Box& o : occluders) buffer.addOccluder(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
        const double e[3] = {eye[0], eye[1], eye[2]};
        for (int t = 0; t < 2000; ++t) {
            float x = next(-40, 40), y = next(-40, 40), z = next(-40, 40);
            float size = 10.0f;
            if (t % 2 == 1) {
                // Small boxes about a corner of an occluder, crossing its faces.
                const Box& o = occluders[static_cast<size_t>(t / 2) % occluders.size()];
                const int corner = t / 2 % 8;
                size = next(0.05f, 2.0f);
                x = ((corner & 1) != 0 ? o.x1 : o.x0) + next(-size, 0.0f);
                y = ((corner & 2) != 0 ? o.y1 : o.y0) + next(-size, 0.0f);
                z = ((corner & 4) != 0 ? o.z1 : o.z0) + next(-size, 0.0f);
            }
            // Flat slices of faces as well as boxes.
            const int flat = t / 2 % 4;
            Box b{x, y, z, x + (flat == 1 ? 0 : next(0.02f, size)), y + (flat == 2 ? 0 : next(0.02f, size)),
                  z + (flat == 3 ? 0 : next(0.02f, size))};
            ++tested;
            if (!buffer.isHidden(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1)) continue;
            ++hiddenBoxes;
            for (int i = 0; i <= 6; ++i)
                for (int j = 0; j <= 6; ++j)
                    for (int k = 0; k <= 6; ++k) {
                        const double p[3] = {b.x0 + (b.x1 - b.x0) * i / 6.0, b.y0 + (b.y1 - b.y0) * j / 6.0,
                                             b.z0 + (b.z1 - b.z0) * k / 6.0};
                        if (!clip.inView(p)) continue;
                        bool behind = false;
                        for (const Box& o : occluders) behind = behind || entryAlong(e, p, o) < 1.0 - 1e-9;
                        ASSERT_TRUE(behind) << "view " << v << ", box " << t << " at " << p[0] << " " << p[1] << " "
                                            << p[2] << ", depth " << clip.w(p[0], p[1], p[2]);
                    }
        }
    }
    // The views hide a fair share of the boxes, so the check has cases.
    EXPECT_GT(hiddenBoxes, tested / 50);
}

TEST(OcclusionBufferTest, AHoleCrossingTheNearPlaneKeepsOccludersOutWhereverItsFrontShows) {
    // Holes crossing the near plane at random, a wall behind them filling the
    // view: a small box behind the wall on the sight line through any point
    // of a hole's part in front of the plane is never hidden.
    Rolls next{4242u};
    const Frustum f = view();
    Clip clip;
    std::copy(f.clip, f.clip + 16, clip.m);
    const Box wall{-200, -200, -41, 200, 200, -40};
    int sightLines = 0, hiddenElsewhere = 0;
    for (int h = 0; h < 300; ++h) {
        const float x = next(-40, 24), y = next(-40, 24);
        const Box hole{x, y, next(-16, -0.06f), x + next(0.5f, 16), y + next(0.5f, 16), next(-0.04f, 16)};
        OcclusionBuffer buffer;
        buffer.begin(f.clip);
        buffer.addHole(hole.x0, hole.y0, hole.z0, hole.x1, hole.y1, hole.z1);
        buffer.addOccluder(wall.x0, wall.y0, wall.z0, wall.x1, wall.y1, wall.z1);
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j)
                for (int k = 0; k <= 8; ++k) {
                    const double p[3] = {hole.x0 + (hole.x1 - hole.x0) * i / 8.0,
                                         hole.y0 + (hole.y1 - hole.y0) * j / 8.0,
                                         hole.z0 + (hole.z1 - hole.z0) * k / 8.0};
                    if (!clip.inView(p)) continue;
                    // The same sight line at depth 60, behind the wall.
                    const double s = -60.0 / p[2];
                    const float q[3] = {static_cast<float>(p[0] * s), static_cast<float>(p[1] * s), -60.0f};
                    ++sightLines;
                    ASSERT_FALSE(buffer.isHidden(q[0] - 0.01f, q[1] - 0.01f, q[2] - 0.01f, q[0] + 0.01f,
                                                 q[1] + 0.01f, q[2] + 0.01f))
                        << "hole " << h << " point " << p[0] << " " << p[1] << " " << p[2];
                }
        // Far from where the hole shows, the wall still hides.
        const float side = hole.x0 > 0 ? -40.0f : 40.0f;
        if (buffer.isHidden(side - 1, -1, -61, side + 1, 1, -59)) ++hiddenElsewhere;
    }
    EXPECT_GT(sightLines, 2000);
    EXPECT_GT(hiddenElsewhere, 100);
}

} // namespace
} // namespace levelrender
