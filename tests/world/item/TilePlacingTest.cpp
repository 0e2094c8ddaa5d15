/*
 * Checks what happens when a tile item is used on a level: where the tile goes, the sound it
 * makes, when the stack shrinks, and how half slabs join. The fixture builds a flat level with its
 * top stone at y 60 and listens to its sounds through a listener that keeps them as text. Tests
 * act through use(), which clicks a tile on a given face, and then read the level, the stack count
 * and the sound log. The last test looks at the player's line of sight instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/LevelListener.h"
#include "world/level/storage/LevelSettings.h"
#include "world/support/GeneratorLog.h"
#include "world/support/ItemWorld.h"
#include "world/support/TestDimension.h"
#include "world/support/TestLevelStorage.h"

namespace {

// Keeps every sound as "name x,y,z volume pitch".
class Sounds : public LevelListener {
public:
    void playSound(const std::string& name, float x, float y, float z, float volume,
                   float pitch) override {
        // snprintf cuts longer text to fit the buffer, and %g drops trailing zeros, so a
        // coordinate is kept as 5.5 and a volume as 1.
        char text[128];
        std::snprintf(text, sizeof text, "%s %g,%g,%g %g %g", name.c_str(), x, y, z, volume,
                      pitch);
        log.push_back(text);
    }
    std::vector<std::string> log;
};

// A flat world of stone up to y 60 over the registry stand-in.
class TilePlacingTest : public ::testing::Test {
protected:
    TilePlacingTest() {
        // Runs before the level and its dimension are built.
        Mth::init();
        gen.groundHeight = 61;
        level = std::make_unique<Level>(&storage, "placing", LevelSettings(1, 0), false, 1,
                                        new testworld::TestDimension(&gen));
        level->addListener(&sounds);
        // Set by hand, as ReplacesTallGrassInPlace depends on it.
        Tile::tallgrass->replaceable = true;
    }
    // sounds is declared after level and so is destroyed before it. Without this call the level
    // would be left with a pointer to a listener that is gone.
    ~TilePlacingTest() override { level->removeListener(&sounds); }

    bool use(ItemInstance& stack, int x, int y, int z, int face) {
        return stack.useOn(&player, level.get(), x, y, z, face, 0.5f, 1.0f, 0.5f);
    }

    // Members are built from the top down and destroyed in reverse. gen and storage stand before
    // level because the level is given pointers to them.
    testworld::ItemWorld world;
    testworld::GeneratorLog gen;
    testworld::TestLevelStorage storage;
    std::unique_ptr<Level> level;
    Sounds sounds;
    Player player;
};

TEST_F(TilePlacingTest, PlacesOnTheClickedFace) {
    struct Row {
        const char* name;
        int face;
        int x, y, z;  // where the tile should go
    };
    const std::vector<Row> rows = {
        {"top", 1, 5, 61, 5},  {"bottom", 0, 5, 59, 5}, {"north", 2, 5, 60, 4},
        {"south", 3, 5, 60, 6}, {"west", 4, 4, 60, 5},  {"east", 5, 6, 60, 5},
    };
    for (const Row& r : rows) {
        // The side and bottom targets lie inside the stone ground, so the place is emptied first.
        level->setTile(r.x, r.y, r.z, 0, 3);
        sounds.log.clear();
        ItemInstance glass(Tile::glass, 3, 0);
        EXPECT_TRUE(use(glass, 5, 60, 5, r.face)) << r.name;
        EXPECT_EQ(level->getTile(r.x, r.y, r.z), Tile::glass->id) << r.name;
        EXPECT_EQ(glass.count, 2) << r.name;
        // The sound comes from the middle of the placed tile. For the top face that is "step.stone
        // 5.5,61.5,5.5 1 0.8".
        char expected[64];
        std::snprintf(expected, sizeof expected, "step.stone %g,%g,%g 1 0.8", r.x + 0.5,
                      r.y + 0.5, r.z + 0.5);
        EXPECT_EQ(sounds.log, std::vector<std::string>({expected})) << r.name;
    }
}

TEST_F(TilePlacingTest, RefusalsLeaveTheStackAlone) {
    ItemInstance none(Tile::rock, 0, 0);
    EXPECT_FALSE(use(none, 5, 60, 5, 1)) << "count 0";
    ItemInstance stone(Tile::rock, 2, 0);
    // Clicking the top of y 59 aims at y 60, which is ground.
    EXPECT_FALSE(use(stone, 5, 59, 5, 1)) << "the spot above is stone";
    EXPECT_EQ(stone.count, 2);
    ItemInstance reedsNone(Item::reeds, 0, 0);
    EXPECT_FALSE(use(reedsNone, 5, 60, 5, 1));
    ItemInstance reeds(Item::reeds, 2, 0);
    // True here doesn't mean that something was placed; the unchanged count is what shows the
    // refusal.
    EXPECT_TRUE(use(reeds, 5, 59, 5, 1)) << "a planter answers true when refused";
    EXPECT_EQ(reeds.count, 2);
    EXPECT_TRUE(sounds.log.empty());
}

TEST_F(TilePlacingTest, ReplacesTallGrassInPlace) {
    level->setTile(5, 61, 5, Tile::tallgrass->id, 3);
    ItemInstance stone(Tile::rock, 1, 0);
    // The click is on the grass itself with face 4. The stone takes the grass's place, so the
    // neighbour at x 4 stays empty.
    EXPECT_TRUE(use(stone, 5, 61, 5, 4));
    EXPECT_EQ(level->getTile(5, 61, 5), Tile::rock->id);
    EXPECT_EQ(level->getTile(4, 61, 5), 0);
    EXPECT_EQ(stone.count, 0);
}

TEST_F(TilePlacingTest, PlantsOnlyAdventure) {
    // With this set, stone is refused while saplings and leaves still go down.
    level->adventureSettings.leavesAndPlantsOnly = 1;
    ItemInstance stone(Tile::rock, 1, 0), sapling(Tile::sapling, 1, 2), leaves(Tile::leaves, 1, 2),
        reeds(Item::reeds, 1, 0);
    EXPECT_FALSE(use(stone, 5, 60, 5, 1));
    EXPECT_TRUE(use(sapling, 6, 60, 6, 1));
    EXPECT_EQ(level->getTile(6, 61, 6), Tile::sapling->id);
    EXPECT_EQ(level->getData(6, 61, 6), 2);
    EXPECT_TRUE(use(leaves, 7, 60, 7, 1));
    // 2 | 8 = 10.
    EXPECT_EQ(level->getData(7, 61, 7), 10) << "leaves carry the player-placed bit";
    EXPECT_TRUE(use(reeds, 8, 60, 8, 1)) << "planters do not ask the adventure rule";
    EXPECT_EQ(level->getTile(8, 61, 8), Tile::reeds->id);
}

TEST_F(TilePlacingTest, HalfSlabsBecomeDoubleSlabs) {
    const int half = Tile::stoneSlabHalf->id, full = Tile::stoneSlab->id;
    struct Row {
        const char* name;
        // The low bits hold the kind, and 8 marks a slab in the upper half of its tile, so 3 | 8 =
        // 11 is an upper slab of kind 3.
        int data;      // the half slab at (0, 64, 0)
        int stackAux;
        int face;
        int tileAt, dataAt;      // at (0, 64, 0) afterwards
        int tileAbove, dataAbove;  // at (0, 65, 0)
    };
    // Slabs join when the kinds match and the click is on the inner face: the top of a lower slab
    // or the bottom of an upper one. The double slab keeps the bare kind, 3. Otherwise the new
    // slab goes into the tile above as a lower one.
    const std::vector<Row> rows = {
        {"lower, top face, same kind", 3, 3, 1, full, 3, 0, 0},
        {"lower, top face, other kind", 3, 4, 1, half, 3, half, 4},
        {"upper, bottom face, same kind", 3 | 8, 3, 0, full, 3, 0, 0},
        {"upper, top face", 3 | 8, 3, 1, half, 11, half, 3},
    };
    for (const Row& r : rows) {
        // The second row leaves a slab up here, which would spoil the checks of the third.
        level->setTile(0, 65, 0, 0, 3);
        level->setTileAndData(0, 64, 0, half, r.data, 3);
        ItemInstance slab(Tile::stoneSlabHalf, 2, r.stackAux);
        EXPECT_TRUE(use(slab, 0, 64, 0, r.face)) << r.name;
        EXPECT_EQ(slab.count, 1) << r.name;
        EXPECT_EQ(level->getTile(0, 64, 0), r.tileAt) << r.name;
        EXPECT_EQ(level->getData(0, 64, 0), r.dataAt) << r.name;
        EXPECT_EQ(level->getTile(0, 65, 0), r.tileAbove) << r.name;
        EXPECT_EQ(level->getData(0, 65, 0), r.dataAbove) << r.name;
    }
}

TEST_F(TilePlacingTest, AnEntityInTheWayKeepsTheHalfSlab) {
    const int half = Tile::stoneSlabHalf->id;
    level->setTileAndData(0, 64, 0, half, 3, 3);
    auto* blocker = new Entity();
    blocker->blocksBuilding = true;
    blocker->setPos(0.5f, 64.6f, 0.5f);
    // Set after setPos, so this box is the one that stands. It starts at 64.6, in the empty upper
    // half above the slab, where a double slab would reach up to 65.
    blocker->box = AABB(0.3f, 64.6f, 0.3f, 0.7f, 65.5f, 0.7f);
    level->addEntity(blocker);
    ItemInstance slab(Tile::stoneSlabHalf, 2, 3);
    // The answer is true although nothing was placed; the tile and the count show the refusal.
    EXPECT_TRUE(use(slab, 0, 64, 0, 1));
    EXPECT_EQ(level->getTile(0, 64, 0), half);
    EXPECT_EQ(slab.count, 2);
}

TEST_F(TilePlacingTest, LineOfSightReachesFiveTiles) {
    // A player's y is its eye: 61 + 1.62, so looking straight up the ray
    // ends at 67.62.
    player.setPos(10.5f, 61.0f + player.positionHeight, 10.5f);
    // A pitch of -90 looks straight up.
    player.pitch = -90.0f;
    struct Row {
        const char* name;
        int stoneY;
        bool hit;
    };
    // The tile at y 67 starts at 67.0, below the ray's end at 67.62, and the one at 68 starts
    // above it.
    for (Row r : std::vector<Row>{{"within reach", 67, true}, {"beyond reach", 68, false}}) {
        // Clears the stone of the row before, which would otherwise still be hit at 67.
        for (int y = 62; y < 70; y++) level->setTile(10, y, 10, 0, 3);
        level->setTile(10, r.stoneY, 10, Tile::rock->id, 3);
        const HitResult hit = Item::apple->getPlayerPOVHitResult(level.get(), &player, false);
        EXPECT_EQ(hit.type == HitResult::TILE, r.hit) << r.name;
        if (r.hit) {
            EXPECT_EQ(hit.y, r.stoneY) << r.name;
            // Face 0 is the bottom, since the ray comes from below.
            EXPECT_EQ(hit.face, 0) << r.name;
        }
    }
}

} // namespace
