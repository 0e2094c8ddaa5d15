/*
 * Hangs paintings on a stone wall built anew for each test and checks where their box lies, when
 * they may stay, how one is picked at random, what is saved and what breaks them. Several tests
 * run a table of rows through one block of checks and print the row's name or direction on
 * failure. Paintings made as locals never enter the level, while those made with new are added to
 * it, so they can block other pictures or be broken there.
 */
#include <memory>
#include <set>
#include <string>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/decoration/Motive.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/support/EntityWorld.h"

namespace testworld {
namespace {

// A stone wall in the plane z = 10 from x 0 to 20 and y 64 to 72; paintings
// of direction 0 hang on its +z face, those of direction 2 on its -z face.
class PaintingTest : public EntityWorldTest {
protected:
    void SetUp() override {
        // Runs before the fill so that the wall is laid in a world that is already set up.
        EntityWorldTest::SetUp();
        fill(0, GROUND, 10, 20, GROUND + 8, 10, Tile::rock);
    }
    // Counts item entities of whatever kind that are not yet removed, so drops from earlier table
    // rows are included; a looping test has to compare with a count taken beforehand.
    int droppedPaintings() {
        int n = 0;
        for (Entity* e : level->entities) n += e->isItemEntity() && !e->removed ? 1 : 0;
        return n;
    }
};

// For direction 0 the wall face is at z = 11. The painting's centre lies 1/16 in front of it, at
// 11.0625, and the box reaches 1/32 to either side: 11.03125 to 11.09375. Along the wall the box
// stops 1/32 short of both tile edges, 10.03125 to 10.96875. Direction 2 mirrors this at the face
// z = 10, and directions 1 and 3 do the same along x.
TEST_F(PaintingTest, TheBoxSitsOnTheWallFacePerDirection) {
    struct Row {
        int dir;
        float yaw;
        float x0, y0, z0, x1, y1, z1;
    };
    // A 16 x 16 picture on wall tile (10, 64, 10).
    const Row rows[] = {
        {0, 180.0f, 10.03125f, 64.03125f, 11.03125f, 10.96875f, 64.96875f, 11.09375f},
        {1, 90.0f, 9.90625f, 64.03125f, 10.03125f, 9.96875f, 64.96875f, 10.96875f},
        {2, 0.0f, 10.03125f, 64.03125f, 9.90625f, 10.96875f, 64.96875f, 9.96875f},
        {3, 270.0f, 11.03125f, 64.03125f, 10.03125f, 11.09375f, 64.96875f, 10.96875f},
    };
    for (const Row& r : rows) {
        Painting p(level.get(), 10, 64, 10, r.dir, "Kebab");
        EXPECT_FLOAT_EQ(p.yaw, r.yaw) << r.dir;
        EXPECT_FLOAT_EQ(p.box.minX, r.x0) << r.dir;
        EXPECT_FLOAT_EQ(p.box.minY, r.y0) << r.dir;
        EXPECT_FLOAT_EQ(p.box.minZ, r.z0) << r.dir;
        EXPECT_FLOAT_EQ(p.box.maxX, r.x1) << r.dir;
        EXPECT_FLOAT_EQ(p.box.maxY, r.y1) << r.dir;
        EXPECT_FLOAT_EQ(p.box.maxZ, r.z1) << r.dir;
    }
    Painting first(level.get(), 10, 64, 10, 0, "Kebab");
    EXPECT_FLOAT_EQ(first.x, 10.5f);
    EXPECT_FLOAT_EQ(first.y, 64.5f);
    EXPECT_FLOAT_EQ(first.z, 11.0625f);
}

// DonkeyKong is 4 tiles wide and 3 high. An even width cannot be centred on a tile, and for
// direction 0 the spare tile goes to +x, so with X = 10 and Y = 67 it covers x 9 to 12 and y 66 to
// 68. Direction 2 swaps the sides: the two-tile Pool covers x 9 and 10. The holes lie just inside
// or just outside these ranges.
TEST_F(PaintingTest, APictureSurvivesOnlyWithSolidWallBehindEveryTile) {
    struct Row {
        const char* name;
        const char* motive;
        int dir;
        int holeX, holeY; // a wall tile taken away (z 10)
        bool survives;
    };
    const int X = 10, Y = GROUND + 3;
    const Row rows[] = {
        {"full wall", "DonkeyKong", 0, -100, 0, true},
        {"64x48 needs x-1", "DonkeyKong", 0, X - 1, Y, false},
        {"64x48 needs x+2", "DonkeyKong", 0, X + 2, Y, false},
        {"64x48 needs y-1", "DonkeyKong", 0, X, Y - 1, false},
        {"64x48 needs y+1", "DonkeyKong", 0, X, Y + 1, false},
        {"64x48 not x+3", "DonkeyKong", 0, X + 3, Y, true},
        {"64x48 not y+2", "DonkeyKong", 0, X, Y + 2, true},
        {"32 wide on dir 2 needs x-1", "Pool", 2, X - 1, Y, false},
        {"32 wide on dir 2 not x+1", "Pool", 2, X + 1, Y, true},
        {"16 on its own tile", "Kebab", 0, X, Y, false},
    };
    for (const Row& r : rows) {
        // A holeX of -100 marks the row that leaves the wall whole.
        if (r.holeX > -100) level->setTileAndDataNoUpdate(r.holeX, r.holeY, 10, 0, 0);
        Painting p(level.get(), X, Y, 10, r.dir, r.motive);
        EXPECT_EQ(p.survives(), r.survives) << r.name;
        // Puts the stone back, or the hole would carry over into the next rows.
        if (r.holeX > -100) level->setTileAndDataNoUpdate(r.holeX, r.holeY, 10, Tile::rock->id, 0);
    }
    // Something solid in front of the wall is in the way.
    level->setTileAndDataNoUpdate(X, Y, 11, Tile::rock->id, 0);
    // The wall is whole again by now, so only the stone at z = 11, where the picture itself would
    // hang, can cause the refusal.
    EXPECT_FALSE(Painting(level.get(), X, Y, 10, 0, "Kebab").survives());
}

// Only the first picture is added to the level; the two candidates are temporaries that never join
// it and so cannot get in each other's way. Match reaches from tile 10 onto tile 11, which blocks
// a picture there, while tile 13 is free.
TEST_F(PaintingTest, ASecondPictureOverlappingTheFirstDoesNotSurvive) {
    auto* first = new Painting(level.get(), 10, GROUND + 2, 10, 0, "Match");
    ASSERT_TRUE(first->survives());
    level->addEntity(first);
    EXPECT_FALSE(Painting(level.get(), 11, GROUND + 2, 10, 0, "Kebab").survives());
    EXPECT_TRUE(Painting(level.get(), 13, GROUND + 2, 10, 0, "Kebab").survives());
}

// Leaving out the motive makes the constructor choose one by itself. Reseeding the level's
// entityRandom before each painting makes the series of choices repeatable, and 300 seeds are
// enough to see more than 15 different names.
TEST_F(PaintingTest, RandomPlacementPicksOnlySelectablePicturesThatFit) {
    std::set<std::string> big, small;
    for (int seed = 0; seed < 300; seed++) {
        level->entityRandom.setSeed(seed);
        Painting p(level.get(), 10, GROUND + 4, 10, 0);
        // Has to be an ASSERT, since the next lines read through the pointer.
        ASSERT_NE(p.motive, nullptr);
        EXPECT_TRUE(p.motive->selectable) << p.motive->name;
        EXPECT_TRUE(p.survives()) << p.motive->name;
        big.insert(p.motive->name);
    }
    EXPECT_GT(big.size(), 15u);
    for (const char* never : {"Earth", "Wind", "Fire", "Water"}) EXPECT_EQ(big.count(never), 0u);

    // A single stone tile has room for the one-tile pictures only.
    level->setTileAndDataNoUpdate(5, GROUND + 20, 5, Tile::rock->id, 0);
    for (int seed = 0; seed < 100; seed++) {
        level->entityRandom.setSeed(seed);
        Painting p(level.get(), 5, GROUND + 20, 5, 1);
        EXPECT_EQ(p.getWidth(), 16);
        EXPECT_EQ(p.getHeight(), 16);
        small.insert(p.motive->name);
    }
    // An exact count: adding a selectable one-tile motive, or removing one, changes this number.
    EXPECT_EQ(small.size(), 7u);

    // No room at all: the default picture, which does not survive.
    Painting none(level.get(), 5, GROUND + 40, 5, 1);
    EXPECT_EQ(none.motive, Motive::DefaultImage);
    EXPECT_FALSE(none.survives());
}

// Direction and Dir hold the same facing in two codings: 0 and 2 trade places, 1 and 3 stay as
// they are. Fire and Water are never chosen at random, yet they can be set by name and loaded from
// a save.
TEST_F(PaintingTest, TheSavedFormCarriesTheNameBothDirectionCodesAndTheWallTile) {
    struct Row {
        int dir;
        int oldDir;
    };
    const Row rows[] = {{0, 2}, {1, 1}, {2, 0}, {3, 3}};
    for (const Row& r : rows) {
        Painting p(level.get(), 10, GROUND + 2, 10, r.dir, "Fire");
        CompoundTag tag;
        p.addAdditonalSaveData(&tag);
        EXPECT_EQ(tag.getString("Motive"), "Fire");
        EXPECT_EQ(tag.getByte("Direction"), r.dir);
        EXPECT_EQ(tag.getByte("Dir"), r.oldDir);
        EXPECT_EQ(tag.getInt("TileY"), GROUND + 2);

        // Has no Direction entry, so the facing must be worked out from Dir alone. The new
        // painting starts without a position, so the box comparison also shows that the tile
        // coordinates were read.
        CompoundTag old;
        old.putString("Motive", "Water");
        old.putByte("Dir", (signed char)r.oldDir);
        old.putInt("TileX", 10);
        old.putInt("TileY", GROUND + 2);
        old.putInt("TileZ", 10);
        Painting back(level.get());
        back.readAdditionalSaveData(&old);
        EXPECT_EQ(back.dir, r.dir);
        EXPECT_EQ(back.motive, &Motive::Water);
        EXPECT_FLOAT_EQ(back.box.minX, p.box.minX);
        EXPECT_FLOAT_EQ(back.box.minZ, p.box.minZ);
    }
    // An unknown name loads as the default picture instead of leaving the motive null.
    CompoundTag unknown;
    unknown.putString("Motive", "NoSuchPicture");
    Painting back(level.get());
    back.readAdditionalSaveData(&unknown);
    EXPECT_EQ(back.motive, Motive::DefaultImage);
    EXPECT_EQ(Motive::getAllMotivesAsList().size(), 29u);
    EXPECT_EQ(Motive::getMotiveByName("kebab"), Motive::DefaultImage);
    EXPECT_EQ(Motive::getMotiveByName("Skeleton")->width, 64);
}

// A creative player or a creative level suppresses the item but not the breaking. Using the
// picture breaks it just as a hit does, except with a bow in hand, where the interaction returns
// false and the picture stays.
TEST_F(PaintingTest, BreakingDropsTheItemExceptForCreativeBreakersAndCreativeLevels) {
    struct Row {
        const char* name;
        bool creativePlayer, creativeLevel, byInteraction, holdsBow;
        bool broken;
        int drops;
    };
    const Row rows[] = {
        {"hit", false, false, false, false, true, 1},
        {"hit by a creative player", true, false, false, false, true, 0},
        {"hit in a creative level", false, true, false, false, true, 0},
        {"used", false, false, true, false, true, 1},
        {"used with a bow", false, false, true, true, false, 0},
    };
    for (const Row& r : rows) {
        // Set in each row, so the creative level of one row does not leak into the next.
        level->getLevelData()->setGameType(r.creativeLevel ? 1 : 0);
        auto* p = new Painting(level.get(), 10, GROUND + 2, 10, 0, "Kebab");
        level->addEntity(p);
        auto player = playerWith(r.holdsBow ? ItemInstance(Item::bow, 1) : ItemInstance());
        player->abilities.instabuild = r.creativePlayer;
        const int before = droppedPaintings();
        if (r.byInteraction) {
            EXPECT_EQ(p->interactWithPlayer(player.get()), r.broken) << r.name;
        } else {
            EXPECT_TRUE(p->hurt(player.get(), 1)) << r.name;
        }
        EXPECT_EQ(p->removed, r.broken) << r.name;
        EXPECT_EQ(droppedPaintings() - before, r.drops) << r.name;
        // Clears away the picture that the bow row leaves hanging.
        p->remove();
    }
}

// The hole does not knock the picture off at once: 100 ticks pass without effect and the check
// falls on the 101st, which removes it and drops one item.
TEST_F(PaintingTest, TheHostChecksTheWallEvery100TicksAndAPushKnocksThePictureOff) {
    level->getLevelData()->setGameType(0);
    auto* p = new Painting(level.get(), 10, GROUND + 2, 10, 0, "Kebab");
    level->addEntity(p);
    level->setTileAndDataNoUpdate(10, GROUND + 2, 10, 0, 0);
    for (int i = 0; i < 100; i++) p->tick();
    EXPECT_FALSE(p->removed);
    p->tick();
    EXPECT_TRUE(p->removed);
    EXPECT_EQ(droppedPaintings(), 1);

    Painting pushed(level.get(), 12, GROUND + 2, 10, 0, "Kebab");
    // A push with no movement in it is ignored; the smallest test of a real one, 0.1 along x,
    // takes the picture off.
    pushed.push(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(pushed.removed);
    pushed.push(0.1f, 0.0f, 0.0f);
    EXPECT_TRUE(pushed.removed);
}

} // namespace
} // namespace testworld
