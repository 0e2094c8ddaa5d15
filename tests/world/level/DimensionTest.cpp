/*
 * Checks the time, colour and spawn rules of the dimensions, first on bare dimension objects and
 * then through a level that owns one. The level tests set a time and read the sky values derived
 * from it, so setTime has to come before each group of checks. A day is 19200 ticks long, with
 * noon at 4800 and midnight at 14400. Time of day is a fraction in which noon is 0 and midnight
 * 0.5.
 */
#include <memory>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/entity/Mob.h"
#include "world/level/biome/Biome.h"
#include "world/level/dimension/DimensionFactory.h"
#include "world/level/dimension/NormalDayCycleDimension.h"

using namespace testworld;

namespace {

class DimensionTest : public WorldTest {};

void expectColor(const Color4& got, const Color4& want, const std::string& name) {
    EXPECT_NEAR(got.r, want.r, 1e-4) << name;
    EXPECT_NEAR(got.g, want.g, 1e-4) << name;
    EXPECT_NEAR(got.b, want.b, 1e-4) << name;
    EXPECT_NEAR(got.a, want.a, 1e-4) << name;
}

} // namespace

TEST_F(DimensionTest, TimeOfDayFollowsTheBentCurve) {
    NormalDayCycleDimension day;
    Dimension plain;
    struct Row {
        int time;
        float partial;
        float expected;
    } rows[] = {
        {0, 0, 0.78452f},         {4800, 0, 0.0f},     {9600, 0, 0.21554f},
        {14400, 0, 0.5f},         {19200, 0, 0.78452f}, {19200 * 5 + 4800, 0, 0.0f},
        {4799, 1.0f, 0.0f},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(day.getTimeOfDay(r.time, r.partial), r.expected, 2e-4) << r.time;
        EXPECT_FLOAT_EQ(plain.getTimeOfDay(r.time, r.partial), 1.0f) << r.time;
    }
}

// The phase is the number of whole days modulo 8: tick 19199 still belongs to day 0, and day 9
// gives phase 1.
TEST_F(DimensionTest, MoonPhaseOnePerDay) {
    Dimension d;
    const std::pair<int, int> rows[] = {
        {0, 0}, {19199, 0}, {19200, 1}, {19200 * 7 + 5, 7}, {19200 * 8, 0}, {19200 * 9, 1},
    };
    for (const auto& [time, phase] : rows) EXPECT_EQ(d.getMoonPhase(time), phase) << time;
}

TEST_F(DimensionTest, SunriseAndFogColours) {
    Dimension d;
    struct Row {
        const char* name;
        float timeOfDay;
        Color4 sunrise;
        Color4 fog;
    } rows[] = {
        {"noon", 0.0f, Color4(0, 0, 0, 0), Color4(0.50196f, 0.8549f, 1, 1)},
        {"sunset", 0.25f, Color4(0.85f, 0.375f, 0.2f, 1.0f),
         Color4(0.5 * 0.94f + 0.06f, 0, 0, 1)},
        {"midnight", 0.5f, Color4(0, 0, 0, 0), Color4(0.0301176f, 0.051294f, 0.06f, 1)},
    };
    for (const Row& r : rows) {
        expectColor(d.getSunriseColor(r.timeOfDay, 0.3f), r.sunrise, r.name);
        const Color4 fog = d.getFogColor(r.timeOfDay, 0.3f);
        // A zero green marks the sunset row, whose r slot holds the expected blue instead: 0.5 *
        // 0.94 + 0.06 = 0.53. Red must then be 0.53 * 0.50196, about 0.266.
        if (r.fog.g == 0) {
            // At sunset only the blue channel is given; the others follow it.
            EXPECT_NEAR(fog.b, r.fog.r, 1e-3) << r.name;
            EXPECT_NEAR(fog.r, fog.b * 0.50196f, 1e-4) << r.name;
        } else {
            expectColor(fog, r.fog, r.name);
        }
    }
}

