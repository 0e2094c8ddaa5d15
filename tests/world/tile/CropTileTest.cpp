/*
 * Checks plants: growth speed, light, drops, stems and their fruit, pumpkins, cactus and reeds.
 * Tests mostly lay out a small patch with setTileAndDataNoUpdate, then call the plant's own
 * methods, often in long runs of ticks, because growth and drops are random. Where neighbours have
 * to react, setTile is used instead. Loops call makeLevel per row so that one layout doesn't leak
 * into the next.
 */
#include <gtest/gtest.h>

#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class CropTileTest : public NaturalWorld {
protected:
    // F is the layer of the ground and Y the layer above it, where the plants stand.
    static constexpr int F = GROUND - 1;
    static constexpr int Y = GROUND;

    bool is(int x, int y, int z, Tile* t) { return level->getTile(x, y, z) == t->id; }

    // Farmland of the given moisture under x-1..x+1, z-1..z+1.
    void field(int x, int z, int moisture) {
        // Both corners are included, giving 3 x 3 cells; moisture is stored as the farmland's
        // data.
        fill(x - 1, F, z - 1, x + 1, F, z + 1, Tile::farmland->id, moisture);
    }
};

} // namespace

TEST_F(CropTileTest, GrowthSpeedFromTheFarmlandAndTheNeighbours) {
    struct Row {
        const char* name;
        int moisture;           // of the 3 x 3 field; -1: only the cell below
        std::vector<std::pair<int, int>> wheat; // other wheat beside (dx, dz)
        // Moist ground below is worth 4 by itself and the full moist field 10, so the eight cells
        // around add 6. Crowding halves the sum: 10 becomes 5 when the same crop stands on both
        // axes or on a diagonal, while a row along one axis costs nothing.
        float speed;
    } rows[] = {
        {"alone on moist farmland", 7, {}, 10.0f},
        {"alone on dry farmland", 0, {}, 4.0f},
        {"moist farmland only below", -1, {}, 4.0f},
        {"in a row along x", 7, {{-1, 0}, {1, 0}}, 10.0f},
        {"in a row along z", 7, {{0, -1}, {0, 1}}, 10.0f},
        {"a neighbour on each axis", 7, {{1, 0}, {0, 1}}, 5.0f},
        {"a diagonal neighbour", 7, {{1, 1}}, 5.0f},
        {"middle of a 3 x 3 block", 7, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}, 5.0f},
    };
    for (const Row& r : rows) {
        makeLevel();
        if (r.moisture >= 0) field(32, 32, r.moisture);
        else level->setTileAndDataNoUpdate(32, F, 32, Tile::farmland->id, 7);
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::crops->id, 0);
        for (const auto& w : r.wheat) level->setTileAndDataNoUpdate(32 + w.first, Y, 32 + w.second, Tile::crops->id, 0);
        EXPECT_FLOAT_EQ(static_cast<CropTile*>(Tile::crops)->getGrowthSpeed(level.get(), 32, Y, 32), r.speed)
            << r.name;
    }
    // Carrots beside wheat do not crowd it.
    makeLevel();
    field(32, 32, 7);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::crops->id, 0);
    // A diagonal neighbour, which would halve the speed to 5 if it were wheat.
    level->setTileAndDataNoUpdate(33, Y, 33, Tile::carrots->id, 0);
    EXPECT_FLOAT_EQ(static_cast<CropTile*>(Tile::crops)->getGrowthSpeed(level.get(), 32, Y, 32), 10.0f);
}

