/*
 * Checks how an entity's box follows from its position and size, and what the entity reports about
 * the space around it. Most tests place a probe, ask a question such as isFree or isInWall, and
 * compare the answer with the terrain that was filled in. Others cover lifting out of the ground,
 * unloaded chunks, contact with tiles inside the box, and reset.
 */
#include <gtest/gtest.h>

#include "world/entity/EntityPos.h"
#include "world/support/EntityWorld.h"

using namespace testworld;

namespace {

constexpr float G = 64.0f; // the ground top of the test world

class EntityQueriesTest : public EntityWorldTest {};

} // namespace

TEST_F(EntityQueriesTest, PlacingBuildsTheBoxAroundThePosition) {
    ProbeEntity e(level.get());
    // Width 1 gives 10 - 0.5 = 9.5 on the low x side. The bottom is 70 - 1.5 = 68.5, and the
    // height of 2 puts the top at 70.5.
    e.setSize(1.0f, 2.0f);
    e.positionHeight = 1.5f;
    e.setPos(10, 70, 20);
    EXPECT_FLOAT_EQ(e.box.minX, 9.5f);
    EXPECT_FLOAT_EQ(e.box.maxZ, 20.5f);
    EXPECT_FLOAT_EQ(e.box.minY, 68.5f) << "y lies positionHeight above the bottom";
    EXPECT_FLOAT_EQ(e.box.maxY, 70.5f);

    e.moveTo(4, 64, 4, 30, 10);
    EXPECT_FLOAT_EQ(e.y, 65.5f) << "moveTo takes the feet height";
    EXPECT_FLOAT_EQ(e.box.minY, 64.0f);
    EXPECT_FLOAT_EQ(e.prevY, 65.5f);
    EXPECT_FLOAT_EQ(e.lastTickY, 65.5f);
    EXPECT_FLOAT_EQ(e.prevYaw, 30.0f);

    struct Row {
        const char* name;
        EntityPos pos;
        float ex, eyaw;
    } rows[] = {
        {"both halves", EntityPos(7, 66, 7, 90, 0), 7, 90},
        {"position only", EntityPos(8, 66, 8), 8, 30},
        {"rotation only", EntityPos(45.0f, 5.0f), 4, 45},
        {"nothing", EntityPos(), 4, 30},
    };
    for (const Row& r : rows) {
        // Restores x 4 and yaw 30 before each row, so a half that the EntityPos lacks shows up as
        // the value kept.
        e.moveTo(4, 64, 4, 30, 10);
        EntityPos p = r.pos;
        e.setPos(&p);
        EXPECT_FLOAT_EQ(e.x, r.ex) << r.name;
        EXPECT_FLOAT_EQ(e.box.minX, r.ex - 0.5f) << r.name;
        EXPECT_FLOAT_EQ(e.yaw, r.eyaw) << r.name;
        EXPECT_FLOAT_EQ(e.prevYaw, r.eyaw) << r.name;
    }
}

TEST_F(EntityQueriesTest, SpaceQueriesAgainstTilesAndLiquids) {
    fill(20, GROUND, 20, 20, GROUND + 1, 20, Tile::calmWater);
    // Water makes a place not free without counting as a wall, so the two answers are not
    // opposites. x serves as z too.
    struct Row {
        const char* name;
        float x, y;
        bool free, inWall;
    } rows[] = {
        {"standing on stone", 8.5f, G, true, false},
        {"sunk into stone", 8.5f, G - 0.5f, false, true},
        {"in water", 20.5f, G, false, false},
    };
    for (const Row& r : rows) {
        ProbeEntity e(level.get());
        e.setPos(r.x, r.y, r.x);
        EXPECT_EQ(e.isFree(0, 0, 0), r.free) << r.name;
        EXPECT_EQ(e.isInWall(), r.inWall) << r.name;
    }
    ProbeEntity e(level.get());
    e.setPos(8.5f, G, 8.5f);
    EXPECT_TRUE(e.isFree(0, 0.5f, 0, 0.1f));
    // Raised by 0.05 but grown by 0.1, the box reaches 0.05 below the ground top.
    EXPECT_FALSE(e.isFree(0, 0.05f, 0, 0.1f)) << "grown down into the ground";
    EXPECT_TRUE(e.intersects(8.7f, G + 1, 8.7f, 9, G + 2, 9));
    EXPECT_FALSE(e.intersects(8.8f, G, 8.0f, 9, G + 1, 9)) << "touching is not overlapping";
}

TEST_F(EntityQueriesTest, LiftedOutOfTheGround) {
    ProbeEntity e(level.get());
    // From 3.5 below the top, three raises still leave the feet 0.5 deep; the fourth ends at G +
    // 0.5.
    e.setPos(8.5f, G - 3.5f, 8.5f);
    e.motionY = -1;
    e.pitch = 40;
    e.resetPos(false);
    EXPECT_FLOAT_EQ(e.y, G + 0.5f) << "raised a whole tile at a time until free";
    EXPECT_EQ(e.motionY, 0.0f);
    EXPECT_EQ(e.pitch, 0.0f);
}

TEST_F(EntityQueriesTest, UnloadedChunksAnswerNeutrally) {
    ProbeEntity far(level.get());
    // Far outside the loaded chunks: brightness is 255 here, while a loaded place gives at most 1.
    far.setPos(200.5f, G, 200.5f);
    EXPECT_EQ(far.getBrightness(0), 255.0f);
    EXPECT_TRUE(far.isSkyLit());
    far.move(0, -10, 0);
    EXPECT_FLOAT_EQ(far.y, G - 10) << "no tiles to stop it";
    EXPECT_FALSE(far.isInWater());

    ProbeEntity near(level.get());
    near.setPos(8.5f, G, 8.5f);
    EXPECT_LE(near.getBrightness(0), 1.0f);
}

TEST_F(EntityQueriesTest, TilesInsideTheBoxAreTouched) {
    fill(8, GROUND, 8, 8, GROUND, 8, Tile::web);
    ProbeEntity e(level.get());
    e.setPos(8.5f, G, 8.5f);
    e.checkInsideTiles();
    EXPECT_TRUE(e.stuckInWeb);

    ProbeEntity beside(level.get());
    // 9.3 - 0.3 = 9.0 is exactly where the web cell ends, and touching it must not count.
    beside.setPos(9.3f, G, 8.5f); // the box's face touches the web cell
    beside.checkInsideTiles();
    EXPECT_FALSE(beside.stuckInWeb);

    ProbeEntity walker(level.get());
    walker.setPos(6.5f, G, 8.5f);
    walker.move(2.0f, -0.1f, 0);
    EXPECT_TRUE(walker.stuckInWeb) << "every move ends by touching the tiles it reached";
}

TEST_F(EntityQueriesTest, ResetReturnsToAFreshState) {
    ProbeEntity e(level.get());
    e.setPos(5, 70, 6);
    e.yaw = 20;
    e.fallDistance = 4;
    e.fireTicks = 30;
    e.remove();
    // Position and yaw survive the reset, and the previous values are taken from them.
    e.reset();
    EXPECT_FALSE(e.removed);
    EXPECT_EQ(e.fireTicks, 0);
    EXPECT_EQ(e.fallDistance, 0.0f);
    EXPECT_FLOAT_EQ(e.prevX, 5);
    EXPECT_FLOAT_EQ(e.lastTickY, 70);
    EXPECT_FLOAT_EQ(e.prevYaw, 20);
}
