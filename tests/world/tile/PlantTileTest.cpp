/*
 * Calls the tick, bone meal, fall and destroy methods of plant and soil tiles directly and checks
 * which tile, data value or drops result. Most tiles are placed with the NoUpdate call, so that a
 * scene can be set up without neighbours reacting; setTile with flag 3 is used where the reaction
 * itself is under test. Random behaviour is repeated hundreds of times and compared with an
 * expected rate or a final count. Closed shells keep out daylight, and torches inside them give a
 * light level that follows from distance. Table rows that could disturb one another begin with
 * makeLevel().
 */
#include <gtest/gtest.h>

#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class PlantTileTest : public NaturalWorld {
protected:
    static constexpr int F = GROUND - 1; // the floor's top cell
    static constexpr int Y = GROUND;     // the first cell above the floor

    // Compares ids only; tests that care about the data value read it separately.
    bool is(int x, int y, int z, Tile* t) { return level->getTile(x, y, z) == t->id; }
};

} // namespace

TEST_F(PlantTileTest, GrassDiesOnlyUnderALightBlockingTileInTheDark) {
    struct Row {
        const char* name;
        bool stoneAbove;
        bool inShell;
        double deathRate; // per random tick
    } rows[] = {
        {"under stone", true, false, 0.25},
        {"under air in a dark room", false, true, 0.0},
        {"in daylight", false, false, 0.0},
    };
    for (const Row& r : rows) {
        makeLevel();
        // The grass at (32, F, 32) is in the middle of the shell's floor, with open air above it,
        // so darkness is the only thing this row adds.
        if (r.inShell) shell(28, F, 28, 36, Y + 4, 36);
        int deaths = 0;
        const int trials = 800;
        for (int i = 0; i < trials; i++) {
            // Restores the grass for every trial. After a death the cell would stay dirt, and
            // later trials would count that same death again.
            level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
            if (r.stoneAbove) level->setTileAndDataNoUpdate(32, Y, 32, Tile::rock->id, 0);
            Tile::grass->tick(level.get(), 32, F, 32, &level->random);
            deaths += is(32, F, 32, Tile::dirt) ? 1 : 0;
        }
        // At a rate of 0.25 the expected count is 200, with a tolerance of 40.5. At a rate of 0
        // only the 0.5 is left, so a single death fails the row.
        EXPECT_NEAR(deaths, r.deathRate * trials, r.deathRate * trials * 0.2 + 0.5) << r.name;
    }
}

TEST_F(PlantTileTest, GrassSpreadsToLitDirtThreeDownAndOneUp) {
    // Dirt around a grass tile in daylight; a shaft reaches dirt three below.
    fill(29, F - 4, 29, 35, F, 35, Tile::dirt->id);
    level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
    // Clearing F, F - 1 and F - 2 makes the dirt at F - 3 the top of an open shaft, the lowest
    // cell the spread is expected to reach.
    level->setTile(33, F, 31, 0, 3);
    level->setTile(33, F - 1, 31, 0, 3);
    level->setTile(33, F - 2, 31, 0, 3);
    level->setTile(31, F, 33, Tile::farmland->id, 3);
    // Serves two rows: it is itself the target one above the grass, and it covers the dirt at (31,
    // F, 31), which therefore has to stay dirt.
    level->setTileAndDataNoUpdate(31, Y, 31, Tile::dirt->id, 0);
    level->setTileAndDataNoUpdate(32, Y + 1, 31, Tile::dirt->id, 0);
    // Spreading depends on light, and the tiles above were partly placed without updates, so the
    // light has to be brought up to date before the first tick.
    settleLight();
    // Only the centre tile is ticked. Grass that has spread does not spread on, so the rows
    // measure the reach of one tile, and 3000 ticks make it very unlikely that a reachable cell is
    // missed.
    for (int i = 0; i < 3000; i++) Tile::grass->tick(level.get(), 32, F, 32, &level->random);
    struct Row {
        const char* name;
        int x, y, z;
        bool grass;
    } rows[] = {
        {"beside, same height", 33, F, 32, true},
        {"diagonal", 31, F, 31, false}, // covered by the dirt placed on it
        {"three below in the shaft", 33, F - 3, 31, true},
        {"one above", 31, Y, 31, true},
        {"two above", 32, Y + 1, 31, false},
        {"covered dirt", 32, F - 1, 32, false},
        {"farmland", 31, F, 33, false},
    };
    for (const Row& r : rows) EXPECT_EQ(is(r.x, r.y, r.z, Tile::grass), r.grass) << r.name;
}

