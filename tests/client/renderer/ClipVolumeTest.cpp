/*
 * Checks which boxes count as wholly inside a view widened sideways, and by what factor a viewport
 * may be widened. The two volume tests take a clip matrix from squareView and build a ClipVolume
 * from it with a widening factor. The first compares its answers with hand-placed boxes, the
 * second projects the corners of random boxes it accepted. The last test calls GuardBand alone
 * with sizes and limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/GuardBand.h"
#include "client/renderer/culling/ClipVolume.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/support/SquareView.h"

namespace levelrender {
namespace {

struct Box {
    float x0, y0, z0, x1, y1, z1;
};

// The view's edge lies as far sideways as the point lies ahead, so a box must fit at its nearest
// face: at z -9 the plain view ends at 9 and cuts x 12, twice the view ends at 18 and holds it.
TEST(ClipVolumeTest, OnlyBoxesWhollyInsideTheWidenedViewAndItsDepthsAreDrawnUncut) {
    struct Case {
        std::string name;
        float sides;
        Box box;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"in the middle", 1, {-1, -1, -11, 1, 1, -9}, true},
        {"a flat slice in the middle", 1, {-1, -1, -10, 1, 1, -10}, true},
        {"past the right edge of the view", 1, {8, -1, -11, 12, 1, -9}, false},
        {"past the right edge, within twice the view", 2, {8, -1, -11, 12, 1, -9}, true},
        {"past twice the view to the left", 2, {-25, -1, -11, -15, 1, -9}, false},
        {"above twice the view", 2, {-1, 15, -11, 1, 25, -9}, false},
        {"within three times the view below", 3, {-1, -25, -11, 1, -15, -9}, true},
        {"on the edge of twice the view", 2, {18, -1, -10, 20, 1, -10}, false},
        {"crossing the near plane", 2, {-0.1f, -0.1f, -2, 0.1f, 0.1f, -0.5f}, false},
        {"wholly behind the eye", 2, {-1, -1, 5, 1, 1, 6}, false},
        {"crossing the far plane", 2, {-1, -1, -120, 1, 1, -90}, false},
        {"beyond the far plane", 2, {-1, -1, -130, 1, 1, -120}, false},
        {"just inside the far plane", 2, {-1, -1, -99, 1, 1, -90}, true},
        {"the widened view does not widen the depths", 4, {-1, -1, -101, 1, 1, -99}, false},
    };
    const Frustum f = squareView();
    for (const Case& c : cases) {
        const ClipVolume volume(f.clip, c.sides);
        const Box& b = c.box;
        EXPECT_EQ(volume.contains(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1), c.inside) << c.name;
    }
}

TEST(ClipVolumeTest, EveryPointOfABoxItHoldsLiesInsideTheClipSpaceTheGLKeeps) {
    // Random boxes seen from a turned view: for every box held, every corner
    // must land within -s·w..s·w sideways and -w..w in depth, as the GL
    // computes them.
    const Frustum f = squareView(37.0f);
    unsigned seed = 7u;
    auto next = [&seed](float lo, float hi) {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same boxes on each
        // run.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int held = 0;
    for (int t = 0; t < 4000; ++t) {
        const float sides = t % 2 == 0 ? 2.0f : 3.0f;
        const ClipVolume volume(f.clip, sides);
        const float x = next(-150, 150), y = next(-150, 150), z = next(-150, 150);
        const Box b{x, y, z, x + next(0, 20), y + next(0, 20), z + next(0, 20)};
        // Refused boxes are skipped, so a volume that refuses too much is noticed only by the
        // count at the end.
        if (!volume.contains(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1)) continue;
        ++held;
        for (int c = 0; c < 8; ++c) {
            // The bits of c pick the low or high side per axis: c = 5 gives x1, y0, z1.
            const float p[3] = {(c & 1) != 0 ? b.x1 : b.x0, (c & 2) != 0 ? b.y1 : b.y0, (c & 4) != 0 ? b.z1 : b.z0};
            float clip[4];
            for (int r = 0; r < 4; ++r)
                clip[r] = f.clip[r] * p[0] + f.clip[4 + r] * p[1] + f.clip[8 + r] * p[2] + f.clip[12 + r];
            // Stops the test at a w of zero or less, for which no point could satisfy the bounds
            // below.
            ASSERT_GT(clip[3], 0.0f) << t;
            EXPECT_LT(std::abs(clip[0]), sides * clip[3]) << t << " corner " << c;
            EXPECT_LT(std::abs(clip[1]), sides * clip[3]) << t << " corner " << c;
            EXPECT_LT(std::abs(clip[2]), clip[3]) << t << " corner " << c;
        }
    }
    // Without this, a volume that holds nothing would pass with no corner checked.
    EXPECT_GT(held, 100);
}

TEST(GuardBandTest, AViewportIsWidenedWhereTheWiderOneStaysOnWholePixelsAndWithinTheGLsLimit) {
    struct Case {
        int size, largest, factor;
    };
    // The wider size must not exceed the limit: 5461 * 3 = 16383 fits, 5463 * 3 = 16389 does not,
    // and the factor falls back to 1.
    const Case cases[] = {
        {854, 16384, 2},  // even: twice
        {853, 16384, 3},  // odd: three times, so the offset is whole
        {8192, 16384, 2}, // just fits twice
        {8194, 16384, 1}, // twice would pass the limit
        {5461, 16384, 3}, // odd, just fits three times
        {5463, 16384, 1}, // odd, three times would pass it
        {1, 16384, 3},
        {0, 16384, 1}, // no window: nothing to widen
        {640, 0, 1},   // a GL that tells no limit
    };
    for (const Case& c : cases) EXPECT_EQ(GuardBand::factorFor(c.size, c.largest), c.factor) << c.size;
}

} // namespace
} // namespace levelrender