TEST_F(CropTileTest, CropsNeedLightNineAtTheirCellAndStemsInTheCellAbove) {
    struct Row {
        const char* name;
        Tile* plant;
        // A torch five cells away gives 14 - 5 = 9 at the plant. A stem reads the cell above, one
        // step further, so it needs the torch at distance 4: 10 at its own cell, 9 above.
        int torchDistance; // light 14 - distance at the plant's own cell
        bool grows;
    } rows[] = {
        {"wheat at light 9", Tile::crops, 5, true},
        {"wheat at light 8", Tile::crops, 6, false},
        // The torch sits at the stem's height: the cell above is one further.
        {"stem with light 9 above", Tile::melonStem, 4, true},
        {"stem with light 8 above", Tile::melonStem, 5, false},
    };
    for (const Row& r : rows) {
        makeLevel();
        // Closes off the space around the field, so the light comes from the torch.
        shell(16, F - 1, 16, 48, Y + 4, 48);
        fill(17, F, 17, 47, F, 47, Tile::rock->id);
        // After the rock floor, since it replaces nine cells of it.
        field(32, 32, 7);
        level->setTileAndDataNoUpdate(32, Y, 32, r.plant->id, 0);
        put(32 - r.torchDistance, Y, 32, Tile::torch, 5);
        // Growth is a matter of chance per tick; 400 ticks make it practically certain that a
        // plant with enough light has grown at least once.
        for (int i = 0; i < 400; i++) r.plant->tick(level.get(), 32, Y, 32, &level->random);
        // Too little light must stop growth without uprooting the plant. The data read next would
        // also mean nothing if the plant were gone.
        ASSERT_TRUE(is(32, Y, 32, r.plant)) << r.name;
        EXPECT_EQ(level->getData(32, Y, 32) > 0, r.grows) << r.name;
    }
}

TEST_F(CropTileTest, CropsGrowToStageSevenAndBoneMealCapsThere) {
    field(32, 32, 7);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::crops->id, 0);
    for (int i = 0; i < 300; i++) Tile::crops->tick(level.get(), 32, Y, 32, &level->random);
    // Three hundred ticks carry it to the last stage, and the surplus ones must not push the data
    // past 7.
    EXPECT_EQ(level->getData(32, Y, 32), 7);
    struct Row {
        int stage, low, high;
    } rows[] = {{0, 2, 4}, {6, 7, 7}, {7, 7, 7}};
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::crops->id, r.stage);
        EXPECT_TRUE(Tile::crops->onFertilized(level.get(), 32, Y, 32));
        EXPECT_GE(level->getData(32, Y, 32), r.low) << r.stage;
        EXPECT_LE(level->getData(32, Y, 32), r.high) << r.stage;
    }
}

TEST_F(CropTileTest, WhatCropsAndStemsDrop) {
    struct Row {
        const char* name;
        Tile* tile;
        int stage;
        int produceId, produceMin, produceMax;
        // A seedMax of -1 means the highest count isn't checked.
        int seedId, seedMin, seedMax;
    } rows[] = {
        {"ripe wheat", Tile::crops, 7, Item::wheat->id, 1, 1, Item::seeds_wheat->id, 0, 3},
        // Three seeds at stage 0 come once in 3375 breaks: not looked for.
        {"young wheat", Tile::crops, 0, Item::wheat->id, 0, 0, Item::seeds_wheat->id, 0, -1},
        {"ripe carrots", Tile::carrots, 7, Item::carrot->id, 1, 4, Item::carrot->id, 1, 4},
        {"ripe potatoes", Tile::potatoes, 7, Item::potato->id, 1, 4, Item::potato->id, 1, 4},
        {"beetroot at stage 1", Tile::beetroot, 1, Item::beetroot->id, 0, 0, Item::seeds_beetroot->id, 0, 0},
        {"beetroot at stage 4", Tile::beetroot, 4, Item::beetroot->id, 0, 0, Item::seeds_beetroot->id, 1, 1},
        {"ripe beetroot", Tile::beetroot, 7, Item::beetroot->id, 1, 2, Item::seeds_beetroot->id, 0, 2},
        {"mature pumpkin stem", Tile::pumpkinStem, 7, Tile::pumpkin->id, 0, 0, Item::seeds_pumpkin->id, 0, 3},
        {"melon stem", Tile::melonStem, 7, Tile::melon->id, 0, 0, Item::seeds_melon->id, 0, 3},
    };
    for (const Row& r : rows) {
        // The minimums start above any possible drop and the maximums at 0, so the first trial
        // replaces them as needed.
        int pMin = 99, pMax = 0, sMin = 99, sMax = 0, seedsSeen = 0;
        // Enough breaks for both ends of each range to turn up almost surely; the checks below ask
        // for the exact minimum and maximum, not just for values within them.
        const int trials = 300;
        for (int t = 0; t < trials; t++) {
            clearDrops();
            // Called directly with the stage as data, so no plant has to stand there.
            r.tile->spawnResources(level.get(), 32, Y, 32, r.stage);
            const int produce = countDrops(r.produceId);
            const int seeds = countDrops(r.seedId);
            // Nothing besides the two expected items may drop. For carrots and potatoes both ids
            // are the same, and adding the counts would count them twice.
            EXPECT_EQ((int)drops().size(),
                      r.produceId == r.seedId ? produce : produce + seeds)
                << r.name;
            pMin = std::min(pMin, produce);
            pMax = std::max(pMax, produce);
            sMin = std::min(sMin, seeds);
            sMax = std::max(sMax, seeds);
            seedsSeen += seeds;
        }
        EXPECT_EQ(pMin, r.produceMin) << r.name;
        EXPECT_EQ(pMax, r.produceMax) << r.name;
        EXPECT_EQ(sMin, r.seedMin) << r.name;
        if (r.seedMax >= 0) {
            EXPECT_EQ(sMax, r.seedMax) << r.name;
        }
        if (r.tile == Tile::crops && r.stage == 0) {
            // Three chances in fifteen over 300 breaks give 60 seeds on average, so 35 to 85 pass.
            EXPECT_NEAR(seedsSeen, trials * 3 / 15.0, 25) << "one in fifteen per seed";
        }
    }
}