TEST_F(PlantTileTest, GrassSpreadsOnlyWhileTheLightAboveIsAtLeastNine) {
    struct Row {
        // Distance 5 gives 14 - 5 = 9, the lowest light that still spreads; distance 6 gives 8.
        int torchDistance; // the light above the grass is 14 - distance
        bool spreads;
    } rows[] = {{5, true}, {6, false}};
    for (const Row& r : rows) {
        makeLevel();
        // Shuts out the sky, so that the torch is the only source of light.
        shell(20, F - 1, 20, 44, Y + 3, 44);
        fill(21, F, 21, 43, F, 43, Tile::dirt->id);
        level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
        put(32 - r.torchDistance, Y, 32, Tile::torch, 5);
        for (int i = 0; i < 2000; i++) Tile::grass->tick(level.get(), 32, F, 32, &level->random);
        int grass = 0;
        for (int x = 31; x <= 33; x++) {
            for (int z = 31; z <= 33; z++) grass += is(x, F, z, Tile::grass) ? 1 : 0;
        }
        // The 3x3 count includes the starting tile, so only a count above 1 shows that grass has
        // spread.
        EXPECT_EQ(grass > 1, r.spreads) << r.torchDistance;
    }
}

TEST_F(PlantTileTest, FarmlandMoistureComesFromWaterWithinFourAtItsOwnLevelOrAbove) {
    struct Row {
        const char* name;
        int dx, dy, dz;
        // Water in reach sets the moisture to 7 whatever it was before. Without water it falls by
        // one per tick, 3 to 2, and bare farmland already at 0 turns to dirt.
        int startData, data; // data after one tick; -1: turned to dirt
    } rows[] = {
        {"four away", 4, 0, 0, 0, 7},
        {"four away diagonally", 4, 0, 4, 2, 7},
        {"one above", 2, 1, 0, 0, 7},
        {"five away", 5, 0, 0, 3, 2},
        {"one below", 1, -1, 0, 3, 2},
        {"none, dry", 9, 0, 9, 0, -1},
    };
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, F, 32, Tile::farmland->id, r.startData);
        // A dx of 9 marks the row without water; its offsets are not used as a position.
        if (r.dx != 9) level->setTileAndDataNoUpdate(32 + r.dx, F + r.dy, 32 + r.dz, Tile::calmWater->id, 0);
        Tile::farmland->tick(level.get(), 32, F, 32, &level->random);
        if (r.data < 0) {
            EXPECT_TRUE(is(32, F, 32, Tile::dirt)) << r.name;
        } else {
            EXPECT_EQ(level->getData(32, F, 32), r.data) << r.name;
        }
    }
    // Lava does not wet farmland.
    level->setTileAndDataNoUpdate(32, F, 32, Tile::farmland->id, 0);
    level->setTileAndDataNoUpdate(33, F, 32, Tile::calmLava->id, 0);
    // The crop decides the outcome at moisture 0, so the same dry tile is ticked first under wheat
    // and then under carrots.
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::crops->id, 0);
    Tile::farmland->tick(level.get(), 32, F, 32, &level->random);
    EXPECT_TRUE(is(32, F, 32, Tile::farmland)) << "dry farmland under wheat stays";
    // This half also proves the point about lava: had the lava beside it wetted the farmland, the
    // moisture would not be 0 and the tile would not turn to dirt.
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::carrots->id, 0);
    Tile::farmland->tick(level.get(), 32, F, 32, &level->random);
    EXPECT_TRUE(is(32, F, 32, Tile::dirt)) << "dry farmland under carrots turns to dirt";
}

