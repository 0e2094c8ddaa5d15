#include <memory>

#include <gtest/gtest.h>

#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/level/LowHalfLight.h"
#include "world/level/Region.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"
#include "world/support/TestLevelStorage.h"

using namespace testworld;

namespace {

class LowHalfLightTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RealRegistry::build(); }
    static void TearDownTestSuite() { RealRegistry::tearDown(); }

    void SetUp() override {
        level = std::make_unique<Level>(&storage, "test", LevelSettings(1, 0), false, 1,
                                        new TestDimension(&gen));
        level->setUpdateLights(false);
        for (int cx = 0; cx < 2; cx++) {
            for (int cz = 0; cz < 2; cz++) level->getChunk(cx, cz);
        }
    }

    // Block light only: no sky in any of the cells read.
    void light(int x, int y, int z, int block) {
        level->setBrightness(LightLayer::Sky, x, y, z, 0);
        level->setBrightness(LightLayer::Block, x, y, z, block);
    }

    GeneratorLog gen;
    TestLevelStorage storage;
    std::unique_ptr<Level> level;
};

} // namespace

// A tile in a dark cell, with light 9 above it, 12 on one side, 5 and 3 on
// others and 14 below: a low tile takes the brightest of above and beside
// (12, never the 14 below); any other tile keeps its own cell's light.
TEST_F(LowHalfLightTest, LowTilesAreLitFromAboveAndBesideThroughLevelAndRegion) {
    struct Row {
        const char* name;
        Tile** tile;
        int data;
        int expected;
    };
    const Row rows[] = {
        {"stone half slab", &Tile::stoneSlabHalf, 0, 12},
        {"stone half slab in the upper half", &Tile::stoneSlabHalf, 8, 12},
        {"wooden half slab", &Tile::woodSlabHalf, 0, 12},
        {"farmland", &Tile::farmland, 0, 12},
        {"double stone slab", &Tile::stoneSlab, 0, 0},
        {"stone", &Tile::rock, 0, 0},
        {"stairs", &Tile::stairs_wood, 0, 0},
    };
    constexpr int X = 16, Y = 30, Z = 16;
    for (int side = 0; side < 4; side++) {
        // The bright side moves round, so that every side is read.
        const int dx[4] = {1, -1, 0, 0}, dz[4] = {0, 0, 1, -1};
        for (const Row& r : rows) {
            ASSERT_NE(*r.tile, nullptr) << r.name;
            // The tile first: placing it relights its column.
            level->setTileAndDataNoUpdate(X, Y, Z, (*r.tile)->id, r.data);
            for (int i = 0; i < 4; i++) light(X + dx[i], Y, Z + dz[i], i == side ? 12 : 5 - i);
            light(X, Y, Z, 0);
            light(X, Y + 1, Z, 9);
            light(X, Y - 1, Z, 14);
            Region region(level.get(), X - 8, 0, Z - 8, X + 8, 127, Z + 8);
            EXPECT_EQ(LowHalfLight::isLowHalf((*r.tile)->id), r.expected != 0) << r.name;
            EXPECT_EQ(level->getRawBrightness(X, Y, Z), r.expected) << r.name << ", side " << side;
            EXPECT_EQ(region.getRawBrightness(X, Y, Z, true), r.expected) << r.name << ", side " << side;
            EXPECT_EQ(level->getRawBrightness(X, Y, Z, false), 0) << r.name << ": its own cell";
            EXPECT_EQ(region.getRawBrightness(X, Y, Z, false), 0) << r.name << ": its own cell";
        }
    }
    EXPECT_FALSE(LowHalfLight::isLowHalf(0)) << "air";
}