TEST_F(CropTileTest, AMatureStemPlacesItsFruitBesideIt) {
    struct Row {
        const char* name;
        Tile* stem;
        Tile* fruit;
        // A null tile puts rock into the cell itself, at plant height, so no fruit fits there. Any
        // other tile replaces the ground under that cell.
        std::vector<std::pair<std::pair<int, int>, Tile*>> around; // cell beside -> tile below
        // (0, 0) is the stem's own cell, so it can safely stand for no fruit.
        std::pair<int, int> fruitAt; // (0, 0): none
    } rows[] = {
        {"first the -x side", Tile::pumpkinStem, Tile::pumpkin, {}, {-1, 0}},
        {"-x blocked: +x on dirt", Tile::pumpkinStem, Tile::pumpkin,
         {{{-1, 0}, nullptr}, {{1, 0}, Tile::dirt}}, {1, 0}},
        {"grass will do", Tile::melonStem, Tile::melon,
         {{{-1, 0}, nullptr}, {{1, 0}, nullptr}, {{0, -1}, Tile::grass}}, {0, -1}},
        {"nothing suitable", Tile::melonStem, Tile::melon,
         {{{-1, 0}, nullptr}, {{1, 0}, nullptr}, {{0, -1}, nullptr}, {{0, 1}, Tile::rock}}, {0, 0}},
    };
    for (const Row& r : rows) {
        makeLevel();
        field(32, 32, 7);
        level->setTileAndDataNoUpdate(32, Y, 32, r.stem->id, 7);
        for (const auto& a : r.around) {
            const int x = 32 + a.first.first, z = 32 + a.first.second;
            if (a.second == nullptr) level->setTileAndDataNoUpdate(x, Y, z, Tile::rock->id, 0);
            else level->setTileAndDataNoUpdate(x, F, z, a.second->id, 0);
        }
        // Keeps ticking long after the first fruit would have appeared, to show that a stem with a
        // fruit beside it places no other.
        for (int i = 0; i < 300; i++) r.stem->tick(level.get(), 32, Y, 32, &level->random);
        int fruits = 0;
        for (int x = 31; x <= 33; x++) {
            // Counts the whole 3 x 3 area, so a fruit on a diagonal or a second one would be
            // noticed.
            for (int z = 31; z <= 33; z++) fruits += is(x, Y, z, r.fruit) ? 1 : 0;
        }
        if (r.fruitAt == std::pair{0, 0}) {
            EXPECT_EQ(fruits, 0) << r.name;
        } else {
            EXPECT_EQ(fruits, 1) << r.name << ": one fruit, never a second";
            EXPECT_TRUE(is(32 + r.fruitAt.first, Y, 32 + r.fruitAt.second, r.fruit)) << r.name;
            // Directions are numbered in the same order as the sides: 0 for -x, 1 for +x, 2 for
            // -z, 3 for +z.
            EXPECT_EQ(static_cast<StemTile*>(r.stem)->getConnectDir(level.get(), 32, Y, 32),
                      r.fruitAt.first == -1 ? 0 : r.fruitAt.first == 1 ? 1 : r.fruitAt.second == -1 ? 2 : 3)
                << r.name;
        }
    }
    // A stage-6 stem does not bend even beside a fruit.
    level->setTileAndDataNoUpdate(40, Y, 40, Tile::melonStem->id, 6);
    level->setTileAndDataNoUpdate(41, Y, 40, Tile::melon->id, 0);
    // -1 means the stem stands straight. The melon is at +x, which would give 1 for a stem at
    // stage 7.
    EXPECT_EQ(static_cast<StemTile*>(Tile::melonStem)->getConnectDir(level.get(), 40, Y, 40), -1);
}

