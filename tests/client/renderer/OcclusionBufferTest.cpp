#include <gtest/gtest.h>

#include <cmath>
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
        {"behind a wall, a hole in front of it", {WIDE_WALL}, {{-2, -2, -9, 2, 2, -8}}, {-1, -1, -31, 1, 1, -29},
         false},
        {"behind a wall, a hole behind it", {WIDE_WALL}, {{-2, -2, -21, 2, 2, -20}}, {-1, -1, -31, 1, 1, -29},
         true},
        {"behind a wall, a hole elsewhere in front", {WIDE_WALL}, {{20, -2, -9, 21, 2, -8}},
         {-1, -1, -31, 1, 1, -29}, true},
        {"behind a wall, a hole crossing the near plane", {WIDE_WALL}, {{20, -2, -9, 21, 2, 1}},
         {-1, -1, -31, 1, 1, -29}, false},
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

} // namespace
} // namespace levelrender