TEST_F(PlantTileTest, FarmlandIsTrampledByFallsAndBuriedBySolidTiles) {
    struct Row {
        float fall;
        // The rates fit a chance of fall - 0.5, held between 0 and 1: a fall of 1.0 gives 0.5, and
        // 1.5 or more is certain.
        double rate;
    } rows[] = {{0.5f, 0.0}, {0.3f, 0.0}, {1.0f, 0.5}, {1.5f, 1.0}, {3.0f, 1.0}};
    for (const Row& r : rows) {
        int trampled = 0;
        const int trials = 600;
        for (int i = 0; i < trials; i++) {
            // Trampled farmland is dirt, so it has to be laid again before the next fall.
            level->setTileAndDataNoUpdate(32, F, 32, Tile::farmland->id, 7);
            // Null is passed just before the fall distance, so trampling has to work without an
            // entity.
            Tile::farmland->fallOn(level.get(), 32, F, 32, nullptr, r.fall);
            trampled += is(32, F, 32, Tile::dirt) ? 1 : 0;
        }
        // The tolerance is 0.06 * 600 = 36, so the even chance at a fall of 1.0 accepts 264 to
        // 336.
        EXPECT_NEAR(trampled, r.rate * trials, trials * 0.06) << r.fall;
    }
    level->setTileAndDataNoUpdate(32, F, 32, Tile::farmland->id, 7);
    // Flag 3 notifies the neighbours. The farmland below reacts to that notice; no tick is run
    // here.
    level->setTile(32, Y, 32, Tile::rock->id, 3);
    EXPECT_TRUE(is(32, F, 32, Tile::dirt)) << "a solid tile on farmland";
    level->setTileAndDataNoUpdate(34, F, 32, Tile::farmland->id, 7);
    level->setTile(34, Y, 32, Tile::crops->id, 3);
    EXPECT_TRUE(is(34, F, 32, Tile::farmland)) << "a crop on farmland";
}

TEST_F(PlantTileTest, MushroomsSurviveOnOpaqueCubesInTheDarkAndSpreadToAFewAtMost) {
    shell(16, F - 1, 16, 48, Y + 4, 48);
    struct Row {
        const char* name;
        Tile* ground;
        bool survives;
    } rows[] = {{"stone", Tile::rock, true}, {"dirt", Tile::dirt, true},
                {"planks", Tile::wood, true}, {"glass", Tile::glass, false},
                {"leaves", Tile::leaves, false}};
    auto* brown = static_cast<Mushroom*>(Tile::mushroom1);
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(20, F, 20, r.ground->id, 0);
        EXPECT_EQ(brown->canSurvive(level.get(), 20, Y, 20), r.survives) << r.name;
    }
    level->setTileAndDataNoUpdate(20, F, 20, Tile::rock->id, 0);
    // Gives x 19 the same ground as x 20, so that the two light checks below differ only in
    // brightness.
    level->setTileAndDataNoUpdate(19, F, 20, Tile::rock->id, 0);
    EXPECT_FALSE(brown->canSurvive(level.get(), 20, 128, 20));
    // Light 13 at the cell is too bright, 12 is fine.
    put(22, Y, 20, Tile::lightGem); // light 15 at its cell, 13 two away
    EXPECT_FALSE(brown->canSurvive(level.get(), 20, Y, 20));
    EXPECT_TRUE(brown->canSurvive(level.get(), 19, Y, 20));
    put(22, Y, 20, nullptr);

    // Spreading: four brown mushrooms keep growing in number, five never do;
    // red ones do not count for brown ones.
    struct Spread {
        // The row with four of both colours has eight mushrooms close together. It grows only if
        // the red ones are left out of the count, since five brown ones already stop growth.
        int brownCount, redCount;
        bool grows;
    } spreads[] = {{1, 0, true}, {5, 0, false}, {4, 4, true}};
    for (const Spread& s : spreads) {
        makeLevel();
        shell(16, F - 1, 16, 48, Y + 4, 48);
        for (int i = 0; i < s.brownCount; i++) level->setTileAndDataNoUpdate(30 + i, Y, 32, brown->id, 0);
        for (int i = 0; i < s.redCount; i++) level->setTileAndDataNoUpdate(30 + i, Y, 34, Tile::mushroom2->id, 0);
        // Only the mushroom at x 30 is ticked. The others matter as neighbours that it counts, and
        // so do the ones it adds.
        for (int i = 0; i < 3000; i++) brown->tick(level.get(), 30, Y, 32, &level->random);
        int after = 0;
        for (int x = 20; x <= 44; x++) {
            for (int z = 20; z <= 44; z++) {
                // Covers several heights because a new mushroom need not be on the same level as
                // the one that spread.
                for (int y = F; y <= Y + 2; y++) after += level->getTile(x, y, z) == brown->id ? 1 : 0;
            }
        }
        EXPECT_EQ(after > s.brownCount, s.grows) << s.brownCount << " brown, " << s.redCount << " red";
        if (s.grows) {
            // Without a limit, 3000 ticks could go on adding mushrooms. Growth stops once five are
            // counted nearby, and the bound leaves room for one more.
            EXPECT_LE(after, 5 + 1);
        }
    }
}