TEST_F(CropTileTest, StemShapeAndColourByStage) {
    auto* stem = static_cast<StemTile*>(Tile::pumpkinStem);
    struct Row {
        int stage;
        float height;
        int colour;
    } rows[] = {{0, 0.125f, 0x00FF00}, {3, 0.5f, 0x60E70C}, {7, 1.0f, 0xE0C71C}};
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(32, Y, 32, stem->id, r.stage);
        // Sets the shared bounds from the stage at this cell; without it maxY would still be that
        // of the previous row.
        stem->updateShape(level.get(), 32, Y, 32);
        EXPECT_FLOAT_EQ(stem->maxY, r.height) << r.stage;
        EXPECT_EQ(stem->getColor(level.get(), 32, Y, 32), r.colour) << r.stage;
    }
    // Frame 1 is the bent piece that joins a fruit, frame 0 the upright stem.
    EXPECT_TRUE(tiles.atlas.is(static_cast<StemTile*>(Tile::melonStem)->getConnectedTexture(), "melon_stem", 1));
    EXPECT_TRUE(tiles.atlas.is(stem->getTexture(2, 3), "pumpkin_stem", 0));
}

TEST_F(CropTileTest, PumpkinsFaceTheirPlacerAndShowTheCarvedFace) {
    HandPlayer placer;
    struct Row {
        float yaw;
        int data, carvedFace;
    } rows[] = {{0, 2, 2}, {90, 3, 5}, {180, 0, 3}, {270, 1, 4}, {-90, 1, 4}};
    for (const Row& r : rows) {
        placer.yaw = r.yaw;
        const int data = Tile::pumpkin->getPlacementDataValue(level.get(), 0, 0, 0, 1, 0, 0, 0, &placer, 0);
        EXPECT_EQ(data, r.data) << r.yaw;
        for (int face = 2; face <= 5; face++) {
            // Among the four sides, frame 2 is the carved face and frame 1 the plain rind.
            EXPECT_TRUE(tiles.atlas.is(Tile::pumpkin->getTexture(face, data), "pumpkin",
                                       face == r.carvedFace ? 2 : 1))
                << r.yaw << " face " << face;
        }
    }
    EXPECT_TRUE(tiles.atlas.is(Tile::litPumpkin->getTexture(3, 0), "pumpkin", 3));
    EXPECT_TRUE(tiles.atlas.is(Tile::pumpkin->getTexture(1, 0), "pumpkin", 0));
    // Placed only onto a top the level calls solid.
    EXPECT_TRUE(Tile::pumpkin->mayPlace(level.get(), 32, Y, 32));
    // A thin snow layer, and then glass, take the place of the bare ground below; neither counts
    // as a solid top.
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::topSnow->id, 0);
    EXPECT_FALSE(Tile::pumpkin->mayPlace(level.get(), 32, Y + 1, 32));
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::glass->id, 0);
    EXPECT_FALSE(Tile::pumpkin->mayPlace(level.get(), 32, Y + 1, 32));
}

