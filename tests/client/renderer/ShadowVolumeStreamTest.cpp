#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/renderer/ShadowVolumeStream.h"
#include "client/renderer/SkyMaths.h"

namespace {

struct Caster {
    Vec3 at;
    float radius;
};

struct StreamCase {
    std::string name;
    Vec3 eye;
    std::vector<Caster> casters;
};

// How triangle abc winds seen from the eye: above 0 counter-clockwise, 0
// edge-on or without area.
double windingSeen(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& eye) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return nx * (eye.x - a.x) + ny * (eye.y - a.y) + nz * (eye.z - a.z);
}
bool facesEye(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& eye) {
    return windingSeen(a, b, c, eye) > 0.0;
}

// The triangles the GL draws from the stream, corner after corner, three
// floats each.
std::vector<float> drawnCorners(const ShadowVolumeStream& stream) {
    std::vector<float> corners;
    for (unsigned i : stream.getIndices()) {
        if (3 * static_cast<size_t>(i) + 2 >= stream.getPoints().size()) {
            ADD_FAILURE() << "corner " << i << " beyond the points";
            break;
        }
        const float* p = &stream.getPoints()[3 * static_cast<size_t>(i)];
        corners.insert(corners.end(), {p[0], p[1], p[2]});
    }
    return corners;
}

// Each caster's volume, placed, appears as its turned-away triangles in the
// volume's order and then its turned-towards ones, casters in the order
// given: the order of the two culled passes drawn caster after caster.
TEST(ShadowVolumeStreamTest, EachCasterGivesItsTurnedAwayThenItsTurnedTowardsTriangles) {
    const StreamCase cases[] = {
        {"from above", Vec3(0.0f, 20.0f, 0.0f), {{Vec3(1.0f, 64.0f, 2.0f), 0.5f}}},
        {"from the side, level with the top", Vec3(-10.0f, 64.0f, 0.5f), {{Vec3(0.0f, 64.0f, 0.0f), 0.7f}}},
        {"from below", Vec3(3.0f, 40.0f, 3.0f), {{Vec3(3.0f, 64.0f, 3.0f), 1.0f}}},
        {"a crowd in a row, eye at a slant",
         Vec3(-4.0f, 70.0f, -6.0f),
         {{Vec3(0.0f, 64.0f, 0.0f), 0.5f}, {Vec3(0.6f, 64.2f, 0.0f), 0.3f}, {Vec3(1.2f, 63.8f, 0.1f), 0.9f}}},
        {"eye inside a volume", Vec3(0.0f, 63.0f, 0.0f), {{Vec3(0.0f, 64.0f, 0.0f), 1.0f}}},
    };
    const std::vector<Vec3> volume = SkyMaths::shadowVolumeVertices();
    const std::vector<unsigned> triangles = SkyMaths::shadowVolumeTriangles();
    ShadowVolumeStream stream;
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        stream.clear();
        std::vector<float> expected;
        for (const Caster& caster : c.casters) {
            stream.add(caster.at, caster.radius, c.eye);
            auto placed = [&](unsigned i) {
                const Vec3& v = volume[i];
                return Vec3(caster.at.x + v.x * caster.radius, caster.at.y + v.y * caster.radius,
                            caster.at.z + v.z * caster.radius);
            };
            for (bool towards : {false, true}) {
                for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
                    const Vec3 a = placed(triangles[t]), b = placed(triangles[t + 1]), d = placed(triangles[t + 2]);
                    if (facesEye(a, b, d, c.eye) != towards) continue;
                    for (const Vec3& p : {a, b, d}) expected.insert(expected.end(), {p.x, p.y, p.z});
                }
            }
        }
        EXPECT_EQ(stream.vertexCount(), static_cast<int>(c.casters.size() * triangles.size()));
        // Every caster's corners once: the GL moves each a single time.
        EXPECT_EQ(stream.getPoints().size(), c.casters.size() * volume.size() * 3);
        const std::vector<float> drawn = drawnCorners(stream);
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) ASSERT_FLOAT_EQ(drawn[i], expected[i]) << i;
    }
}

// A closed volume seen from outside shows the eye some faces and turns some
// away; seen from inside it turns every face the same way. The volume's
// caps hold triangles without area (or next to none), which face neither way.
TEST(ShadowVolumeStreamTest, SplitsTheVolumeByWhereTheEyeIs) {
    ShadowVolumeStream stream;
    const Vec3 at(0.0f, 64.0f, 0.0f);
    struct Split {
        int towards = 0, away = 0;
    };
    auto split = [&](const Vec3& eye) {
        stream.clear();
        stream.add(at, 1.0f, eye);
        const std::vector<float> v = drawnCorners(stream);
        Split s;
        for (size_t i = 0; i + 8 < v.size(); i += 9) {
            const double w = windingSeen(Vec3(v[i], v[i + 1], v[i + 2]), Vec3(v[i + 3], v[i + 4], v[i + 5]),
                                         Vec3(v[i + 6], v[i + 7], v[i + 8]), eye);
            if (w > 1e-4) s.towards++;
            if (w < -1e-4) s.away++;
        }
        return s;
    };
    const Split above = split(Vec3(0.0f, 80.0f, 0.0f));
    EXPECT_GT(above.towards, 0);
    EXPECT_GT(above.away, 0);
    const Split inside = split(Vec3(0.0f, 63.0f, 0.0f));
    EXPECT_TRUE(inside.towards == 0 || inside.away == 0) << inside.towards << " " << inside.away;
    EXPECT_GT(inside.towards + inside.away, 0);
}

// A caster's box holds every corner of its placed volume and is no larger:
// each side touches a corner (the overlay is laid over the box's pixels).
TEST(ShadowVolumeStreamTest, ACastersBoxIsTheBoundsOfItsPlacedVolume) {
    const std::vector<Caster> casters = {{Vec3(0, 0, 0), 1.0f}, {Vec3(10.5f, 64.0f, -3.25f), 0.7f},
                                         {Vec3(-2, 5, 7), 0.3f}};
    for (const Caster& c : casters) {
        ShadowVolumeStream stream;
        stream.add(c.at, c.radius, Vec3(0, 100, 0));
        float box[6];
        stream.boxOf(c.at, c.radius, box);
        const std::vector<float>& p = stream.getPoints();
        ASSERT_FALSE(p.empty());
        float low[3] = {p[0], p[1], p[2]}, high[3] = {p[0], p[1], p[2]};
        for (size_t i = 0; i + 2 < p.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], p[i + k]);
                high[k] = std::max(high[k], p[i + k]);
            }
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(box[k], low[k]) << "radius " << c.radius << " axis " << k;
            EXPECT_FLOAT_EQ(box[3 + k], high[k]) << "radius " << c.radius << " axis " << k;
        }
    }
}

} // namespace
