/*
 * Drives the fire tile through a real level: a test writes cells, calls tick, checkBurn, mayPlace
 * or the odds lookups, then reads back tile ids, data values and the entity list. The fixture's
 * level and its random generator carry state from one call to the next, so rows either write their
 * cells again or rebuild the level. Fixed outcomes are asserted after a single call, while the
 * chance of spreading is measured over thousands of trials. Ageing is the one test that runs the
 * level's pending tick queue instead of calling tick by hand.
 */
#include <gtest/gtest.h>

#include "world/entity/item/PrimedTnt.h"
#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class FireTileTest : public NaturalWorld {
protected:
    static constexpr int Y = GROUND;

    FireTile* fire() { return static_cast<FireTile*>(Tile::fire); }
    bool burning(int x, int y, int z) { return level->getTile(x, y, z) == Tile::fire->id; }

    // Scans the whole entity list, so the result is a running total for the level and not the
    // effect of the last call.
    int primed() {
        int n = 0;
        for (Entity* e : level->entities) n += dynamic_cast<PrimedTnt*>(e) != nullptr ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(FireTileTest, AFireWithoutFuelLastsWhileItsAgeIsAtMostThree) {
    struct Row {
        int age;
        bool alive;
    } rows[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {9, false}, {15, false}};
    for (const Row& r : rows) {
        // The fire is written again for every row because an earlier row may have put it out; the
        // age goes straight into the cell's data.
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::fire->id, r.age);
        fire()->tick(level.get(), 32, Y, 32, &level->random);
        EXPECT_EQ(burning(32, Y, 32), r.alive) << "age " << r.age;
    }
}

TEST_F(FireTileTest, FireAgesAndGoesOutOnStoneWhenLeftAlone) {
    level->setTile(32, Y, 32, Tile::fire->id, 3);
    ASSERT_TRUE(burning(32, Y, 32));
    int lastAge = 0;
    bool aged = false;
    for (int t = 0; t < 4000 && burning(32, Y, 32); t++) {
        // Nothing here calls tick directly, so placing the fire must have scheduled its first
        // tick. The clock moves one step per pass so that queued ticks can come due.
        level->setTime(level->getTime() + 1);
        level->tickPendingTicks(false);
        if (burning(32, Y, 32)) {
            const int age = level->getData(32, Y, 32);
            EXPECT_GE(age, lastAge);
            EXPECT_LE(age, lastAge + 1);
            aged = aged || age > lastAge;
            lastAge = age;
        }
    }
    EXPECT_TRUE(aged);
    EXPECT_FALSE(burning(32, Y, 32));
    // A tick at age 3 keeps the fire and may raise it to 4, while a tick that starts at 4 on bare
    // stone removes it, so 4 is the highest age to be seen.
    EXPECT_EQ(lastAge, 4) << "the last age seen before going out";
}

TEST_F(FireTileTest, FireOnNetherrackNeverGoesOutAndBurnsAllAtFifteen) {
    level->setTile(32, Y - 1, 32, Tile::netherrack->id, 3);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::fire->id, 15);
    // On stone a single tick at age 15 ends the fire, so surviving 300 of them is due to the
    // netherrack below.
    for (int i = 0; i < 300; i++) fire()->tick(level.get(), 32, Y, 32, &level->random);
    EXPECT_TRUE(burning(32, Y, 32));
    EXPECT_EQ(level->getData(32, Y, 32), 15);
    // At 15 every burnable neighbour goes at once.
    level->setTileAndDataNoUpdate(33, Y, 32, Tile::wood->id, 0);
    level->setTileAndDataNoUpdate(32, Y + 1, 32, Tile::leaves->id, 0);
    fire()->tick(level.get(), 32, Y, 32, &level->random);
    // Only the loss of the old tile is checked, since the burnt cell may hold new fire or nothing.
    EXPECT_NE(level->getTile(33, Y, 32), Tile::wood->id);
    EXPECT_NE(level->getTile(32, Y + 1, 32), Tile::leaves->id);
}

TEST_F(FireTileTest, BurningTntPrimesItWhicheverReplacesIt) {
    for (int i = 0; i < 6; i++) {
        level->setTileAndDataNoUpdate(32, Y, 32 + 2 * i, Tile::tnt->id, 0);
        // With a chance argument of 1 a burnable block must go on the first call, so six blocks
        // give exactly six primed entities.
        fire()->checkBurn(level.get(), 32, Y, 32 + 2 * i, 1, &level->random);
        EXPECT_NE(level->getTile(32, Y, 32 + 2 * i), Tile::tnt->id);
    }
    EXPECT_EQ(primed(), 6);
    // Stone is not in the tables: never consumed.
    level->setTileAndDataNoUpdate(40, Y, 40, Tile::rock->id, 0);
    for (int i = 0; i < 50; i++) fire()->checkBurn(level.get(), 40, Y, 40, 1, &level->random);
    EXPECT_EQ(level->getTile(40, Y, 40), Tile::rock->id);
}