TEST_F(PlantTileTest, SaplingsNeedTwoLuckyRollsInLightAndLeaveAFailedTreeAsASapling) {
    // Daylight: grows within a few hundred random ticks.
    level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
    // The low two bits of the data hold the kind of tree, and bit 8 is the growth bit. Data 1 is
    // therefore a spruce that has not had its first lucky roll.
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::sapling->id, 1);
    int ticks = 0;
    // Stops as soon as the cell is no longer a sapling, so ticks holds the number that were
    // needed.
    for (; ticks < 1000 && is(32, Y, 32, Tile::sapling); ticks++) {
        Tile::sapling->tick(level.get(), 32, Y, 32, &level->random);
    }
    EXPECT_TRUE(is(32, Y, 32, Tile::treeTrunk));
    EXPECT_EQ(level->getData(32, Y, 32), 1) << "a spruce trunk";
    // One tick cannot be enough: the first lucky roll only sets the growth bit, and a later one
    // grows the tree.
    EXPECT_GE(ticks, 2);

    // In the dark it never grows (and breaks: no light, no sky).
    makeLevel();
    shell(28, F - 1, 28, 36, Y + 8, 36);
    level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
    put(30, Y, 32, Tile::torch, 5); // light 12 at the sapling, 11 above it... keeps it alive
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::sapling->id, 0);
    put(30, Y, 32, nullptr);
    // This torch is 3 + 3 + 5 = 11 steps from the cell above the sapling, so no more than 14 - 11
    // = 3 of its light gets there.
    put(28 + 1, Y + 6, 29, Tile::torch, 5);
    const int above = level->getRawBrightness(32, Y + 1, 32);
    // Guards the setup: at 9 or more the loop below would no longer be testing darkness.
    ASSERT_LT(above, 9);
    // Also ends if the sapling breaks. Either result is accepted, as the check afterwards only
    // rules out a trunk.
    for (int i = 0; i < 500 && is(32, Y, 32, Tile::sapling); i++) {
        Tile::sapling->tick(level.get(), 32, Y, 32, &level->random);
    }
    EXPECT_FALSE(is(32, Y, 32, Tile::treeTrunk));

    // Bone meal where the tree has no room: the sapling comes back without
    // its growth bit and bone meal is still used up.
    struct Row {
        int data;
        bool roof;
        bool grows;
        // Read only for rows that grow. Sapling kind 2 gives trunk data 2, but kind 3 gives trunk
        // data 0, so the two values cannot be assumed equal.
        int trunkData;
    } rows[] = {{9, true, false, 0}, {2, false, true, 2}, {3, false, true, 0}};
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::sapling->id, r.data);
        // Leaves two free cells above the sapling, Y + 1 and Y + 2, which is too little for a
        // tree.
        if (r.roof) level->setTileAndDataNoUpdate(32, Y + 3, 32, Tile::rock->id, 0);
        // Saplings with data 2 and 3 have no growth bit yet and still become trees in this single
        // call, so bone meal does not wait for the first roll.
        EXPECT_TRUE(Tile::sapling->onFertilized(level.get(), 32, Y, 32));
        if (r.grows) {
            EXPECT_TRUE(is(32, Y, 32, Tile::treeTrunk)) << r.data;
            EXPECT_EQ(level->getData(32, Y, 32), r.trunkData) << r.data;
        } else {
            EXPECT_TRUE(is(32, Y, 32, Tile::sapling)) << r.data;
            // The mask drops the growth bit: 9 is 8 + 1, so the sapling returns with data 1.
            EXPECT_EQ(level->getData(32, Y, 32), r.data & 3) << r.data;
        }
    }
}

