/*
 * Checks the planes Frustum takes from a projection and a model-view matrix, and the box test
 * built on them. frustumOf makes a frustum from ready matrices and expectBoxes runs a table of
 * named boxes against it. The last test adds FrustumCuller, which takes world boxes and moves them
 * by the camera position before testing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "client/renderer/support/ViewMatrices.h"
#include "math/AABB.h"

namespace levelrender {
namespace {

struct BoxCase {
    std::string name;
    AABB box;
    bool visible;
};

void expectBoxes(const FrustumData& data, const std::vector<BoxCase>& cases) {
    for (const BoxCase& c : cases) {
        const AABB& b = c.box;
        EXPECT_EQ(data.cubeInFrustum(b.minX, b.minY, b.minZ, b.maxX, b.maxY, b.maxZ), c.visible) << c.name;
        // The corners may come in either order.
        EXPECT_EQ(data.cubeInFrustum(b.maxX, b.maxY, b.maxZ, b.minX, b.minY, b.minZ), c.visible) << c.name;
    }
}

Frustum frustumOf(const ViewMatrices& m) {
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    return f;
}

TEST(FrustumTest, IdentityMatricesGiveTheUnitCube) {
    const Frustum f = frustumOf(ViewMatrices::identity());
    // The rows are right, left, bottom, top, far and near. A point is inside a plane a, b, c, d
    // when a*x + b*y + c*z + d is above 0: for the first row at x = 0.5 that is -0.5 + 1 = 0.5.
    const float expected[6][4] = {
        {-1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, 1}, {0, 0, 1, 1}};
    for (int side = 0; side < 6; ++side) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.planes[side][i], expected[side][i], 0.005f) << side << " " << i;
    }
    // A box is refused only when all its corners fail the same plane. A corner exactly on a plane
    // gives 0 and fails. The near plane refuses nothing, so the box at z -3 to -2 counts as
    // visible.
    expectBoxes(f, {
        {"inside", AABB(-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f), true},
        {"wholly beyond x = 1", AABB(1.5f, -0.5f, -0.5f, 2.0f, 0.5f, 0.5f), false},
        {"straddling x = 1", AABB(0.5f, -0.5f, -0.5f, 2.0f, 0.5f, 0.5f), true},
        {"all corners on x = 1", AABB(1.0f, -0.5f, -0.5f, 1.0f, 0.5f, 0.5f), false},
        {"beyond the far plane", AABB(-0.5f, -0.5f, 1.5f, 0.5f, 0.5f, 2.0f), false},
        {"beyond the near plane only", AABB(-0.5f, -0.5f, -3.0f, 0.5f, 0.5f, -2.0f), true},
        {"below", AABB(-0.5f, -3.0f, -0.5f, 0.5f, -2.0f, 0.5f), false},
        {"outside two planes at a corner but no single one wholly",
         AABB(0.9f, 0.9f, -0.5f, 3.0f, 3.0f, 0.5f), true},
    });
}

TEST(FrustumTest, PerspectiveViewKeepsWhatTheCameraSees) {
    // 70 degrees high, 854 × 480, looking along -z from the origin.
    const Frustum f = frustumOf(ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, 256.0f));
    // At depth 10 the view reaches about 7 up and 12.5 to the side, so the box from x -20 to -5
    // crosses the left edge. The box behind is refused by the side planes, not the near one: at z
    // = 9 the top plane keeps only y below about -6.3.
    expectBoxes(f, {
        {"ahead", AABB(-1, -1, -11, 1, 1, -9), true},
        {"behind", AABB(-1, -1, 9, 1, 1, 11), false},
        {"past the far plane", AABB(-1, -1, -300, 1, 1, -280), false},
        {"just inside the far plane", AABB(-1, -1, -260, 1, 1, -250), true},
        {"far to the left", AABB(-100, -1, -11, -90, 1, -9), false},
        {"across the left edge", AABB(-20, -1, -11, -5, 1, -9), true},
        {"high above", AABB(-1, 50, -11, 1, 60, -9), false},
        {"between the eye and the near plane", AABB(-0.01f, -0.01f, -0.02f, 0.01f, 0.01f, -0.01f), true},
        {"around the eye", AABB(-1, -1, -1, 1, 1, 1), true},
    });
}

TEST(FrustumTest, TurnedCameraSeesAlongItsNewAxis) {
    // The last argument turns the camera by 90 degrees, so it looks along -x.
    const Frustum f = frustumOf(ViewMatrices::perspective(70.0f, 1.0f, 0.05f, 256.0f, 90.0f));
    expectBoxes(f, {
        {"ahead along -x", AABB(-11, -1, -1, -9, 1, 1), true},
        {"the old forward", AABB(-1, -1, -11, 1, 1, -9), false},
        {"behind along +x", AABB(9, -1, -1, 11, 1, 1), false},
    });
}

TEST(FrustumTest, NormalisedPlanesHaveUnitNormals) {
    struct Case {
        std::string name;
        float plane[4];
    };
    const std::vector<Case> cases = {
        {"3 4 0", {3, 4, 0, 10}}, {"tiny", {1e-3f, 0, 0, 1e-3f}}, {"large", {0, 0, -5000, 2500}},
        {"unit", {0, 1, 0, -7}}};
    for (const Case& c : cases) {
        float planes[16][16] = {};
        for (int i = 0; i < 4; ++i) planes[2][i] = c.plane[i];
        // Divides the whole row by the length of its first three values, the offset included: 3,
        // 4, 0, 10 has length 5 and becomes 0.6, 0.8, 0, 2.
        Frustum::normalizePlane(planes, 2);
        const float len = std::sqrt(c.plane[0] * c.plane[0] + c.plane[1] * c.plane[1] + c.plane[2] * c.plane[2]);
        for (int i = 0; i < 4; ++i) {
            // One percent of error is allowed; the small constant covers values of 0, where a
            // relative tolerance would be 0 too.
            EXPECT_NEAR(planes[2][i], c.plane[i] / len, 0.01f * std::fabs(c.plane[i] / len) + 1e-6f) << c.name;
        }
        EXPECT_EQ(planes[1][0], 0.0f) << c.name; // other rows untouched
    }
}

TEST(FrustumTest, CullerMovesBoxesByTheCamera) {
    const Frustum f = frustumOf(ViewMatrices::perspective(70.0f, 1.0f, 0.05f, 256.0f));
    const FrustumCuller culler(f, 100.0f, 64.0f, -200.0f);
    // Less the camera position this box runs from -1, -1, -11 to 1, 1, -9, straight ahead; the
    // next one ends up at z 9 to 11, behind.
    EXPECT_TRUE(culler.isVisible(AABB(99, 63, -211, 101, 65, -209)));
    EXPECT_FALSE(culler.isVisible(AABB(99, 63, -191, 101, 65, -189)));
    // A box at the camera itself is tested as if at the frustum's origin.
    EXPECT_TRUE(culler.isVisible(AABB(99, 63, -201, 101, 65, -199)));
    // Visible if the camera were at the origin, but here it moves to x -101 to -99 and z 189 to
    // 191.
    EXPECT_FALSE(culler.isVisible(AABB(-1, -1, -11, 1, 1, -9)));
}

} // namespace
} // namespace levelrender
