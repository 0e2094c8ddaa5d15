#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class LiquidTileTest : public NaturalWorld {
protected:
    static constexpr int Y = GROUND; // the first cell above the floor

    // The depth of the liquid of that material at the cell, -1 when the cell
    // holds something else.
    int depth(const Material* m, int x, int y, int z) {
        return level->getMaterial(x, y, z) == m ? level->getData(x, y, z) : -1;
    }
};

} // namespace

TEST_F(LiquidTileTest, ASourceOnAFloorSpreadsOneStepPerTileAndNoFurther) {
    struct Row {
        const char* name;
        Tile* liquid;
        const Material* material;
        std::vector<int> expected; // depth at distance 1, 2, ... (-1: dry)
    } rows[] = {
        {"water", Tile::water, Material::water, {1, 2, 3, 4, 5, 6, 7, -1, -1}},
        {"lava", Tile::lava, Material::lava, {2, 4, 6, -1, -1}},
    };
    for (const Row& r : rows) {
        makeLevel();
        level->setTile(32, Y, 32, r.liquid->id, 3);
        ASSERT_LT(runUntilQuiet(), 20000) << r.name;
        EXPECT_EQ(depth(r.material, 32, Y, 32), 0) << r.name;
        for (size_t k = 1; k <= r.expected.size(); k++) {
            const int d = (int)k;
            for (const auto& dir : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                EXPECT_EQ(depth(r.material, 32 + dir.first * d, Y, 32 + dir.second * d),
                          r.expected[k - 1])
                    << r.name << " at distance " << d;
            }
        }
        // Nothing climbs onto the floor's top or soaks below it.
        EXPECT_EQ(level->getTile(32, Y + 1, 32), 0) << r.name;
        EXPECT_EQ(level->getTile(32, Y - 1, 32), Tile::rock->id) << r.name;
    }
}

TEST_F(LiquidTileTest, TwoSourcesMakeANewSourceOnlyOverSolidGroundAndOnlyForWater) {
    struct Row {
        const char* name;
        Tile* liquid;
        const Material* material;
        bool holeUnderGap;
        int gapDepth;
    } rows[] = {
        {"water over stone", Tile::water, Material::water, false, 0},
        {"water over a hole", Tile::water, Material::water, true, 1},
        {"lava over stone", Tile::lava, Material::lava, false, 2},
    };
    for (const Row& r : rows) {
        makeLevel();
        if (r.holeUnderGap) level->setTile(31, Y - 1, 32, 0, 3);
        level->setTile(30, Y, 32, r.liquid->id, 3);
        level->setTile(32, Y, 32, r.liquid->id, 3);
        ASSERT_LT(runUntilQuiet(), 20000) << r.name;
        EXPECT_EQ(depth(r.material, 31, Y, 32), r.gapDepth) << r.name;
    }
}

TEST_F(LiquidTileTest, FlowingLiquidHeadsForTheNearestHole) {
    // A hole three tiles away along +x: the source's first spread goes only
    // that way.
    level->setTile(35, Y - 1, 32, 0, 3);
    level->setTile(32, Y, 32, Tile::water->id, 3);
    for (int t = 0; t < 5; t++) {
        level->setTime(level->getTime() + 1);
        level->tickPendingTicks(false);
    }
    struct Row {
        int x, z;
        bool wet;
    } rows[] = {{33, 32, true}, {31, 32, false}, {32, 33, false}, {32, 31, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(level->getMaterial(r.x, Y, r.z) == Material::water, r.wet) << r.x << "," << r.z;
    }
    // The slope search itself, from the source's cell.
    auto* water = static_cast<LiquidTileDynamic*>(Tile::water);
    const bool* spread = water->getSpread(level.get(), 32, Y, 32);
    EXPECT_TRUE(spread[1]);
    EXPECT_FALSE(spread[0]);
    EXPECT_FALSE(spread[2]);
    EXPECT_FALSE(spread[3]);
    EXPECT_EQ(water->spreadDistance[1], 2);
    // With no hole in reach every open direction is taken.
    level->setTile(35, Y - 1, 32, Tile::rock->id, 3);
    spread = water->getSpread(level.get(), 40, Y, 40);
    for (int i = 0; i < 4; i++) EXPECT_TRUE(spread[i]) << i;
}

TEST_F(LiquidTileTest, LavaTouchingWaterHardensByItsDepth) {
    struct Row {
        int data;
        Tile* result; // null: stays lava
    } rows[] = {{0, Tile::obsidian},   {1, Tile::stoneBrick}, {4, Tile::stoneBrick},
                {5, nullptr},          {7, nullptr}};
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::calmLava->id, r.data);
        level->setTile(33, Y, 32, Tile::calmWater->id, 3);
        if (r.result != nullptr) {
            EXPECT_EQ(level->getTile(32, Y, 32), r.result->id) << r.data;
        } else {
            EXPECT_EQ(level->getMaterial(32, Y, 32), Material::lava) << r.data;
        }
    }
    // Water below lava is not looked at by the hardening rule...
    makeLevel();
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::calmWater->id, 0);
    level->setTileAndDataNoUpdate(32, Y + 1, 32, Tile::calmLava->id, 3);
    static_cast<LiquidTile*>(Tile::calmLava)->updateLiquid(level.get(), 32, Y + 1, 32);
    EXPECT_EQ(level->getMaterial(32, Y + 1, 32), Material::lava);
    // ...but lava pouring down onto water turns it into stone.
    level->setTileAndDataNoUpdate(32, Y + 1, 32, Tile::lava->id, 0);
    Tile::lava->tick(level.get(), 32, Y + 1, 32, &level->random);
    EXPECT_EQ(level->getTile(32, Y, 32), Tile::rock->id);
}