TEST_F(PlantTileTest, BushesBreakAndDropThemselvesWhenLightOrGroundGoes) {
    struct Row {
        const char* name;
        Tile* plant;
        Tile* ground;
        bool dark;
        bool stays;
    } rows[] = {
        {"flower on grass in daylight", Tile::flower, Tile::grass, false, true},
        {"flower on grass in the dark", Tile::flower, Tile::grass, true, false},
        {"rose on stone", Tile::rose, Tile::rock, false, false},
        {"dead bush on sand", Tile::deadBush, Tile::sand, false, true},
        {"dead bush on grass", Tile::deadBush, Tile::grass, false, false},
        {"tall grass on dirt", Tile::tallgrass, Tile::dirt, false, true},
    };
    for (const Row& r : rows) {
        makeLevel();
        if (r.dark) shell(28, F - 1, 28, 36, Y + 4, 36);
        level->setTileAndDataNoUpdate(32, F, 32, r.ground->id, 0);
        level->setTileAndDataNoUpdate(32, Y, 32, r.plant->id, 1);
        // One tick settles it: losing light or ground is not left to chance, unlike growth.
        r.plant->tick(level.get(), 32, Y, 32, &level->random);
        EXPECT_EQ(is(32, Y, 32, r.plant), r.stays) << r.name;
        // A dead bush that breaks without shears does not drop itself, so it is left out of the
        // drop count.
        if (!r.stays && r.plant != Tile::deadBush) {
            EXPECT_EQ(countDrops(r.plant->id), 1) << r.name;
        }
    }
    // Replacing the ground is a neighbour change: the flower goes at once.
    makeLevel();
    level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::flower->id, 0);
    level->setTile(32, F, 32, Tile::rock->id, 3);
    EXPECT_EQ(level->getTile(32, Y, 32), 0);
    EXPECT_EQ(countDrops(Tile::flower->id), 1);
}

TEST_F(PlantTileTest, TallGrassAndDeadBushDropsWithAndWithoutShears) {
    HandPlayer player;
    struct Row {
        const char* name;
        Tile* tile;
        Item* held;
        // Tells the rows with an item apart from the bare hand, for which no ItemInstance must be
        // built from the null held pointer.
        bool holdSomething;
        int data;
        int selfDrops;
    } rows[] = {
        {"fern with shears", Tile::tallgrass, Item::shears, true, 2, 1},
        {"grass with shears", Tile::tallgrass, Item::shears, true, 1, 1},
        {"dead bush with shears", Tile::deadBush, Item::shears, true, 0, 1},
        {"dead bush by hand", Tile::deadBush, nullptr, false, 0, 0},
        {"dead bush with a tool", Tile::deadBush, Item::flint, true, 0, 0},
    };
    for (const Row& r : rows) {
        makeLevel();
        if (r.holdSomething) player.hold(ItemInstance(r.held, 1, 0));
        else player.held.reset();
        // No plant is placed first: the drops follow from the data argument and the held item, not
        // from the cell.
        r.tile->playerDestroy(level.get(), &player, 32, Y, 32, r.data);
        int self = 0;
        for (const Drop& d : drops()) {
            EXPECT_EQ(d.id, r.tile->id) << r.name;
            EXPECT_EQ(d.aux, r.data) << r.name;
            // Counts drops of any id, so an expected 0 means that nothing fell at all.
            self++;
        }
        EXPECT_EQ(self, r.selfDrops) << r.name;
    }
    // Tall grass broken by hand gives wheat seeds one time in eight.
    player.held.reset();
    makeLevel();
    for (int i = 0; i < 1600; i++) Tile::tallgrass->playerDestroy(level.get(), &player, 32, Y, 32, 1);
    // 1600 breaks at one in eight give 200 on average; 160 to 240 is accepted.
    EXPECT_NEAR(countDrops(Item::seeds_wheat->id), 200, 40);
    // The total equals the seed count, so breaking by hand drops nothing but seeds.
    EXPECT_EQ((int)drops().size(), countDrops(Item::seeds_wheat->id));
    ItemInstance grass(Tile::tallgrass->id, 1, 1), fern(Tile::tallgrass->id, 1, 2),
        zero(Tile::tallgrass->id, 1, 0);
    EXPECT_EQ(Tile::tallgrass->getDescriptionId(&grass), "tile.tallgrass.grass");
    EXPECT_EQ(Tile::tallgrass->getDescriptionId(&fern), "tile.tallgrass.fern");
    // Only data 1 is named grass here; data 0 shares its name with the fern.
    EXPECT_EQ(Tile::tallgrass->getDescriptionId(&zero), "tile.tallgrass.fern");
    EXPECT_TRUE(Tile::tallgrass->replaceable);
}

