/*
 * Checks vector construction, constants, distances, clipping against axis planes, normalizing and
 * turning, mostly through tables of rows with a name for the failure message. Results that are
 * exact in binary are compared exactly; those that pass through division or trigonometry go
 * through expectVec with a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "math/Vec3.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The nearest float lies slightly above a quarter turn, and its cosine is about -4e-8 instead of
// zero, so the turn rows need a tolerance.
constexpr float HALF_PI = 1.57079632679f;

// A tolerance of zero selects exact comparison. Even then -0.0f equals 0.0f, so the sign of a zero
// has to be tested with signbit, and a NaN component would fail in both branches.
void expectVec(const Vec3& actual, const Vec3& expected, const std::string& name, float tolerance = 0.0f) {
    if (tolerance == 0.0f) {
        EXPECT_EQ(actual.x, expected.x) << name;
        EXPECT_EQ(actual.y, expected.y) << name;
        EXPECT_EQ(actual.z, expected.z) << name;
    } else {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
    }
}

}  // namespace

TEST(Vec3, ConstructorStoresZerosAsPositiveZero) {
    const Vec3 v(-0.0f, 1.0f, -0.0f);
    EXPECT_FALSE(std::signbit(v.x));
    EXPECT_EQ(v.y, 1.0f);
    EXPECT_FALSE(std::signbit(v.z));
    const Vec3 negative(-2.5f, -0.0f, NaN);
    EXPECT_EQ(negative.x, -2.5f);
    EXPECT_FALSE(std::signbit(negative.y));
    EXPECT_TRUE(std::isnan(negative.z));
}

TEST(Vec3, StaticVectors) {
    struct Row {
        const char* name;
        const Vec3& actual;
        Vec3 expected;
    };
    const std::vector<Row> rows = {
        {"ZERO", Vec3::ZERO, {0, 0, 0}},          {"ONE", Vec3::ONE, {1, 1, 1}},
        {"UNIT_X", Vec3::UNIT_X, {1, 0, 0}},      {"UNIT_Y", Vec3::UNIT_Y, {0, 1, 0}},
        {"UNIT_Z", Vec3::UNIT_Z, {0, 0, 1}},      {"NEG_UNIT_X", Vec3::NEG_UNIT_X, {-1, 0, 0}},
        {"NEG_UNIT_Y", Vec3::NEG_UNIT_Y, {0, -1, 0}}, {"NEG_UNIT_Z", Vec3::NEG_UNIT_Z, {0, 0, -1}},
    };
    for (const Row& row : rows) expectVec(row.actual, row.expected, row.name);
}

TEST(Vec3, Distances) {
    struct Row {
        const char* name;
        Vec3 a, b;
        float sqr, distance;
    };
    // The points are chosen for whole-number roots: the diagonal gives 1 + 4 + 4 = 9 and a
    // distance of 3, so both results can be compared exactly.
    const std::vector<Row> rows = {
        {"same point", {1, 2, 3}, {1, 2, 3}, 0, 0},
        {"axis", {0, 0, 0}, {0, -4, 0}, 16, 4},
        {"diagonal", {0, 0, 0}, {1, 2, 2}, 9, 3},
        {"offset", {-1, 5, 2}, {2, 1, 2}, 25, 5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.a.distanceToSqr(row.b), row.sqr) << row.name;
        EXPECT_EQ(row.a.distanceTo(row.b), row.distance) << row.name;
    }
}

TEST(Vec3, ClipAgainstPlanes) {
    enum Axis { X, Y, Z };
    struct Row {
        const char* name;
        Axis axis;
        Vec3 a, b;
        float plane;
        bool crosses;
        Vec3 point;
    };
    // The point is found by the fraction of the segment at which the plane lies. Running backwards
    // from x = 2 to 0 with the plane at 0.5 gives (0.5 - 2) / (0 - 2) = 0.75, so y = 1 + 0.75 * 2
    // = 2.5 and z = 1 - 0.75 * 2 = -0.5. Both end points count as crossings. A segment spanning
    // 0.0003 along the axis is refused as parallel, one spanning 0.00032 is accepted.
    const std::vector<Row> rows = {
        {"parallel on the plane", X, {1, 0, 0}, {1, 5, 5}, 1, false, {}},
        {"plane at the end point", X, {0, 0, 0}, {2, 4, 6}, 2, true, {2, 4, 6}},
        {"plane at the start point", X, {0, 0, 0}, {2, 4, 6}, 0, true, {0, 0, 0}},
        {"halfway", X, {0, 0, 0}, {2, 4, 6}, 1, true, {1, 2, 3}},
        {"running backwards", X, {2, 1, 1}, {0, 3, -1}, 0.5f, true, {0.5f, 2.5f, -0.5f}},
        {"plane before the segment", X, {0, 0, 0}, {2, 0, 0}, -1, false, {}},
        {"plane beyond the segment", X, {0, 0, 0}, {2, 0, 0}, 3, false, {}},
        {"too short along the axis", X, {0, 0, 0}, {0.0003f, 1, 0}, 0.0001f, false, {}},
        {"just long enough", X, {0, 0, 0}, {0.00032f, 0, 0}, 0.00032f, true, {0.00032f, 0, 0}},
        {"y plane", Y, {1, -1, 2}, {1, 3, 6}, 0, true, {1, 0, 3}},
        {"y parallel", Y, {0, 2, 0}, {5, 2, 5}, 2, false, {}},
        {"y beyond", Y, {0, 0, 0}, {0, 1, 0}, 1.5f, false, {}},
        {"z plane", Z, {4, 0, 8}, {0, 4, 0}, 2, true, {1, 3, 2}},
        {"z parallel", Z, {0, 0, 3}, {1, 1, 3}, 3, false, {}},
        {"z before", Z, {0, 0, 3}, {0, 0, 4}, 2, false, {}},
    };
    for (const Row& row : rows) {
        // The 99s show whether the clip wrote to its output: on a miss they must still be there,
        // so callers may keep an earlier value in it.
        Vec3 out(99, 99, 99);
        bool crosses = false;
        switch (row.axis) {
            case X: crosses = row.a.clipX(row.b, row.plane, out); break;
            case Y: crosses = row.a.clipY(row.b, row.plane, out); break;
            case Z: crosses = row.a.clipZ(row.b, row.plane, out); break;
        }
        EXPECT_EQ(crosses, row.crosses) << row.name;
        expectVec(out, row.crosses ? row.point : Vec3(99, 99, 99), row.name, 1e-6f);
    }
}

TEST(Vec3, Normalized) {
    struct Row {
        const char* name;
        Vec3 in, expected;
    };
    // Vectors too short to give a direction become zero instead of being blown up: the second row
    // has a length of about 0.00007, below the limit, while 0.0002 is above it. A NaN component
    // also has to end in ZERO and not spread to the result.
    const std::vector<Row> rows = {
        {"zero", {0, 0, 0}, Vec3::ZERO},
        {"shorter than 0.0001", {0.00005f, 0.00005f, 0}, Vec3::ZERO},
        {"not a number", {NaN, 1, 0}, Vec3::ZERO},
        {"3-4-5", {3, 0, 4}, {0.6f, 0, 0.8f}},
        {"negative axis", {0, -2, 0}, {0, -1, 0}},
        {"just long enough", {0.0002f, 0, 0}, {1, 0, 0}},
    };
    for (const Row& row : rows) expectVec(row.in.normalized(), row.expected, row.name, 1e-6f);
}

TEST(Vec3, TurnsAddBothTerms) {
    // The turns add their second term in both rows, so a quarter turn swaps
    // the two components instead of rotating them, and turns do not keep the length.
    enum Turn { XROT, YROT };
    struct Row {
        const char* name;
        Turn turn;
        Vec3 in;
        float angle;
        Vec3 expected;
    };
    // At an eighth turn sine and cosine are equal, so a component starting from 1 and 1 becomes
    // c45 + c45, about 1.414. The vector's length grows from 1.414 to 2.
    const float c45 = static_cast<float>(std::cos(static_cast<double>(HALF_PI / 2)));
    const std::vector<Row> rows = {
        {"yRot quarter turn of x", YROT, {1, 5, 0}, HALF_PI, {0, 5, 1}},
        {"yRot quarter turn of z", YROT, {0, 5, 1}, HALF_PI, {1, 5, 0}},
        {"yRot half turn", YROT, {2, 3, 0}, 2 * HALF_PI, {-2, 3, 0}},
        {"yRot eighth turn", YROT, {1, 0, 1}, HALF_PI / 2, {2 * c45, 0, 2 * c45}},
        {"yRot zero", YROT, {1, 2, 3}, 0, {1, 2, 3}},
        {"xRot quarter turn of y", XROT, {7, 1, 0}, HALF_PI, {7, 0, 1}},
        {"xRot quarter turn of z", XROT, {7, 0, 1}, HALF_PI, {7, 1, 0}},
        {"xRot negative quarter", XROT, {0, 1, 0}, -HALF_PI, {0, 0, -1}},
        {"xRot eighth turn", XROT, {0, 1, 1}, HALF_PI / 2, {0, 2 * c45, 2 * c45}},
    };
    for (const Row& row : rows) {
        // The turns change the vector in place, so they work on a copy of the constant row.
        Vec3 v = row.in;
        if (row.turn == YROT) v.yRot(row.angle);
        else v.xRot(row.angle);
        expectVec(v, row.expected, row.name, 1e-6f);
    }
}