TEST_F(DimensionTest, FactoryAndRamp) {
    EXPECT_NE(dynamic_cast<NormalDayCycleDimension*>(Dimension::getNew(10).get()), nullptr);
    auto plain = Dimension::getNew(0);
    ASSERT_NE(plain, nullptr);
    // A null cast shows that id 0 yields some other dimension type than id 10 does; the unknown
    // ids below yield no object at all.
    EXPECT_EQ(dynamic_cast<NormalDayCycleDimension*>(plain.get()), nullptr);
    EXPECT_EQ(Dimension::getNew(1), nullptr);
    EXPECT_EQ(Dimension::getNew(-1), nullptr);
    EXPECT_NE(dynamic_cast<NormalDayCycleDimension*>(
                  DimensionFactory::createDefaultDimension(nullptr).get()),
              nullptr);

    auto level = makeLevel();
    const Dimension& d = *level->dimension;
    EXPECT_EQ(d.level, level.get());
    EXPECT_NE(d.biomeSource, nullptr);
    EXPECT_FLOAT_EQ(d.brightnessRamp[0], 0.15f);
    // The ramp is not straight: an even rise would reach 0.15 + 0.75 * 8 / 15 = 0.55 at step 8,
    // but the value is 0.34, so the lower steps lie closer together.
    EXPECT_FLOAT_EQ(d.brightnessRamp[8], 0.34f);
    EXPECT_FLOAT_EQ(d.brightnessRamp[15], 0.9f);
    for (int i = 1; i < 16; i++) EXPECT_GT(d.brightnessRamp[i], d.brightnessRamp[i - 1]) << i;
}

TEST_F(DimensionTest, ValidSpawnNeedsASolidTopTile) {
    gen.groundHeight = 64; // stone up to 63
    auto level = makeLevel();
    level->setTileNoUpdate(10, 64, 10, STONE);
    level->setTileNoUpdate(20, 64, 20, GLASS);
    level->setTileNoUpdate(30, 64, 30, BEDROCK);
    // Taking away the ground tile leaves stone at 62, yet the column must be refused, so the stone
    // further down does not count.
    level->setTileNoUpdate(40, 63, 40, 0);
    struct Row {
        const char* name;
        int x, z;
        bool valid;
    } rows[] = {
        {"stone on top", 10, 10, true},
        {"glass is not solid", 20, 20, false},
        {"the invisible bedrock", 30, 30, false},
        {"air at 63", 40, 40, false},
        {"the ground itself", 50, 50, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->dimension->isValidSpawn(r.x, r.z), r.valid) << r.name;
    }
}

TEST_F(DimensionTest, LevelSkyThroughTheDay) {
    auto level = makeLevel();
    struct Row {
        const char* name;
        int time;
        Color4 cloud;
        float stars;
        float sunY;
    } rows[] = {
        {"noon", 4800, Color4(1, 1, 1, 0), 0.0f, 1.0f},
        {"midnight", 14400, Color4(0.1f, 0.1f, 0.15f, 0), 0.5f, -1.0f},
    };
    for (const Row& r : rows) {
        level->setTime(r.time);
        expectColor(level->getCloudColor(0), r.cloud, r.name);
        EXPECT_NEAR(level->getStarBrightness(0), r.stars, 1e-4) << r.name;
        const Vec3 sun = level->getSunlightDirection(0);
        EXPECT_FLOAT_EQ(sun.x, 0.25f) << r.name;
        EXPECT_NEAR(sun.y, r.sunY, 1e-3) << r.name;
        EXPECT_NEAR(sun.z, 0.0f, 2e-3) << r.name;
        // The level has to pass its current time of day on to its dimension, so both calls must
        // agree whatever the colour is.
        expectColor(level->getSunriseColor(0),
                    level->dimension->getSunriseColor(level->getTimeOfDay(0), 0), r.name);
    }
    // A mob looking straight up at noon sees the full sun, looking down none.
    level->setTime(4800);
    Mob mob;
    mob.pitch = -90;
    EXPECT_NEAR(level->getSunIntensity(0, &mob, 0.0f), 1.0f, 1e-3);
    mob.pitch = 90;
    EXPECT_NEAR(level->getSunIntensity(0, &mob, 0.5f), 0.0f, 1e-3);
}

TEST_F(DimensionTest, SkyColourIsTheBiomesDimmedAtNight) {
    // The biome tables are static, so they are set up before the level is asked for a biome and
    // torn down once the last colour has been read.
    Biome::initBiomes();
    auto level = makeLevel();
    Biome* biome = level->getBiome(40, 40);
    ASSERT_NE(biome, nullptr);
    const Color4 own = biome->getSkyColor(biome->getTemperature());
    level->setTime(4800);
    expectColor(level->getSkyColor(40, 40, 0), Color4(own.r, own.g, own.b, 1), "noon");
    level->setTime(14400);
    expectColor(level->getSkyColor(40, 40, 0), Color4(0, 0, 0, 1), "midnight");
    Entity e;
    // 40.7 and 40.2 both fall in cell 40, so the entity overload must give the colour of column
    // (40, 40).
    e.x = 40.7f;
    e.z = 40.2f;
    level->setTime(4800);
    expectColor(level->getSkyColor(&e, 0), level->getSkyColor(40, 40, 0), "at an entity");
    Biome::teardownBiomes();
}
