/*
 * Checks box geometry against hand-worked tables: the face a segment hits in clip, the movement
 * shortened by the three collide methods, and expand, move and merge. Most cases use the box from
 * 0 to 1 on each axis, so expected values can be read off the coordinates. Row names are streamed
 * into the checks, so a failure tells which case broke.
 */
#include <gtest/gtest.h>

#include <vector>

#include "math/AABB.h"

namespace {

const AABB UNIT(0, 0, 0, 1, 1, 1);

// Compares exactly, so expected bounds should come from sums that float holds without rounding.
// EXPECT lets one run report all six bounds.
void expectBox(const AABB& actual, const AABB& expected, const char* name) {
    EXPECT_EQ(actual.minX, expected.minX) << name;
    EXPECT_EQ(actual.minY, expected.minY) << name;
    EXPECT_EQ(actual.minZ, expected.minZ) << name;
    EXPECT_EQ(actual.maxX, expected.maxX) << name;
    EXPECT_EQ(actual.maxY, expected.maxY) << name;
    EXPECT_EQ(actual.maxZ, expected.maxZ) << name;
}

}  // namespace

TEST(AABB, ClipReportsTheNearestFace) {
    struct Row {
        const char* name;
        Vec3 a, b;
        // Faces 0 and 1 are the low and high y sides, 2 and 3 those of z, 4 and 5 those of x.
        int face;  // -1: nothing
        Vec3 point;
    };
    // The first crossing along the segment wins, and from inside that is the exit. At equal
    // distance x goes before y and z, and y before z: from (-1, -1) to (1, 1) both x = 0 and y = 0
    // are met halfway, and face 4 is expected. A segment running along a border counts as a hit.
    const std::vector<Row> rows = {
        {"through -x", {-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, 4, {0, 0.5f, 0.5f}},
        {"through +x", {2, 0.5f, 0.5f}, {-1, 0.5f, 0.5f}, 5, {1, 0.5f, 0.5f}},
        {"through -y", {0.5f, -1, 0.5f}, {0.5f, 2, 0.5f}, 0, {0.5f, 0, 0.5f}},
        {"through +y", {0.5f, 2, 0.5f}, {0.5f, -1, 0.5f}, 1, {0.5f, 1, 0.5f}},
        {"through -z", {0.5f, 0.5f, -1}, {0.5f, 0.5f, 2}, 2, {0.5f, 0.5f, 0}},
        {"through +z", {0.5f, 0.5f, 2}, {0.5f, 0.5f, -1}, 3, {0.5f, 0.5f, 1}},
        {"starting inside leaves through +x", {0.5f, 0.5f, 0.5f}, {3, 0.5f, 0.5f}, 5, {1, 0.5f, 0.5f}},
        {"starting inside leaves through -y", {0.5f, 0.5f, 0.5f}, {0.5f, -3, 0.5f}, 0, {0.5f, 0, 0.5f}},
        {"edge tie between x and y faces", {-1, -1, 0.5f}, {1, 1, 0.5f}, 4, {0, 0, 0.5f}},
        {"edge tie between +x and +y faces", {2, 2, 0.5f}, {0, 0, 0.5f}, 5, {1, 1, 0.5f}},
        {"edge tie between x and z faces", {-1, 0.5f, -1}, {1, 0.5f, 1}, 4, {0, 0.5f, 0}},
        {"edge tie between y and z faces", {0.5f, -1, -1}, {0.5f, 1, 1}, 0, {0.5f, 0, 0}},
        {"along the top border", {-1, 1, 0.5f}, {2, 1, 0.5f}, 4, {0, 1, 0.5f}},
        {"touching a corner", {-1, -1, -1}, {0, 0, 0}, 4, {0, 0, 0}},
        {"passing above", {-1, 1.5f, 0.5f}, {2, 1.5f, 0.5f}, -1, {}},
        {"stopping short", {-2, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, -1, {}},
        {"inside without leaving", {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, -1, {}},
        {"zero length outside", {3, 3, 3}, {3, 3, 3}, -1, {}},
    };
    for (const Row& row : rows) {
        const HitResult hit = UNIT.clip(row.a, row.b);
        if (row.face < 0) {
            EXPECT_EQ(hit.type, HitResult::NOTHING) << row.name;
            continue;
        }
        // ASSERT ends the whole test here, later rows included, since the fields below mean little
        // without a hit.
        ASSERT_EQ(hit.type, HitResult::TILE) << row.name;
        EXPECT_EQ(hit.face, row.face) << row.name;
        EXPECT_EQ(hit.x, 0) << row.name;
        EXPECT_EQ(hit.y, 0) << row.name;
        EXPECT_EQ(hit.z, 0) << row.name;
        EXPECT_EQ(hit.entity, nullptr) << row.name;
        EXPECT_FALSE(hit.fallbackPick) << row.name;
        // The point is interpolated, and a crossing a third of the way along has no exact float,
        // hence the tolerance.
        EXPECT_NEAR(hit.pos.x, row.point.x, 1e-6f) << row.name;
        EXPECT_NEAR(hit.pos.y, row.point.y, 1e-6f) << row.name;
        EXPECT_NEAR(hit.pos.z, row.point.z, 1e-6f) << row.name;
    }
}

TEST(AABB, ClipOnAnOffsetBox) {
    const AABB box(10, 64, -5, 11, 65, -4);
    // Going down from 70 to 60, the segment meets y = 65 halfway and y = 64 later, so the top face
    // is expected.
    const HitResult hit = box.clip(Vec3(10.5f, 70, -4.5f), Vec3(10.5f, 60, -4.5f));
    ASSERT_EQ(hit.type, HitResult::TILE);
    EXPECT_EQ(hit.face, 1);
    EXPECT_EQ(hit.pos.y, 65.0f);
}

TEST(AABB, CollideShortensMovementTowardsTheObstacle) {
    enum Axis { X, Y, Z };
    struct Row {
        const char* name;
        Axis axis;
        // The moving box; UNIT is the obstacle it is tested against.
        AABB other;
        float move, expected;
    };
    // A box whose high x is -1 has a gap of 1 to UNIT, so a move of 3 becomes 1, while 0.5 fits
    // and stays. The move is kept whole when the boxes merely touch on another axis, or already
    // overlap on the axis of movement.
    const std::vector<Row> rows = {
        {"x towards, stops at the face", X, {-2, 0, 0, -1, 1, 1}, 3, 1},
        {"x towards, short move kept", X, {-2, 0, 0, -1, 1, 1}, 0.5f, 0.5f},
        {"x towards from +x", X, {2, 0, 0, 3, 1, 1}, -3, -1},
        {"x already touching stops at 0", X, {-1, 0, 0, 0, 1, 1}, 2, 0},
        {"x moving away", X, {-2, 0, 0, -1, 1, 1}, -3, -3},
        {"x already overlapping", X, {-0.5f, 0, 0, 0.5f, 1, 1}, 3, 3},
        {"x touching only on y (below)", X, {-2, -1, 0, -1, 0, 1}, 3, 3},
        {"x touching only on y (above)", X, {-2, 1, 0, -1, 2, 1}, 3, 3},
        {"x touching only on z", X, {-2, 0, 1, -1, 1, 2}, 3, 3},
        {"x partly overlapping on y", X, {-2, 0.9f, 0, -1, 1.9f, 1}, 3, 1},
        {"x zero move", X, {-2, 0, 0, -1, 1, 1}, 0, 0},
        {"y falling onto the top", Y, {0.2f, 3, 0.2f, 0.8f, 4, 0.8f}, -5, -2},
        {"y rising into the bottom", Y, {0, -3, 0, 1, -1, 1}, 2, 1},
        {"y touching only on x", Y, {1, 3, 0, 2, 4, 1}, -5, -5},
        {"z towards", Z, {0, 0, 4, 1, 1, 5}, -6, -3},
        {"z towards from -z", Z, {0, 0, -3, 1, 1, -2}, 4, 2},
        {"z touching only on x", Z, {-1, 0, 4, 0, 1, 5}, -6, -6},
    };
    for (const Row& row : rows) {
        float actual = 0;
        switch (row.axis) {
            case X: actual = UNIT.clipXCollide(row.other, row.move); break;
            case Y: actual = UNIT.clipYCollide(row.other, row.move); break;
            case Z: actual = UNIT.clipZCollide(row.other, row.move); break;
        }
        EXPECT_FLOAT_EQ(actual, row.expected) << row.name;
    }
}

TEST(AABB, ExpandMoveAndMerge) {
    struct Row {
        const char* name;
        AABB actual, expected;
    };
    AABB moved = UNIT;
    moved.move(2, -1, 0.5f);
    // expand stretches just the side the sign points to: -2 on y lowers minY and leaves maxY.
    // merge covers the gap too, so x from 0 to 3 and 5 to 6 gives 0 to 6.
    const std::vector<Row> rows = {
        {"expand mixed", UNIT.expand(1, -2, 0), {0, -2, 0, 2, 1, 1}},
        {"expand negative x, positive z", UNIT.expand(-0.5f, 0, 3), {-0.5f, 0, 0, 1, 1, 4}},
        {"expand nothing", UNIT.expand(0, 0, 0), UNIT},
        {"move in place", moved, {2, -1, 0.5f, 3, 0, 1.5f}},
        {"merge overlapping", AABB(0, 0, 0, 3, 1, 1).merge(AABB(0, 0, 1, 1, 1, 2)), {0, 0, 0, 3, 1, 2}},
        {"merge apart", AABB(0, 0, 0, 3, 1, 1).merge(AABB(5, 0, 0, 6, 1, 1)), {0, 0, 0, 6, 1, 1}},
        {"merge contained", AABB(-1, -1, -1, 2, 2, 2).merge(UNIT), {-1, -1, -1, 2, 2, 2}},
    };
    for (const Row& row : rows) expectBox(row.actual, row.expected, row.name);
    AABB chained = UNIT;
    // Relies on move returning the box itself; with a returned copy the second step would be lost
    // and y would stay 0 to 1.
    chained.move(1, 0, 0).move(0, 1, 0);
    expectBox(chained, AABB(1, 1, 0, 2, 2, 1), "move chained");
}