TEST_F(FireTileTest, SpreadingReachesHigherCellsLessOften) {
    // One leaves tile (flame odds 30) beside exactly one candidate cell of
    // the spread box, at height k above the fire: the chance is 31 / odds.
    struct Row {
        int k;
        double chance;
    } rows[] = {{-1, 31.0 / 100}, {1, 31.0 / 100}, {2, 31.0 / 200}, {3, 31.0 / 300},
                {4, 31.0 / 400}};
    const int trials = 3000;
    for (const Row& r : rows) {
        makeLevel();
        // A netherrack pedestal so that the fire keeps spreading.
        fill(28, Y, 28, 36, Y + 8, 36, 0);
        level->setTileAndDataNoUpdate(32, Y + 2, 32, Tile::netherrack->id, 0);
        const int fy = Y + 3;
        // The leaves stand two cells from the fire, so they feed the empty cell at x = 33 without
        // touching the fire themselves.
        level->setTileAndDataNoUpdate(34, fy + r.k, 32, Tile::leaves->id, 8);
        int caught = 0;
        for (int t = 0; t < trials; t++) {
            // Writing age 4 again gives each trial the same start, whatever the previous tick did
            // to the fire.
            level->setTileAndDataNoUpdate(32, fy, 32, Tile::fire->id, 4);
            fire()->tick(level.get(), 32, fy, 32, &level->random);
            if (burning(33, fy + r.k, 32)) {
                caught++;
                // A caught cell is emptied again because only empty cells have fire odds; left
                // burning, it would be counted in every later trial.
                level->setTileAndDataNoUpdate(33, fy + r.k, 32, 0, 0);
            }
        }
        const double expected = r.chance * trials;
        // The margin is 15 percent plus 5: at height 1 that is 930 ± 144.5 catches, at height 4 it
        // is 232.5 ± 39.9.
        EXPECT_NEAR(caught, expected, expected * 0.15 + 5) << "height " << r.k;
    }
}

TEST_F(FireTileTest, PlacementNeedsGroundOrFuel) {
    fill(30, Y, 30, 34, Y + 4, 34, 0);
    struct Row {
        const char* name;
        int x, y, z;
        bool ok;
    } rows[] = {
        {"on stone", 31, Y, 31, true},
        {"in the air", 32, Y + 2, 32, false},
        {"in the air beside planks", 33, Y + 3, 33, true},
    };
    level->setTileAndDataNoUpdate(34, Y + 3, 33, Tile::wood->id, 0);
    for (const Row& r : rows) {
        EXPECT_EQ(fire()->mayPlace(level.get(), r.x, r.y, r.z), r.ok) << r.name;
        // setTile does not ask mayPlace first, so the unsupported row does place a fire, which has
        // to be gone by the time the call returns.
        level->setTile(r.x, r.y, r.z, Tile::fire->id, 3);
        EXPECT_EQ(burning(r.x, r.y, r.z), r.ok) << r.name << " after onPlace";
    }
    // Taking the planks away puts the floating fire out at once.
    level->setTile(34, Y + 3, 33, 0, 3);
    EXPECT_FALSE(burning(33, Y + 3, 33));
    // Fire odds only count for empty cells.
    level->setTileAndDataNoUpdate(40, Y, 40, Tile::wood->id, 0);
    EXPECT_EQ(fire()->getFireOdds(level.get(), 40, Y, 40), 0);
    // The empty cell above the planks takes their flame odds of 5; the planks' own cell is
    // occupied and gives 0.
    EXPECT_EQ(fire()->getFireOdds(level.get(), 40, Y + 1, 40), 5);
    EXPECT_EQ(fire()->getResourceCount(&level->random), 0);
    EXPECT_FALSE(fire()->mayPick());
}

TEST_F(FireTileTest, TheOddsTables) {
    struct Row {
        Tile* tile;
        int flame, burn;
    } rows[] = {{Tile::wood, 5, 20},     {Tile::treeTrunk, 5, 5},  {Tile::leaves, 30, 60},
                {Tile::bookshelf, 30, 20}, {Tile::tnt, 15, 100},   {Tile::tallgrass, 60, 100},
                {Tile::cloth, 30, 60},   {Tile::coalBlock, 5, 5},  {Tile::hayBlock, 60, 20},
                {Tile::sponge, 30, 60},  {Tile::woodSlab, 5, 20},   {Tile::woodSlabHalf, 5, 20},  {Tile::rock, 0, 0},       {Tile::sand, 0, 0},
                {Tile::glass, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(fire()->flameOdds[r.tile->id], r.flame) << r.tile->id;
        EXPECT_EQ(fire()->burnOdds[r.tile->id], r.burn) << r.tile->id;
    }
}

TEST_F(FireTileTest, RandomAndScheduledTicksKeepOneTickPendingPerFire) {
    level->setTile(32, Y, 32, Tile::fire->id, 3);
    for (int i = 0; i < 8; i++) {
        // Setting the age back to 0 keeps the fire below the age at which a tick on stone would
        // remove it.
        level->setDataNoUpdate(32, Y, 32, 0);
        fire()->tick(level.get(), 32, Y, 32, &level->random);
    }
    EXPECT_TRUE(level->getPendingTickDue(32, Y, 32, Tile::fire->id).has_value());
    // The count covers the whole level: placement and eight direct ticks must still share one
    // queue entry.
    EXPECT_EQ(level->getPendingTickCount(), 1);
}
