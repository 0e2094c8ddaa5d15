/*
 * Checks the view arithmetic of CameraMaths: distances and fog, field of view, tilts, colours,
 * mouse turning and the eye point found from a matrix. The functions are called with plain values
 * and their results compared with numbers or formulas written in the tests. No fixture or state is
 * shared, so the tests do not depend on their order. Render distance options run from 0, the
 * farthest, to 3, the tiny one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/renderer/CameraMaths.h"

namespace {

struct DistanceCase {
    std::string name;
    int option;
    bool powerVR;
    float distance, farPlane, fogStart, fogEnd;
};

TEST(CameraMathsTest, RenderDistanceGivesPlanesAndFog) {
    const DistanceCase cases[] = {
        {"far", 0, false, 192.0f, 230.4f, 134.4f, 192.0f},
        {"normal", 1, false, 128.0f, 153.6f, 89.6f, 128.0f},
        {"short (the default)", 2, false, 64.0f, 76.8f, 44.8f, 64.0f},
        {"tiny", 3, false, 32.0f, 38.4f, 22.4f, 32.0f},
        {"short on PowerVR", 2, true, 51.2f, 61.44f, 35.84f, 51.2f},
        {"tiny on PowerVR is not shortened", 3, true, 32.0f, 38.4f, 22.4f, 32.0f},
        {"far on PowerVR", 0, true, 153.6f, 184.32f, 107.52f, 153.6f},
    };
    for (const DistanceCase& c : cases) {
        const float d = CameraMaths::renderDistance(c.option, c.powerVR);
        EXPECT_NEAR(d, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(CameraMaths::farPlane(d), c.farPlane, 1e-3f) << c.name;
        const CameraMaths::Fog fog = CameraMaths::fog(1, d, false, false);
        EXPECT_FALSE(fog.exponential) << c.name;
        EXPECT_FALSE(fog.liquid) << c.name;
        EXPECT_NEAR(fog.start, c.fogStart, 1e-3f) << c.name;
        EXPECT_NEAR(fog.end, c.fogEnd, 1e-4f) << c.name;
    }
}

// Fog in a liquid is exponential, so its density is checked in place of a start and an end.
TEST(CameraMathsTest, FogInLiquidsAndFromTheEye) {
    const CameraMaths::Fog water = CameraMaths::fog(1, 64.0f, true, false);
    EXPECT_TRUE(water.exponential);
    EXPECT_FLOAT_EQ(water.density, 0.1f);
    EXPECT_TRUE(water.liquid);
    const CameraMaths::Fog lava = CameraMaths::fog(1, 64.0f, false, true);
    EXPECT_TRUE(lava.exponential);
    EXPECT_FLOAT_EQ(lava.density, 2.0f);
    EXPECT_TRUE(lava.liquid);
    // Mode -1 starts the fog at the eye, where mode 1 would start it at 44.8 for the same
    // distance.
    const CameraMaths::Fog eye = CameraMaths::fog(-1, 64.0f, false, false);
    EXPECT_FLOAT_EQ(eye.start, 0.0f);
    EXPECT_FLOAT_EQ(eye.end, 64.0f);
    // The sky's mode 0 still runs from 0.7 of the distance.
    EXPECT_NEAR(CameraMaths::fog(0, 64.0f, false, false).start, 44.8f, 1e-4f);
}

// An entity counts as dead at health 0 or below, and its time dead is deathTime plus partialTick.
// After t ticks the angle is divided by (1 - 500 / (500 + t)) * 2 + 1: at t = 20 that is 14/13, so
// 70 narrows to 65, and at t = 0 it is 1.
struct FovCase {
    std::string name;
    float modifier;
    bool apply, inWater;
    int health, deathTime;
    float partialTick, expected;
};

TEST(CameraMathsTest, FieldOfView) {
    const FovCase cases[] = {
        {"plain", 1.0f, true, false, 20, 0, 0.0f, 70.0f},
        {"modifier applied", 1.1f, true, false, 20, 0, 0.0f, 77.0f},
        {"modifier ignored", 1.1f, false, false, 20, 0, 0.0f, 70.0f},
        {"under water ignores the modifier", 1.3f, true, true, 20, 0, 0.0f, 60.0f},
        {"dead, just fallen", 1.0f, true, false, 0, 0, 0.0f, 70.0f},
        {"dead for 20 ticks", 1.0f, true, false, 0, 20, 0.0f,
         70.0f / ((1.0f - 500.0f / 520.0f) * 2.0f + 1.0f)},
        {"dead under water", 1.0f, true, true, -3, 20, 0.5f,
         60.0f / ((1.0f - 500.0f / 520.5f) * 2.0f + 1.0f)},
    };
    for (const FovCase& c : cases) {
        EXPECT_NEAR(CameraMaths::fov(c.modifier, c.apply, c.inWater, c.health, c.deathTime, c.partialTick), c.expected,
                    1e-4f)
            << c.name;
    }
}

TEST(CameraMathsTest, DeathAndHurtTilt) {
    EXPECT_FLOAT_EQ(CameraMaths::deathTilt(0, 0.0f), 0.0f);
    // The tilt grows as 40 - 8000 / (200 + t), so it starts at 0 and is about 3.64 after 20 ticks.
    EXPECT_NEAR(CameraMaths::deathTilt(20, 0.0f), 40.0f - 8000.0f / 220.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraMaths::hurtTilt(0, 10, 0.0f), 0.0f);
    // At the start of the shake t = 1 and sin(pi) is (nearly) nothing; the
    // strongest tilt comes later, where t^4 = 0.5.
    EXPECT_NEAR(CameraMaths::hurtTilt(10, 10, 0.0f), 0.0f, 1e-3f);
    // t is about 0.841, so the partial tick passed below is about 1.59; 10 - 1.59 over the
    // duration of 10 gives t back, and the sine of half pi is 1.
    const float t = std::pow(0.5f, 0.25f);
    EXPECT_NEAR(CameraMaths::hurtTilt(10, 10, 10.0f - 10.0f * t), -14.0f, 1e-3f);
}

TEST(CameraMathsTest, FogColourLeansToTheSkyByDistance) {
    // Each weight is 1 - (1 / (4 - option))^0.25: option 2 gives 1 - 0.5^0.25 = 0.1591, and option
    // 3 gives exactly 0.
    const float weights[] = {0.29289f, 0.24016f, 0.15910f, 0.0f};
    for (int option = 0; option < 4; option++) {
        EXPECT_NEAR(CameraMaths::skyWeight(option), weights[option], 1e-4f) << option;
    }
    const Color4 sky(1.0f, 0.0f, 0.0f, 1.0f), fog(0.0f, 0.0f, 1.0f, 0.5f);
    // The mix is made first and then darkened by the brightness of 0.5: red is 0.29289 * 0.5,
    // about 0.146. Alpha stays the fog's own and is not darkened, or it would be 0.25.
    const Color4 c = CameraMaths::fogColour(sky, fog, 0, 0.5f);
    EXPECT_NEAR(c.r, 0.29289f * 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, (1.0f - 0.29289f) * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // The tiny distance shows the fog colour alone.
    EXPECT_EQ(CameraMaths::fogColour(sky, fog, 3, 1.0f), fog);
}

TEST(CameraMathsTest, ClearColourMixesTheSunrise) {
    const Color4 fog(0.2f, 0.4f, 0.6f, 0.3f);
    // A sunrise with alpha 0 adds nothing even at the full amount of 1. The result is opaque,
    // whatever the fog's alpha of 0.3.
    const Color4 noSunrise = CameraMaths::clearColour(fog, Color4(1.0f, 0.5f, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(noSunrise, Color4(0.2f, 0.4f, 0.6f, 1.0f));
    // Half way to the sunrise, red goes from 0.2 to 0.2 + 0.8 * 0.5 = 0.6.
    const Color4 half = CameraMaths::clearColour(fog, Color4(1.0f, 0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_NEAR(half.r, 0.6f, 1e-6f);
    EXPECT_NEAR(half.g, 0.45f, 1e-6f);
    EXPECT_NEAR(half.b, 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(half.a, 1.0f);
}

TEST(CameraMathsTest, MouseTurnSmoothing) {
    // The sensitivity is first mapped to s * 0.6 + 0.2, then cubed and multiplied by 8, so 0.5
    // gives a scale of 1 and 0 still turns a little.
    EXPECT_NEAR(CameraMaths::turnScale(0.5f), 0.5f * 0.5f * 0.5f * 8.0f, 1e-6f);
    EXPECT_NEAR(CameraMaths::turnScale(0.0f), 0.064f, 1e-6f);
    EXPECT_FLOAT_EQ(CameraMaths::turnPerTick(0.0f, 0), 0.0f);
    const float one = CameraMaths::turnPerTick(10.0f, 0);
    EXPECT_NEAR(one, std::pow(10.0f, 1.2f) * 0.4f, 1e-4f);
    // The sign is kept and the rate is shared by the ticks of the frame.
    EXPECT_FLOAT_EQ(CameraMaths::turnPerTick(-10.0f, 0), -one);
    // The divisor is the tick count plus one, so a frame without ticks divides by 1, not by 0.
    EXPECT_NEAR(CameraMaths::turnPerTick(10.0f, 3), one / 4.0f, 1e-5f);
}

TEST(CameraMathsTest, FogBrightnessEasesAndFarDistancesKeepItLit) {
    // At the tiny distance the light counts fully; at the far one not at all.
    EXPECT_NEAR(CameraMaths::easeFogBrightness(0.0f, 0.5f, 3), 0.05f, 1e-6f);
    // With no light at all the far distance still aims for 1, and one call covers a tenth of the
    // gap.
    EXPECT_NEAR(CameraMaths::easeFogBrightness(0.0f, 0.0f, 0), 0.1f, 1e-6f);
    float b = 0.0f;
    // Each call leaves 0.9 of the gap, so after 200 calls far less than the tolerance remains.
    for (int i = 0; i < 200; i++) b = CameraMaths::easeFogBrightness(b, 0.25f, 3);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
}

} // namespace

namespace {

// Column-major: a rotation about y by the angle, then the translation.
void rotateYThenMove(float degrees, float tx, float ty, float tz, float out[16]) {
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    // Each group of four is a column, so -s stands in the third row of the first column and the
    // translation fills elements 12 to 14.
    const float m[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, tx, ty, tz, 1};
    for (int i = 0; i < 16; ++i) out[i] = m[i];
}

TEST(CameraMathsTest, EyeOfTheModelviewIsThePointTakenToTheOrigin) {
    struct Case {
        std::string name;
        float degrees, tx, ty, tz;
    };
    const Case cases[] = {
        {"identity", 0.0f, 0, 0, 0},
        {"moved only", 0.0f, 1.5f, -2.0f, 0.1f},
        {"turned and moved", 130.0f, 0.3f, 0.0f, -4.0f},
        {"turned back", -90.0f, 0.0f, 1.0f, 0.0f},
    };
    // The eye is put back through the matrix instead of being compared with set coordinates; for
    // the case that is only moved it must be (-1.5, 2, -0.1).
    for (const Case& c : cases) {
        float m[16];
        rotateYThenMove(c.degrees, c.tx, c.ty, c.tz, m);
        const Vec3 e = CameraMaths::eyeOfModelview(m);
        // The matrix takes the eye to the origin.
        EXPECT_NEAR(m[0] * e.x + m[4] * e.y + m[8] * e.z + m[12], 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(m[1] * e.x + m[5] * e.y + m[9] * e.z + m[13], 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(m[2] * e.x + m[6] * e.y + m[10] * e.z + m[14], 0.0f, 1e-5f) << c.name;
    }
    // The second column is all zero, so the matrix has no inverse and no point reaches the origin;
    // the answer must then be zeros.
    const float flat[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 5, 5, 1};
    const Vec3 none = CameraMaths::eyeOfModelview(flat);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(none.z, 0.0f);
}

} // namespace
