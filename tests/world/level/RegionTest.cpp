/*
 * Builds a Region over a rectangle of a live level's chunks and compares its reads with planted
 * tiles, data and light, or with the level's own answers. Each test starts from the fixture's
 * fresh level. The region is given a raw pointer to that level, so the level has to outlive it.
 * Reads reach inside the rectangle, outside it, above and below the world and past its edge.
 */
#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/level/LightLayer.h"
#include "world/level/Region.h"

using namespace testworld;

namespace {

class RegionTest : public WorldTest {
protected:
    void SetUp() override { level = makeLevel(); }
    std::unique_ptr<Level> level;
};

} // namespace

TEST_F(RegionTest, ReadsInsideAndOutsideItsRectangle) {
    level->setTileAndDataNoUpdate(3, 64, 4, STONE, 6);
    level->setTileAndDataNoUpdate(16, 64, 0, STONE, 2); // next chunk, outside the region
    Region region(level.get(), 0, 0, 0, 15, 127, 15);
    // Sizes count chunks, not blocks: x 0 to 15 is chunk 0 alone.
    EXPECT_EQ(region.xSize, 1);
    EXPECT_EQ(region.zSize, 1);

    struct Row {
        const char* name;
        int x, y, z;
        int tile, data;
        const Material* material;
    } rows[] = {
        {"inside", 3, 64, 4, STONE, 6, Material::stone},
        {"next chunk is outside", 16, 64, 0, 0, 0, Material::air},
        {"negative side is outside", -1, 64, 0, 0, 0, Material::air},
        {"above the world", 3, 128, 4, 0, 0, Material::air},
        {"below the world", 3, -1, 4, 0, 0, Material::air},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(region.getTile(r.x, r.y, r.z), r.tile) << r.name;
        EXPECT_EQ(region.getData(r.x, r.y, r.z), r.data) << r.name;
        EXPECT_EQ(region.getMaterial(r.x, r.y, r.z), r.material) << r.name;
        EXPECT_EQ(region.isEmptyTile(r.x, r.y, r.z), r.tile == 0) << r.name;
    }
    EXPECT_EQ(region.getRawBrightness(40, 64, 40), 15) << "outside answers full light";
    EXPECT_TRUE(region.isSolidRenderTile(3, 64, 4));
    EXPECT_TRUE(region.isSolidBlockingTile(3, 64, 4));
    EXPECT_FALSE(region.isSolidBlockingTile(3, 65, 4));

    // Written after the region was built, so a region that copied its tiles at construction would
    // miss this stone.
    level->setTileNoUpdate(5, 70, 5, STONE);
    EXPECT_EQ(region.getTile(5, 70, 5), STONE) << "the region sees later changes";
}

TEST_F(RegionTest, RawBrightnessRules) {
    Region region(level.get(), 0, 0, 0, 31, 127, 31);
    struct Row {
        const char* name;
        int skyDarken;
        int y;
        int raw;
    } rows[] = {{"above the world, day", 0, 128, 15},
                {"above the world, darkened", 3, 128, 12},
                {"never below 0", 20, 128, 0},
                {"below the world", 0, -1, 0}};
    for (const Row& r : rows) {
        // The darkening changes under a region already built, so it must be read on each call.
        // Above the world the answer is 15 less the darkening: 15 - 3 = 12, and 15 - 20 = -5 is
        // held at 0.
        level->skyDarken = r.skyDarken;
        EXPECT_EQ(region.getRawBrightness(5, r.y, 5), r.raw) << r.name;
    }
    level->skyDarken = 0;
    EXPECT_EQ(region.getRawBrightness(-32000001, 64, 5), 15);
    EXPECT_EQ(region.getRawBrightness(5, 64, 32000001), 15);

    // A half slab in the dark under a lit cell reports the lit cell's light,
    // but its own with propagate off.
    LevelChunk* c = level->getChunk(0, 0);
    level->setTileNoUpdate(8, 40, 8, SLAB);
    c->setBrightness(LightLayer::Sky, 8, 40, 8, 0);
    c->setBrightness(LightLayer::Sky, 8, 41, 8, 11);
    c->setBrightness(LightLayer::Block, 9, 40, 8, 13);
    // With the sides' sky light zeroed, the planted 11 above and 13 to the east decide the
    // maximum.
    c->setBrightness(LightLayer::Sky, 9, 40, 8, 0);
    c->setBrightness(LightLayer::Sky, 7, 40, 8, 0);
    c->setBrightness(LightLayer::Sky, 8, 40, 7, 0);
    c->setBrightness(LightLayer::Sky, 8, 40, 9, 0);
    EXPECT_EQ(region.getRawBrightness(8, 40, 8), 13) << "brightest of above and the four sides";
    EXPECT_EQ(region.getRawBrightness(8, 40, 8, false), 0);
    EXPECT_EQ(region.getRawBrightness(8, 40, 8), level->getRawBrightness(8, 40, 8))
        << "the same rule as the level";
    EXPECT_FLOAT_EQ(region.getBrightness(8, 40, 8), level->dimension->brightnessRamp[13]);
}

TEST_F(RegionTest, PastTheWorldEdgeHoldsTheEmptyChunk) {
    // This region covers chunk -1, so x -3 reads the empty chunk's bedrock; the first test's
    // region starts at 0 and reads x -1 as air.
    Region region(level.get(), -16, 0, -16, 15, 127, 15);
    EXPECT_EQ(region.xSize, 2);
    EXPECT_EQ(region.getTile(-3, 64, -3), BEDROCK);
    EXPECT_EQ(region.getRawBrightness(-3, 64, -3), 7);
    EXPECT_EQ(region.getMaterial(-3, 64, -3), Material::stone);
}

TEST_F(RegionTest, ReadsTheSameTilesAndDataAsTheLevelAtEveryCell) {
    // Tiles and data in every nibble position (odd and even heights), in
    // all four chunks of the region and at their borders.
    for (int x = 0; x < 32; x += 3) {
        for (int z = 0; z < 32; z += 5) {
            // Neighbouring heights get different data, so mixed-up nibbles would show: at x 3, z
            // 5, height 60 gives 68 & 15 = 4 and height 61 gives 5.
            for (int y = 60; y < 72; y++) level->setTileAndDataNoUpdate(x, y, z, STONE, (x + y + z) & 15);
        }
    }
    // The top and bottom cells at the chunk borders, heights the loop above never reaches.
    level->setTileAndDataNoUpdate(15, 127, 16, STONE, 9);
    level->setTileAndDataNoUpdate(16, 0, 15, STONE, 4);
    Region region(level.get(), 0, 0, 0, 31, 127, 31);
    for (int x = 0; x < 32; x++) {
        for (int z = 0; z < 32; z++) {
            for (int y = 0; y < 128; y++) {
                ASSERT_EQ(region.getTile(x, y, z), level->getTile(x, y, z)) << pos(x, y, z);
                ASSERT_EQ(region.getData(x, y, z), level->getData(x, y, z)) << pos(x, y, z);
            }
        }
    }
}
