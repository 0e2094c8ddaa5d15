/*
 * Checks the numbers and meshes behind the sky: when sun and moon are drawn, the moon's picture,
 * stars, dome, clouds and the shadow's colour and shapes. Each test calls SkyMaths with plain
 * values and needs nothing set up or run before it. Formulas are checked against tables of worked
 * cases, while meshes are checked by properties such as size, winding and closedness. Functions
 * ending in Stale decide whether something already built can be kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "client/renderer/SkyMaths.h"

namespace {

// Slightly more than two pi: 105 degrees turned into radians with it and back with exact pi gives
// about 105.0002, so the cases right on a limit are sensitive to the constant.
constexpr float TWO_PI = 6.2832f;

// One sun angle with the expected visibility of both discs, as the moon's place follows from the
// sun's.
struct DiscCase {
    std::string name;
    float degrees; // of the sun's angle
    bool sun, moon;
};

// A disc shows up to 105 degrees either side of straight up, so 105 and 255 are in while 106 and
// 254 are out. The moon stands opposite the sun: with the sun at 285 it is at 465, a full turn
// past 105, and still shows; at 286 it has set.
TEST(SkyMathsTest, SunAndMoonStandAboveTheHorizon) {
    const DiscCase cases[] = {
        {"noon", 0.0f, true, false},
        {"sun at the 105 limit, moon risen", 105.0f, true, true},
        {"sun just below", 106.0f, false, true},
        {"midnight", 180.0f, false, true},
        {"sun still below at 254", 254.0f, false, true},
        {"sun rises at 255, moon still up", 255.0f, true, true},
        {"moon at its 105 limit", 285.0f, true, true},
        {"moon sets", 286.0f, true, false},
        {"both in the sky", 80.0f, true, true},
    };
    for (const DiscCase& c : cases) {
        const float sunAngle = c.degrees / 360.0f * TWO_PI;
        EXPECT_EQ(SkyMaths::discVisible(SkyMaths::discAngle(sunAngle, true)), c.sun) << c.name;
        EXPECT_EQ(SkyMaths::discVisible(SkyMaths::discAngle(sunAngle, false)), c.moon) << c.name;
    }
    // Pins the angle itself, in degrees: a quarter turn of the sun is 90, and the moon is 180
    // further on.
    EXPECT_NEAR(SkyMaths::discAngle(0.25f * TWO_PI, false), 270.0f, 1e-3f);
}

struct PhaseCase {
    int phase;
    float u0, v0, u1, v1;
};

// The sheet has four columns and two rows. Phase 5 is column 1 of row 1, so u runs from 0.25 to
// 0.5 and v from 0.5 to 1. Phases past 7 wrap: 8 reads as 0 and 13 as 5.
TEST(SkyMathsTest, MoonPhasesOnTheirSheet) {
    const PhaseCase cases[] = {
        {0, 0.0f, 0.0f, 0.25f, 0.5f},  {1, 0.25f, 0.0f, 0.5f, 0.5f}, {3, 0.75f, 0.0f, 1.0f, 0.5f},
        {4, 0.0f, 0.5f, 0.25f, 1.0f},  {5, 0.25f, 0.5f, 0.5f, 1.0f}, {7, 0.75f, 0.5f, 1.0f, 1.0f},
        {8, 0.0f, 0.0f, 0.25f, 0.5f},  {13, 0.25f, 0.5f, 0.5f, 1.0f},
    };
    for (const PhaseCase& c : cases) {
        const SkyMaths::UV uv = SkyMaths::moonPhaseUV(c.phase);
        EXPECT_FLOAT_EQ(uv.u0, c.u0) << "phase " << c.phase;
        EXPECT_FLOAT_EQ(uv.v0, c.v0) << "phase " << c.phase;
        EXPECT_FLOAT_EQ(uv.u1, c.u1) << "phase " << c.phase;
        EXPECT_FLOAT_EQ(uv.v1, c.v1) << "phase " << c.phase;
    }
}

TEST(SkyMathsTest, StarFieldIsFixedByItsSeed) {
    const std::vector<Vec3> stars = SkyMaths::starCorners();
    ASSERT_EQ(stars.size() % 4, 0u);
    const size_t quads = stars.size() / 4;
    // Attempts outside the shell are skipped: fewer than 1500 stars, and
    // always the same number for the seed.
    EXPECT_LT(quads, 1500u);
    EXPECT_GT(quads, 600u);
    // A second call has to start again from the seed; a generator carried over between calls would
    // most likely give another count.
    EXPECT_EQ(SkyMaths::starCorners().size(), stars.size());
    EXPECT_EQ(quads, 790u) << "the star seed or draw order changed";

    std::set<std::pair<int, int>> directions;
    for (size_t q = 0; q < quads; q++) {
        const Vec3* c = &stars[q * 4];
        // Opposite corners of a square, so their midpoint is its centre.
        const Vec3 centre((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, (c[0].z + c[2].z) * 0.5f);
        const float distance = std::sqrt(centre.x * centre.x + centre.y * centre.y + centre.z * centre.z);
        EXPECT_NEAR(distance, 100.0f, 1e-2f) << "star " << q;
        // A square of side 2s, s from 0.15 to 0.25, facing the origin.
        const float side = c[0].distanceTo(c[1]);
        EXPECT_GE(side, 0.3f - 1e-3f) << "star " << q;
        EXPECT_LE(side, 0.5f + 1e-3f) << "star " << q;
        EXPECT_NEAR(c[1].distanceTo(c[2]), side, 1e-3f) << "star " << q;
        const Vec3 e1(c[1].x - c[0].x, c[1].y - c[0].y, c[1].z - c[0].z);
        const Vec3 e2(c[3].x - c[0].x, c[3].y - c[0].y, c[3].z - c[0].z);
        // The cosine of the angle between an edge and the line from the origin to the star. Zero
        // for two adjoining edges means the square lies square to the line of sight.
        const float along1 = (e1.x * centre.x + e1.y * centre.y + e1.z * centre.z) / (distance * side);
        const float along2 = (e2.x * centre.x + e2.y * centre.y + e2.z * centre.z) / (distance * side);
        EXPECT_NEAR(along1, 0.0f, 1e-3f) << "star " << q;
        EXPECT_NEAR(along2, 0.0f, 1e-3f) << "star " << q;
        // Truncated to whole blocks and without y, so stars close together, or one above another,
        // count once. The 790 stars must fill more than 395 such cells.
        directions.insert({static_cast<int>(centre.x), static_cast<int>(centre.z)});
    }
    // Spread over the sky, not bunched.
    EXPECT_GT(directions.size(), quads / 2);
}

// The fan is a centre and eleven rim points, the last back on the first, which makes ten triangles
// in one flat disc at height 128.
TEST(SkyMathsTest, DomeIsAClosedFan) {
    const std::vector<Vec3> fan = SkyMaths::domeFan();
    ASSERT_EQ(fan.size(), 12u);
    EXPECT_FLOAT_EQ(fan[0].y, 128.0f);
    EXPECT_FLOAT_EQ(fan[0].x, 0.0f);
    EXPECT_NEAR(fan[1].x, 2000.0f, 1e-3f);
    // Looser than the radius check below, as an error in the angle of a full turn is multiplied by
    // the radius: 0.00001 radians moves the point by 0.02.
    EXPECT_NEAR(fan[11].x, fan[1].x, 0.1f);
    EXPECT_NEAR(fan[11].z, fan[1].z, 0.1f);
    for (size_t i = 1; i < fan.size(); i++) {
        EXPECT_NEAR(std::hypot(fan[i].x, fan[i].z), 2000.0f, 0.01f) << i;
        EXPECT_FLOAT_EQ(fan[i].y, 128.0f) << i;
    }
}

struct CloudCase {
    std::string name;
    int tick;
    float partialTick, x, y, z;
    int cellX, cellZ;
    float fracX, fracZ, height;
};

TEST(SkyMathsTest, CloudCellsDriftAndFollowTheCamera) {
    // Cells are 16 blocks wide and drift adds 0.03 blocks a tick to x: after 600 ticks 18 / 16 =
    // 1.125, cell 1 and fraction 0.125. Below zero the fraction is negative too, so cell plus
    // fraction is still the place: -17 gives -1 and -0.0625. The height is the plane's 128 plus
    // 0.33 less the camera's y.
    const CloudCase cases[] = {
        {"origin", 0, 0.0f, 0.0f, 70.0f, 0.0f, 0, 0, 0.0f, 0.0f, 58.33f},
        {"one cell on", 0, 0.0f, 17.0f, 70.0f, 33.0f, 1, 2, 0.0625f, 0.0625f, 58.33f},
        {"negative truncates towards zero", 0, 0.0f, -17.0f, 70.0f, -1.0f, -1, 0, -0.0625f, -0.0625f, 58.33f},
        {"drift of 0.03 a tick", 100, 0.0f, 0.0f, 120.0f, 0.0f, 0, 0, 0.1875f, 0.0f, 8.33f},
        {"drift crosses a cell", 600, 0.0f, 0.0f, 127.0f, 0.0f, 1, 0, 0.125f, 0.0f, 1.33f},
        {"partial tick drifts too", 99, 1.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0.1875f, 0.0f, 128.33f},
    };
    for (const CloudCase& c : cases) {
        const SkyMaths::CloudPlacement p = SkyMaths::cloudPlacement(c.tick, c.partialTick, c.x, c.y, c.z, 128.0f);
        EXPECT_EQ(p.cellX, c.cellX) << c.name;
        EXPECT_EQ(p.cellZ, c.cellZ) << c.name;
        EXPECT_NEAR(p.fracX, c.fracX, 1e-4f) << c.name;
        EXPECT_NEAR(p.fracZ, c.fracZ, 1e-4f) << c.name;
        EXPECT_NEAR(p.height, c.height, 1e-4f) << c.name;
        // Derived from the row's height instead of being listed: a height of 8.33 gives about
        // 512.06.
        EXPECT_NEAR(p.fogEnd, std::sqrt(c.height * c.height + 262140.0f), 1e-2f) << c.name;
    }
}

TEST(SkyMathsTest, CloudMeshIsKeptUntilCellOrColourMoves) {
    const Color4 kept(0.5f, 0.5f, 0.5f, 0.7f);
    // Summed over red, green and blue, differences of 0.06 and 0.05 keep the mesh and 0.07 does
    // not. The largest single difference is 0.03 in both the second and third call, so no one
    // channel decides, and the differing alpha is ignored.
    EXPECT_FALSE(SkyMaths::cloudMeshStale(true, true, Color4(0.52f, 0.52f, 0.52f, 1.0f), kept));
    EXPECT_FALSE(SkyMaths::cloudMeshStale(true, true, Color4(0.53f, 0.52f, 0.5f, 1.0f), kept));
    EXPECT_TRUE(SkyMaths::cloudMeshStale(true, true, Color4(0.53f, 0.53f, 0.51f, 1.0f), kept));
    // Either flag being false forces a rebuild, even with an unchanged colour.
    EXPECT_TRUE(SkyMaths::cloudMeshStale(false, true, kept, kept));
    EXPECT_TRUE(SkyMaths::cloudMeshStale(true, false, kept, kept));
}

TEST(SkyMathsTest, CloudsSetTheDepthRangeOnlyWellBelowThePlane) {
    EXPECT_TRUE(SkyMaths::cloudsTouchDepthRange(10.0f));
    // The limit is strict: 1.01 counts and 1.0 does not.
    EXPECT_TRUE(SkyMaths::cloudsTouchDepthRange(1.01f));
    EXPECT_FALSE(SkyMaths::cloudsTouchDepthRange(1.0f));
    EXPECT_FALSE(SkyMaths::cloudsTouchDepthRange(-4.0f));
}

TEST(SkyMathsTest, ShadowColourFromSkyAndSunrise) {
    // Each channel is 0.18 of the sky plus 0.2 of the sunrise times the sunrise's alpha. Alpha is
    // 0 here, so the red sunrise adds nothing.
    const Color4 day = SkyMaths::shadowColour(Color4(1.0f, 1.0f, 1.0f, 1.0f), Color4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(day.r, 0.18f, 1e-6f);
    EXPECT_NEAR(day.g, 0.18f, 1e-6f);
    EXPECT_NEAR(day.a, 0.18f * 3.0f * 0.33333f * 1.2f + 0.1f, 1e-5f);
    const Color4 sunrise = SkyMaths::shadowColour(Color4(0.0f, 0.0f, 0.0f, 1.0f), Color4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_NEAR(sunrise.r, 0.2f, 1e-6f);
    EXPECT_NEAR(sunrise.g, 0.1f, 1e-6f);
    EXPECT_NEAR(sunrise.b, 0.0f, 1e-6f);
    // A bright sunrise over a bright sky is clamped before the alpha.
    const Color4 hot = SkyMaths::shadowColour(Color4(9.0f, 9.0f, 9.0f, 1.0f), Color4(9.0f, 9.0f, 9.0f, 0.5f));
    EXPECT_FLOAT_EQ(hot.r, 1.0f);
    // Each channel comes to 1.62 + 0.9 = 2.52 and is cut to 1, so the alpha is about 1.3. The
    // alpha itself is not clamped.
    EXPECT_NEAR(hot.a, 3.0f * 0.33333f * 1.2f + 0.1f, 1e-5f);

    EXPECT_TRUE(SkyMaths::shadowOverlayStale(false, day, day));
    // The differences add up to 0.03 here and to 0.08 in the next call; the alpha, 1.0 against
    // about 0.32, does not count.
    EXPECT_FALSE(SkyMaths::shadowOverlayStale(true, Color4(0.19f, 0.19f, 0.19f, 1.0f), day));
    EXPECT_TRUE(SkyMaths::shadowOverlayStale(true, Color4(0.2f, 0.2f, 0.22f, 1.0f), day));
}

TEST(SkyMathsTest, ShadowVolumeOuterSurfaceIsWoundClockwiseFromOutside) {
    const std::vector<Vec3> v = SkyMaths::shadowVolumeVertices();
    const std::vector<unsigned> t = SkyMaths::shadowVolumeTriangles();
    // Fourteen pairs of a bottom and a top corner, the last pair repeating the first, which leaves
    // 13 sides. A cap of 13 distinct corners needs 11 triangles.
    ASSERT_EQ(v.size(), 28u);
    // Two triangles a side, eleven a cap: the caps' fans leave out their
    // first and last triangle, which have a corner twice.
    ASSERT_EQ(t.size(), (13u * 2u + 11u * 2u) * 3u);
    for (unsigned i : t) EXPECT_LT(i, 28u);
    EXPECT_NEAR(v[0].x, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(v[0].y, -3.0f);
    EXPECT_NEAR(v[1].x, 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(v[1].y, 0.001f);
    // Every triangle's counter-clockwise normal points into the cone (or
    // down for the top cap, up for the bottom cap): seen from outside, the
    // outer surface is clockwise, which front-face culling keeps.
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vec3 &a = v[t[i]], &b = v[t[i + 1]], &c = v[t[i + 2]];
        const Vec3 ab(b.x - a.x, b.y - a.y, b.z - a.z), ac(c.x - a.x, c.y - a.y, c.z - a.z);
        const Vec3 n(ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x);
        // The caps' first and last fan triangles share a corner twice.
        if (n.x * n.x + n.y * n.y + n.z * n.z < 1e-8f) continue;
        const Vec3 centre((a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f, (a.z + b.z + c.z) / 3.0f);
        // Outward direction from the cone's axis, slanted with the wall.
        const float outward = n.x * centre.x + n.z * centre.z + n.y * (centre.y - (-1.5f));
        // The outward direction runs from the middle of the axis, at y = -1.5, to the triangle's
        // centre. A negative dot product with the normal therefore means the normal points inward,
        // for walls and caps alike.
        EXPECT_LT(outward, 0.0f) << "triangle " << i / 3;
    }
}

// The volume is closed: every edge is shared by exactly two triangles that
// run along it in opposite directions, so a ray entering it also leaves it,
// and no triangle has two corners in one place (it would cover no pixel).
TEST(SkyMathsTest, ShadowVolumeIsClosedAndEveryTriangleHasArea) {
    const std::vector<Vec3> v = SkyMaths::shadowVolumeVertices();
    const std::vector<unsigned> t = SkyMaths::shadowVolumeTriangles();
    // Corners by place: the rings' last corners are their first ones.
    auto place = [&](unsigned i) {
        // Gives the lowest index standing at the same place. The comparison is exact, so the
        // ring's last corners must equal the first to the bit; a tiny rounding gap would leave the
        // seam open.
        for (unsigned j = 0; j < v.size(); ++j)
            if (v[j].x == v[i].x && v[j].y == v[i].y && v[j].z == v[i].z) return j;
        return i;
    };
    EXPECT_EQ(place(26), 0u);
    EXPECT_EQ(place(27), 1u);
    std::map<std::pair<unsigned, unsigned>, int> edges; // directed, by place
    for (size_t i = 0; i < t.size(); i += 3) {
        const unsigned c[3] = {place(t[i]), place(t[i + 1]), place(t[i + 2])};
        EXPECT_TRUE(c[0] != c[1] && c[1] != c[2] && c[0] != c[2]) << "triangle " << i / 3;
        // The modulo adds the closing edge, from the third corner back to the first.
        for (int k = 0; k < 3; ++k) edges[{c[k], c[(k + 1) % 3]}]++;
    }
    for (const auto& [edge, count] : edges) {
        // One use in each direction means two triangles meet at the edge with the same winding. A
        // count of 2 would be a doubled or flipped triangle, a missing reverse a hole.
        EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second << " is open";
    }
}

TEST(SkyMathsTest, ShadowOverlayIsABoxOpenAtTheTop) {
    const std::vector<Vec3> v = SkyMaths::shadowOverlayVertices();
    const std::vector<unsigned> walls = SkyMaths::shadowOverlayWallTriangles();
    ASSERT_EQ(v.size(), 8u);
    // Corners 0 to 3 are the top ring and 4 to 7 the bottom one, which the wall check below relies
    // on.
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(v[i].y, 2.5f);
        EXPECT_FLOAT_EQ(v[i + 4].y, -1.0f);
        EXPECT_FLOAT_EQ(std::fabs(v[i].x), 50.0f);
        EXPECT_FLOAT_EQ(std::fabs(v[i].z), 50.0f);
    }
    ASSERT_EQ(walls.size(), 24u);
    // Each wall joins two top and two bottom corners.
    for (size_t w = 0; w < 24; w += 6) {
        int top = 0, bottom = 0;
        // Split along its diagonal, a wall has one triangle with two top corners and one with a
        // single top corner, so three of its six indices fall in each ring.
        for (size_t k = w; k < w + 6; k++) (walls[k] < 4 ? top : bottom)++;
        EXPECT_EQ(top, 3) << w / 6;
        EXPECT_EQ(bottom, 3) << w / 6;
    }
}

} // namespace