TEST_F(CropTileTest, CactusGrowsToThreeOnSandAndBreaksBesideSolidTiles) {
    auto* cactus = Tile::cactus;
    level->setTileAndDataNoUpdate(32, F, 32, Tile::sand->id, 0);
    level->setTileAndDataNoUpdate(32, Y, 32, cactus->id, 0);
    for (int i = 0; i < 200; i++) {
        // Four cells are visited, one more than the greatest height, so a fourth tile would also
        // get its ticks. The check inside skips cells the cactus hasn't reached.
        for (int y = Y; y < Y + 4; y++) {
            if (is(32, y, 32, cactus)) cactus->tick(level.get(), 32, y, 32, &level->random);
        }
    }
    EXPECT_TRUE(is(32, Y + 2, 32, cactus));
    EXPECT_FALSE(is(32, Y + 3, 32, cactus));
    // Eleven random ticks add one tile; the new one starts at 0.
    makeLevel();
    level->setTileAndDataNoUpdate(32, F, 32, Tile::sand->id, 0);
    level->setTileAndDataNoUpdate(32, Y, 32, cactus->id, 0);
    // Ten ticks leave the cactus one short; the single tick further down is the eleventh and adds
    // the tile.
    randomTicks(32, Y, 32, 10);
    EXPECT_FALSE(is(32, Y + 1, 32, cactus));
    randomTicks(32, Y, 32, 1);
    EXPECT_TRUE(is(32, Y + 1, 32, cactus));
    EXPECT_EQ(level->getData(32, Y + 1, 32), 0);

    struct Row {
        const char* name;
        Tile* ground;
        Tile* beside;
        bool mayPlace;
    } rows[] = {
        {"on sand", Tile::sand, nullptr, true},
        {"on a cactus", Tile::cactus, nullptr, true},
        {"on dirt", Tile::dirt, nullptr, false},
        {"on grass", Tile::grass, nullptr, false},
        {"beside stone", Tile::sand, Tile::rock, false},
        {"beside a cactus", Tile::sand, Tile::cactus, false},
        {"beside a torch", Tile::sand, Tile::torch, true},
    };
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(40, F, 40, r.ground->id, 0);
        if (r.beside != nullptr) level->setTileAndDataNoUpdate(41, Y, 40, r.beside->id, 5);
        EXPECT_EQ(cactus->mayPlace(level.get(), 40, Y, 40), r.mayPlace) << r.name;
    }
    // A solid tile placed later breaks it, and it drops itself even in creative.
    makeLevel(1);
    level->setTileAndDataNoUpdate(32, F, 32, Tile::sand->id, 0);
    level->setTileAndDataNoUpdate(32, Y, 32, cactus->id, 0);
    // Unlike the silent placements before it, setTile with 3 notifies the neighbours, and that
    // notice makes the cactus check its sides.
    level->setTile(33, Y, 32, Tile::rock->id, 3);
    EXPECT_FALSE(is(32, Y, 32, cactus));
    EXPECT_EQ(countDrops(cactus->id), 1);
    // Touching it hurts.
    AABB* box = cactus->getAABB(level.get(), 5, 6, 7);
    ASSERT_NE(box, nullptr);
    // The collision box is drawn in by a sixteenth at the sides and top: minX 5.0625 and maxY
    // 6.9375 for the cell at (5, 6, 7). A body resting against it therefore reaches into the cell.
    // The outline checked last keeps the full height.
    EXPECT_FLOAT_EQ(box->minX, 5 + 1.0f / 16);
    EXPECT_FLOAT_EQ(box->maxY, 7 - 1.0f / 16);
    EXPECT_FLOAT_EQ(cactus->getTileAABB(level.get(), 5, 6, 7).maxY, 7.0f);
}

