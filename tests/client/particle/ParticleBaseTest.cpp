/*
 * Checks what the particle base does before a kind adds anything: the random draws of a spawn,
 * ageing and falling, coming to rest, and the quad it hands to the tesselator. The tests build a
 * PlainParticle on the fixture's level and call _init directly, without going through the engine.
 * _init runs one tick itself, so values read right after it have age 1, motion already damped by
 * 0.98, and prevX, prevY and prevZ at the spawn point. The camera position and view direction are
 * statics shared between particles, so the test that sets them puts them back to zero.
 */
#include <algorithm>
#include <cmath>

#include "client/particle/FlameParticle.h"
#include "client/particle/TerrainParticle.h"
#include "nbt/CompoundTag.h"
#include "client/particle/support/ParticleWorld.h"
#include "world/tile/Tile.h"

namespace particles {
namespace {

// A kind that adds nothing, so the base's own draws and steps show.
class PlainParticle : public Particle {
public:
    explicit PlainParticle(Level* level) : Particle(level, ParticleType(15), Particle::TERRAIN_ATLAS) {}
    // Empty because the tests call _init themselves; anything drawn here would shift the random
    // sequence they rely on.
    void init(float, float, float, float, float, float, int) override {}
};

// Running minimum, maximum and mean of a series. The limits start inverted, so the first value
// added replaces both. mean() needs at least one value, since with none it is 0 / 0.
struct Range {
    double min = 1e9, max = -1e9, sum = 0;
    int n = 0;
    void add(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
        sum += v;
        n++;
    }
    double mean() const { return sum / n; }
};

class ParticleBaseTest : public ParticleTest {
protected:
    static constexpr int DRAWS = 4000;
};

// Spawned in open air with no gravity: one tick has scaled the start motion
// by 0.98 and nothing else, so the spawn values can be read back.
TEST_F(ParticleBaseTest, SpawnDrawsSpeedSizeAndLifetimeFromTheirRanges) {
    PlainParticle p(level.get());
    Range speed, size, lifetime, jitterU, jitterV;
    for (int i = 0; i < DRAWS; i++) {
        // One object serves for all the draws, which works because _init starts a fresh life each
        // time.
        p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
        // Undoes the spawn's tick: dividing by 0.98 removes the drag, and taking 0.1 off y removes
        // the upward kick, which leaves a vector whose length is the drawn speed.
        const float mx = p.motionX / 0.98f, my = p.motionY / 0.98f - 0.1f, mz = p.motionZ / 0.98f;
        speed.add(std::sqrt(mx * mx + my * my + mz * mz));
        size.add(p.size);
        lifetime.add(p.lifetime);
        jitterU.add(p.uvJitterU);
        jitterV.add(p.uvJitterV);
    }
    EXPECT_GE(speed.min, 0.06 - 1e-4);
    EXPECT_LE(speed.max, 0.18 + 1e-4);
    EXPECT_NEAR(speed.mean(), 0.12, 0.003); // (r1 + r2 + 1) * 0.06, r uniform
    EXPECT_GE(size.min, 1.0);
    EXPECT_LT(size.max, 2.0 + 1e-6);
    EXPECT_NEAR(size.mean(), 1.5, 0.02);
    EXPECT_GE(lifetime.min, 4);
    EXPECT_LE(lifetime.max, 40);
    // int(4 / (0.9 S + 0.1)) averages 4 ln 10 / 0.9 less about a half for the cut.
    EXPECT_NEAR(lifetime.mean(), 4 * std::log(10.0) / 0.9 - 0.5, 0.6);
    EXPECT_LT(lifetime.max - lifetime.min, 37); // every value of the range is reachable, but the ends rarely
    for (const Range* r : {&jitterU, &jitterV}) {
        EXPECT_GE(r->min, 0.0);
        EXPECT_LT(r->max, 3.0);
        EXPECT_NEAR(r->mean(), 1.5, 0.06);
    }
}

TEST_F(ParticleBaseTest, SpawnResetsTheStateOfAnEarlierLife) {
    PlainParticle p(level.get());
    // Dirties fields the way a used particle would leave them, so a field that _init forgot would
    // keep its old value.
    p.red = p.green = p.blue = 0.2f;
    p.gravity = 3;
    p.age = 77;
    p.removed = true;
    p.fireTicks = 40;
    p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
    EXPECT_EQ(p.age, 1) << "the first frame already shows the particle one tick old";
    EXPECT_FALSE(p.removed);
    EXPECT_EQ(p.gravity, 0);
    EXPECT_EQ(p.red, 1);
    EXPECT_EQ(p.green, 1);
    EXPECT_EQ(p.blue, 1);
    EXPECT_TRUE(p.fireImmune);
    EXPECT_FALSE(p.makesStepSounds);
    EXPECT_FLOAT_EQ(p.boxWidth, 0.2f);
    EXPECT_FLOAT_EQ(p.positionHeight, 0.1f);
    EXPECT_EQ(p.prevY, AIR_Y) << "moved once from the spawn point";
    // The move comes before the drag within a tick, so the distance covered is the motion before
    // damping, hence the division by 0.98.
    EXPECT_FLOAT_EQ(p.y, AIR_Y + p.motionY / 0.98f);
}

// The jitter can cancel the given direction exactly; the particle then
// rises straight up instead of taking a speed of 0 / 0.
TEST_F(ParticleBaseTest, JitterCancellingTheDirectionLeavesAStraightRise) {
    // Reads the three draws the spawn is about to make, then seeds again so that _init gets the
    // same ones. With rx = 0.75 the jitter is 0.2, and passing -0.2 makes the sum zero. This holds
    // while the constructor draws nothing and _init draws x, y and z first.
    seed(99);
    const float rx = Mth::random(), ry = Mth::random(), rz = Mth::random();
    seed(99);
    PlainParticle p(level.get());
    p._init(8.5f, AIR_Y, 8.5f, -((rx * 2 - 1) * 0.4f), -((ry * 2 - 1) * 0.4f), -((rz * 2 - 1) * 0.4f), 0);
    EXPECT_EQ(p.motionX, 0.0f);
    EXPECT_EQ(p.motionZ, 0.0f);
    EXPECT_FLOAT_EQ(p.motionY, 0.1f * 0.98f);
    EXPECT_FALSE(std::isnan(p.y));
}

TEST_F(ParticleBaseTest, ZeroPowerRisesAtExactlyTheUpwardKick) {
    PlainParticle p(level.get());
    p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
    // The spawn left the kick in motionY, so power has to scale just the part above 0.1 and add
    // the kick back; scaling the whole motion would give 0 here.
    p.setPower(0);
    EXPECT_EQ(p.motionX, 0.0f);
    EXPECT_EQ(p.motionZ, 0.0f);
    EXPECT_FLOAT_EQ(p.motionY, 0.1f);
    const float size = p.size;
    p.scale(0.5f);
    EXPECT_FLOAT_EQ(p.size, size * 0.5f);
    EXPECT_FLOAT_EQ(p.boxWidth, 0.1f);
}

TEST_F(ParticleBaseTest, BaseTickAgesFallsAndIsRemovedAfterItsLifetime) {
    PlainParticle p(level.get());
    p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
    p.gravity = 1;
    // _init left the age at 1. The ticks below raise it to 2, 3 and 4, and removal comes on the
    // one that starts with the age already at 3.
    p.lifetime = 3;
    const float before = p.motionY;
    p.tick();
    EXPECT_FLOAT_EQ(p.motionY, (before - 0.04f) * 0.98f);
    EXPECT_EQ(p.age, 2);
    p.tick();
    EXPECT_FALSE(p.removed) << "alive on the tick that reaches its lifetime";
    p.tick();
    EXPECT_TRUE(p.removed);
    EXPECT_EQ(p.age, 4) << "the tick runs on after the removal";
}

TEST_F(ParticleBaseTest, ComesToRestOnTheGroundWithFriction) {
    PlainParticle p(level.get());
    p._init(8.5f, (float)GROUND + 0.3f, 8.5f, 0, 0, 0, 0);
    p.gravity = 1;
    // Long enough that the particle does not expire during the 60 ticks.
    p.lifetime = 1000;
    for (int i = 0; i < 60; i++) p.tick();
    EXPECT_TRUE(p.onGround);
    EXPECT_NEAR(p.y - p.positionHeight, (float)GROUND, 1e-3) << "the box rests on the stone";
    // Air drag alone would leave up to 0.18 * 0.98^60, about 0.05, so passing this bound takes the
    // stronger friction of the ground.
    EXPECT_LT(std::fabs(p.motionX) + std::fabs(p.motionZ), 1e-4);
}

TEST_F(ParticleBaseTest, IsNeverSaved) {
    PlainParticle p(level.get());
    p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
    CompoundTag tag;
    EXPECT_EQ(p.getEntityTypeId(), 0);
    EXPECT_FALSE(p.save(&tag));
}

// The quad's centre is the interpolated position relative to the camera,
// moved along the view direction by viewDirOffset; its half-size is size / 10.
TEST_F(ParticleBaseTest, QuadIsCentredOnTheInterpolatedPositionAndOffsetTowardsTheCamera) {
    struct Case {
        const char* name;
        float viewDirOffset;
        float a;
    };
    const Case cases[] = {{"centred, at the previous tick", 0.0f, 0.0f},
                          {"centred, half way", 0.0f, 0.5f},
                          {"pulled towards the camera", -0.25f, 1.0f}};
    PlainParticle p(level.get());
    p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
    // Looking straight along z, so viewDirOffset shows up in cz and leaves cx and cy alone.
    Particle::playerViewDir = Vec3(0, 0, 1);
    Particle::xOff = 8.0f, Particle::yOff = AIR_Y - 1, Particle::zOff = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.viewDirOffset = c.viewDirOffset;
        const std::vector<Vertex> v = drawn(p, c.a);
        ASSERT_EQ(v.size(), 4u);
        const float cx = (v[0].x + v[1].x + v[2].x + v[3].x) / 4;
        const float cy = (v[0].y + v[1].y + v[2].y + v[3].y) / 4;
        const float cz = (v[0].z + v[1].z + v[2].z + v[3].z) / 4;
        EXPECT_NEAR(cx, p.prevX + (p.x - p.prevX) * c.a - Particle::xOff, 1e-4);
        EXPECT_NEAR(cy, p.prevY + (p.y - p.prevY) * c.a - Particle::yOff, 1e-4);
        EXPECT_NEAR(cz, p.prevZ + (p.z - p.prevZ) * c.a - Particle::zOff + c.viewDirOffset, 1e-4);
        // Vertices 0 and 2 are opposite corners, so their difference is the full edge, twice the
        // half-size.
        EXPECT_NEAR(v[2].x - v[0].x, 2 * p.size * 0.1f, 1e-4);
        EXPECT_NEAR(v[2].y - v[0].y, 2 * p.size * 0.1f, 1e-4);
    }
    Particle::playerViewDir = Vec3(0, 0, 0);
    Particle::xOff = Particle::yOff = Particle::zOff = 0;
}

TEST_F(ParticleBaseTest, ColourIsTheKindsColourTimesTheLightAtTheParticle) {
    PlainParticle p(level.get());
    p._init(8.5f, AIR_Y, 8.5f, 0, 0, 0, 0);
    // Three different factors, so swapped channels would show. The tolerance of 1 below allows for
    // the cut to a byte.
    p.red = 1.0f, p.green = 0.5f, p.blue = 0.0f;
    const float br = p.getBrightness(0);
    const std::vector<Vertex> v = drawn(p);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].r, br * 255, 1.0);
    EXPECT_NEAR(v[0].g, br * 0.5f * 255, 1.0);
    EXPECT_EQ(v[0].b, 0);
}

} // namespace
} // namespace particles