TEST_F(PlantTileTest, BoneMealOnGrassAndFlowersSowsAroundAndAlwaysReportsSuccess) {
    fill(24, F, 24, 40, F, 40, Tile::grass->id);
    EXPECT_TRUE(Tile::grass->onFertilized(level.get(), 32, F, 32));
    int plants = 0;
    // Looks up to six cells from the centre in x and z, well inside the 17x17 lawn.
    for (int x = 26; x <= 38; x++) {
        for (int z = 26; z <= 38; z++) {
            const int t = level->getTile(x, Y, z);
            plants += t == Tile::tallgrass->id || t == Tile::flower->id || t == Tile::rose->id ? 1 : 0;
        }
    }
    // A low bound is enough, because where the plants come up is random.
    EXPECT_GT(plants, 5);
    // On stone nothing can grow, and it still reports success.
    makeLevel();
    level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
    EXPECT_TRUE(Tile::grass->onFertilized(level.get(), 32, F, 32));
    EXPECT_TRUE(Tile::flower->onFertilized(level.get(), 32, Y, 32));
}

TEST_F(PlantTileTest, TexturesOfThePlantsAndLiquids) {
    const TestAtlas& a = tiles.atlas;
    level->setTileAndDataNoUpdate(32, F, 32, Tile::grass->id, 0);
    // Has to be fetched before the snow is placed on the next line: the side texture depends on
    // the tile above.
    const TextureUVCoordinateSet plainSide = Tile::grass->getTexture(level.get(), 32, F, 32, 2);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::snow->id, 0);
    const TextureUVCoordinateSet snowySide = Tile::grass->getTexture(level.get(), 32, F, 32, 2);
    level->setTileAndDataNoUpdate(32, F, 33, Tile::crops->id, 6);
    struct Row {
        const char* name;
        // Filled while the table is built, so lookups by position see the snow and the wheat
        // placed above.
        TextureUVCoordinateSet got;
        const char* entry;
        // The frame often differs from the data. Carrots have fewer pictures than stages, so stage
        // 5 shows frame 2. Sapling data 10 is growth bit 8 plus kind 2, which shows frame 1, while
        // kind 1 shows frame 2.
        int index;
    } rows[] = {
        {"grass top", Tile::grass->getTexture(1, 0), "grass", 0},
        {"grass bottom", Tile::grass->getTexture(0, 0), "dirt", 0},
        {"grass side", plainSide, "grass", 1},
        {"grass side under snow", snowySide, "grass", 2},
        {"grass top in the hand", Tile::grass->getCarriedTexture(1, 0), "grass", 3},
        {"wet farmland", Tile::farmland->getTexture(1, 3), "farmland", 0},
        {"dry farmland", Tile::farmland->getTexture(1, 0), "farmland", 1},
        {"farmland side", Tile::farmland->getTexture(2, 3), "dirt", 0},
        {"wheat stage 5", Tile::crops->getTexture(2, 5), "wheat_stage_x", 5},
        {"wheat at a position", Tile::crops->getTexture(level.get(), 32, F, 33, 2), "wheat_stage_x", 6},
        {"carrots stage 5", Tile::carrots->getTexture(2, 5), "carrots_stage_x", 2},
        {"potatoes stage 6", Tile::potatoes->getTexture(2, 6), "potatoes_stage_x", 2},
        {"beetroot stage 7", Tile::beetroot->getTexture(2, 7), "beetroot_stage_x", 3},
        {"spruce sapling", Tile::sapling->getTexture(2, 1), "sapling", 2},
        {"birch sapling", Tile::sapling->getTexture(2, 10), "sapling", 1},
        {"fern", Tile::tallgrass->getTexture(2, 2), "tallgrass", 2},
        {"carried grass", Tile::tallgrass->getCarriedTexture(2, 1), "tallgrass", 3},
        {"cactus top", Tile::cactus->getTexture(1), "cactus", 0},
        {"cactus bottom", Tile::cactus->getTexture(0), "cactus", 2},
        {"cactus side", Tile::cactus->getTexture(3), "cactus", 1},
        {"water top", Tile::water->getTexture(1), "still_water", 0},
        {"water side", Tile::water->getTexture(4), "flowing_water", 0},
        {"lava frame", Tile::calmLava->getTextureNum(2), "still_lava", 2},
    };
    for (const Row& r : rows) EXPECT_TRUE(a.is(r.got, r.entry, r.index)) << r.name;
    EXPECT_EQ(Tile::grass->getColor(0), 0x87CD49);
    EXPECT_EQ(Tile::tallgrass->getColor(1), 0x87CD49);
}