TEST_F(CropTileTest, ReedsNeedWaterBesideTheirGroundAndDropWhenItGoes) {
    struct Row {
        const char* name;
        Tile* ground;
        Tile* liquid;
        bool mayPlace;
    } rows[] = {
        {"sand beside water", Tile::sand, Tile::calmWater, true},
        {"grass beside flowing water", Tile::grass, Tile::water, true},
        {"dirt beside lava", Tile::dirt, Tile::calmLava, false},
        {"dirt without water", Tile::dirt, nullptr, false},
        {"stone beside water", Tile::rock, Tile::calmWater, false},
    };
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, F, 32, r.ground->id, 0);
        // The liquid lies beside the ground, one layer below the reed. Still and flowing water
        // both count, lava doesn't.
        if (r.liquid != nullptr) level->setTileAndDataNoUpdate(33, F, 32, r.liquid->id, 0);
        EXPECT_EQ(Tile::reeds->mayPlace(level.get(), 32, Y, 32), r.mayPlace) << r.name;
    }
    struct Drops {
        // Game type 0 drops one item per reed, game type 1 none; with two reeds in the column the
        // expected totals are 2 and 0.
        int gameType;
        int dropped;
    } modes[] = {{0, 1}, {1, 0}};
    for (const Drops& m : modes) {
        makeLevel(m.gameType);
        level->setTileAndDataNoUpdate(32, F, 32, Tile::sand->id, 0);
        level->setTileAndDataNoUpdate(33, F, 32, Tile::calmWater->id, 0);
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::reeds->id, 0);
        level->setTileAndDataNoUpdate(32, Y + 1, 32, Tile::reeds->id, 0);
        EXPECT_TRUE(Tile::reeds->canSurvive(level.get(), 32, Y + 1, 32)) << "a reed on a reed";
        level->setTile(33, F, 32, Tile::rock->id, 3);
        level->setTile(31, F, 32, Tile::rock->id, 3); // a neighbour change for the ground
        // The lost water touches the ground tile but not the reed, being one cell off in both x
        // and y. The notice is therefore also given to the lower reed by hand.
        Tile::reeds->neighborChanged(level.get(), 32, Y, 32, 33, F, 32, Tile::rock->id);
        EXPECT_FALSE(is(32, Y, 32, Tile::reeds)) << m.gameType;
        // Only the lower reed is told; the upper one must go because its support has gone.
        EXPECT_FALSE(is(32, Y + 1, 32, Tile::reeds)) << "the column falls apart";
        EXPECT_EQ(countDrops(Item::reeds->id), m.dropped * 2) << m.gameType;
    }
}

TEST_F(CropTileTest, BoneMealMakesAReedColumnThreeTall) {
    struct Row {
        int height;
        bool used;
    } rows[] = {{1, true}, {2, true}, {3, false}};
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, F, 32, Tile::sand->id, 0);
        level->setTileAndDataNoUpdate(33, F, 32, Tile::calmWater->id, 0);
        // Builds the starting column from the ground up.
        for (int i = 0; i < r.height; i++) level->setTileAndDataNoUpdate(32, Y + i, 32, Tile::reeds->id, 0);
        EXPECT_EQ(Tile::reeds->onFertilized(level.get(), 32, Y, 32), r.used) << r.height;
        // The top is Y + 2 whatever the starting height, so a column of 1 gains two tiles, one of
        // 2 gains one, and a full column stays as it is and reports the bone meal unused.
        for (int i = 0; i < 4; i++) EXPECT_EQ(is(32, Y + i, 32, Tile::reeds), i < 3) << r.height << " " << i;
    }
    // Reeds grow a tile every sixteen random ticks.
    makeLevel();
    level->setTileAndDataNoUpdate(32, F, 32, Tile::sand->id, 0);
    level->setTileAndDataNoUpdate(33, F, 32, Tile::calmWater->id, 0);
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::reeds->id, 0);
    // Progress carries over between the two calls: fifteen ticks show nothing yet, and the one
    // after them completes the sixteen.
    randomTicks(32, Y, 32, 15);
    EXPECT_FALSE(is(32, Y + 1, 32, Tile::reeds));
    randomTicks(32, Y, 32, 1);
    EXPECT_TRUE(is(32, Y + 1, 32, Tile::reeds));
}
