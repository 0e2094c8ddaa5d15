/*
 * Checks the pixel rectangle that ScreenBounds gives for a set of world boxes seen through a clip
 * matrix. A table of hand-worked cases fixes exact rectangles, and a random test projects box
 * corners itself and requires the rectangle to hold those that land in the viewport. Both take the
 * matrix from squareView, build a fresh ScreenBounds from it, add boxes and only then ask for
 * pixels.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/ScreenBounds.h"
#include "client/renderer/support/SquareView.h"

namespace levelrender {
namespace {

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

struct Rect {
    int x, y, w, h;
    // EXPECT_EQ on two rectangles needs this operator. There is no printer for the type, so the
    // failing check writes out the four numbers itself.
    bool operator==(const Rect&) const = default;
};

TEST(ScreenBoundsTest, TheRectangleOfPixelsTheBoxesMayCover) {
    struct Case {
        std::string name;
        std::vector<Box> boxes;
        Rect viewport;
        bool any;
        Rect expected;
    };
    // Ahead: corners at x = ±1/9 and ±1/11 of the half-width, pixels
    // 44.4 to 55.6, widened by a pixel each way after rounding out.
    const Box ahead = {-1, -1, -11, 1, 1, -9};
    // Two boxes join: the second box spans x 4 to 5 at depth 10, so pixels 70 to 75, or 76 once
    // widened; with the first box's left edge at 43 the width is 33. Across the right edge: x = 5
    // at depth 10 gives 75, widened to 74, and the far side is cut at 100, leaving 26.
    const std::vector<Case> cases = {
        {"nothing", {}, {0, 0, 100, 100}, false, {}},
        {"a box ahead", {ahead}, {0, 0, 100, 100}, true, {43, 43, 14, 14}},
        {"in a viewport off the corner", {ahead}, {10, 20, 100, 100}, true, {53, 63, 14, 14}},
        {"two boxes join", {ahead, {4, -1, -10, 5, 1, -10}}, {0, 0, 100, 100}, true, {43, 43, 33, 14}},
        {"past the right edge", {{20, -1, -11, 30, 1, -9}}, {0, 0, 100, 100}, false, {}},
        {"across the right edge", {{5, -1, -10, 30, 1, -10}}, {0, 0, 100, 100}, true, {74, 44, 26, 12}},
        {"across the eye's plane: anywhere", {{-1, -1, -2, 1, 1, 0.5f}}, {0, 0, 100, 100}, true, {0, 0, 100, 100}},
        {"behind the eye: anywhere", {ahead, {-1, -1, 5, 1, 1, 6}}, {0, 0, 100, 100}, true, {0, 0, 100, 100}},
        {"an empty viewport", {ahead}, {0, 0, 0, 100}, false, {}},
    };
    const Frustum f = squareView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bounds gather the boxes added to them, so sharing one object between cases would let
        // earlier boxes widen later rectangles.
        ScreenBounds bounds(f.clip);
        for (const Box& b : c.boxes) bounds.add(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1);
        // Emptiness tells whether a box was added, not whether pixels are covered: the box past
        // the right edge leaves the bounds non-empty although pixels() returns false.
        EXPECT_EQ(bounds.isEmpty(), c.boxes.empty());
        Rect got{};
        const Rect& v = c.viewport;
        ASSERT_EQ(bounds.pixels(v.x, v.y, v.w, v.h, got.x, got.y, got.w, got.h), c.any);
        // The rectangle is compared only when pixels() reports one; what it leaves in the outputs
        // otherwise is not part of the check.
        if (c.any) {
            EXPECT_EQ(got, c.expected) << got.x << ", " << got.y << ", " << got.w << ", " << got.h;
        }
    }
}

TEST(ScreenBoundsTest, EveryCornerInFrontOfTheEyeLandsInsideTheRectangle) {
    const Frustum f = squareView(37.0f);
    std::mt19937 random(20261228);
    std::uniform_real_distribution<float> place(-60.0f, 60.0f), size(0.0f, 16.0f);
    const int vw = 854, vh = 480;
    int checked = 0;
    for (int i = 0; i < 2000; ++i) {
        // Only the low corner is drawn here. Braced initialisers are evaluated left to right, so
        // the random draws are used in a fixed order, which separate function arguments would not
        // promise.
        const Box b = {place(random), place(random), place(random), 0, 0, 0};
        const Box box = {b.x0, b.y0, b.z0, b.x0 + size(random), b.y0 + size(random), b.z0 + size(random)};
        ScreenBounds bounds(f.clip);
        bounds.add(box.x0, box.y0, box.z0, box.x1, box.y1, box.z1);
        Rect r{};
        const bool any = bounds.pixels(0, 0, vw, vh, r.x, r.y, r.w, r.h);
        // The three bits of the corner number pick the high or low side per axis: corner 5 is
        // binary 101, so x1, y0, z1.
        for (int corner = 0; corner < 8; ++corner) {
            const float x = (corner & 1) != 0 ? box.x1 : box.x0;
            const float y = (corner & 2) != 0 ? box.y1 : box.y0;
            const float z = (corner & 4) != 0 ? box.z1 : box.z0;
            const float* m = f.clip;
            // The matrix is stored column by column, so the fourth row sits at 3, 7, 11 and 15. At
            // w = 0 the division below has no result, and a negative w would mirror the point, so
            // such corners are skipped.
            const float w = m[3] * x + m[7] * y + m[11] * z + m[15];
            if (w <= 0.0f) continue;
            // Maps -1..1 to 0..vw: a corner on the centre line gives 0.5 * 854 = 427.
            const float px = ((m[0] * x + m[4] * y + m[8] * z + m[12]) / w + 1.0f) * 0.5f * vw;
            const float py = ((m[1] * x + m[5] * y + m[9] * z + m[13]) / w + 1.0f) * 0.5f * vh;
            // Only the corners that land in the viewport must be covered.
            if (px < 0.0f || px >= vw || py < 0.0f || py >= vh) continue;
            // Asserted only once a corner is known to be on screen; for a box without such a
            // corner either answer is accepted.
            ASSERT_TRUE(any) << "box " << i;
            EXPECT_GE(px, static_cast<float>(r.x)) << "box " << i;
            EXPECT_LE(px, static_cast<float>(r.x + r.w)) << "box " << i;
            EXPECT_GE(py, static_cast<float>(r.y)) << "box " << i;
            EXPECT_LE(py, static_cast<float>(r.y + r.h)) << "box " << i;
            ++checked;
        }
    }
    // Without a floor on the count, the test could pass by skipping nearly all of the 16000
    // corners.
    EXPECT_GT(checked, 1000);
}

} // namespace
} // namespace levelrender