TEST_F(LiquidTileTest, WhichTilesHoldWaterBack) {
    auto* water = static_cast<LiquidTileDynamic*>(Tile::water);
    struct Row {
        const char* name;
        Tile* tile;
        int data;
        bool blocking;
    } rows[] = {
        {"air", nullptr, 0, false},        {"stone", Tile::rock, 0, true},
        {"glass", Tile::glass, 0, true},   {"sand", Tile::sand, 0, true},
        {"reeds", Tile::reeds, 0, true},   {"top snow (thin)", Tile::topSnow, 0, false},
        {"torch", Tile::torch, 5, false},  {"tall grass", Tile::tallgrass, 1, false},
        {"fire", Tile::fire, 0, false},    {"flower", Tile::flower, 0, false},
        {"cactus", Tile::cactus, 0, true}, {"leaves", Tile::leaves, 0, true},
    };
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(40, Y, 40, r.tile != nullptr ? r.tile->id : 0, r.data);
        EXPECT_EQ(water->isWaterBlocking(level.get(), 40, Y, 40), r.blocking) << r.name;
    }
}

TEST_F(LiquidTileTest, WaterWashesAwayATorchAndDropsIt) {
    level->setTileAndDataNoUpdate(33, Y, 32, Tile::torch->id, 5);
    level->setTile(32, Y, 32, Tile::water->id, 3);
    runUntilQuiet();
    EXPECT_EQ(depth(Material::water, 33, Y, 32), 1);
    EXPECT_EQ(countDrops(Tile::torch->id), 1);
}

TEST_F(LiquidTileTest, OnlySourcesArePickedAndTheyDropNothing) {
    struct Row {
        int data;
        bool liquidRay;
        bool picked;
    } rows[] = {{0, true, true}, {0, false, false}, {1, true, false}, {8, true, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(Tile::water->mayPick(r.data, r.liquidRay), r.picked) << r.data;
    }
    EXPECT_EQ(Tile::water->getResourceCount(&level->random), 0);
    EXPECT_EQ(Tile::water->getTickDelay(), 5);
    EXPECT_EQ(Tile::lava->getTickDelay(), 30);
    EXPECT_FALSE(Tile::shouldTick[Tile::calmWater->id]);
    EXPECT_TRUE(Tile::shouldTick[Tile::calmLava->id]);
    // Level still water has no slope.
    level->setTileAndDataNoUpdate(32, Y, 32, Tile::calmWater->id, 0);
    EXPECT_EQ(LiquidTile::getSlopeAngle(level.get(), 32, Y, 32, Material::water), -1000.0f);
}

TEST_F(LiquidTileTest, FallingWaterSpreadsFromWhereItLandsAndDriesUpWithoutItsSource) {
    // A source hanging in the air pours down to the floor.
    level->setTile(32, Y + 6, 32, Tile::water->id, 3);
    ASSERT_LT(runUntilQuiet(), 20000);
    for (int y = Y; y < Y + 6; y++) EXPECT_EQ(depth(Material::water, 32, y, 32), 8) << y;
    // The source, with water below it, also spreads one step sideways; those
    // cells pour down beside the column, and the floor is fed from all five.
    struct Row {
        const char* where;
        int y, distance, depth;
    } rows[] = {
        {"beside the source", Y + 6, 1, 1}, {"two from the source", Y + 6, 2, -1},
        {"beside the column", Y + 3, 1, 9}, {"two from the column", Y + 3, 2, -1},
        {"floor under a side column", Y, 1, 9}, {"floor", Y, 2, 1},
        {"floor", Y, 5, 4},                   {"floor", Y, 8, 7},
        {"floor, beyond reach", Y, 9, -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(depth(Material::water, 32 + r.distance, r.y, 32), r.depth) << r.where << " " << r.distance;
        EXPECT_EQ(depth(Material::water, 32, r.y, 32 - r.distance), r.depth) << r.where << " " << r.distance;
    }
    // Without its source every flowing cell dries up.
    level->setTile(32, Y + 6, 32, 0, 3);
    ASSERT_LT(runUntilQuiet(), 20000);
    int wet = 0;
    for (int x = 22; x <= 42; x++) {
        for (int z = 22; z <= 42; z++) {
            for (int y = Y; y <= Y + 6; y++) wet += level->getMaterial(x, y, z) == Material::water ? 1 : 0;
        }
    }
    EXPECT_EQ(wet, 0);
}

// A still liquid's own tick (its random tick, or a scheduled one) may only
// set fire when it is lava: still water in a wooden box starts none.
TEST_F(LiquidTileTest, OnlyStillLavaSetsFireFromItsOwnTick) {
    struct Row {
        const char* name;
        Tile* liquid;
        bool fire;
    } rows[] = {
        {"still water", Tile::calmWater, false},
        {"still lava", Tile::calmLava, true},
    };
    constexpr int X = 32, YY = 90, Z = 32;
    for (const Row& r : rows) {
        makeLevel();
        // Planks all round within reach, open air beyond them.
        fill(X - 2, YY - 2, Z - 2, X + 1, YY + 1, Z + 1, Tile::wood->id);
        level->setTileAndDataNoUpdate(X, YY, Z, r.liquid->id, 0);
        level->addToTickNextTick(X, YY, Z, r.liquid->id, 1);
        level->tickPendingTicks(true);
        int fires = 0;
        for (int x = X - 3; x <= X + 2; x++) {
            for (int y = YY - 3; y <= YY + 2; y++) {
                for (int z = Z - 3; z <= Z + 2; z++) fires += level->getTile(x, y, z) == Tile::fire->id;
            }
        }
        EXPECT_EQ(fires > 0, r.fire) << r.name << ": " << fires << " fires";
    }
}
