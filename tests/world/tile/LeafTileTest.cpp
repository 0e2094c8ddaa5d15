/*
 * Tests leaf decay, drops, textures and colours on a level where trunks and leaves are written
 * cell by cell. Removing a log sets a check mark on nearby leaves, and a later tick of a marked
 * leaf looks for a trunk through neighbouring leaves, then either clears the mark or removes the
 * leaf. All of this lives in the leaf's data: the low two bits are the kind, 4 is the check mark
 * and 8 means placed by a player. Many expected values are sums of these bits, such as 12 for a
 * marked, placed leaf.
 */
#include <gtest/gtest.h>

#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class LeafTileTest : public NaturalWorld {
protected:
    static constexpr int Y = GROUND + 1;

    LeafTile* leaves() { return static_cast<LeafTile*>(Tile::leaves); }
    bool isLeaf(int x, int y, int z) { return level->getTile(x, y, z) == Tile::leaves->id; }
};

} // namespace

// Distance counts steps through a chain of leaves: at 4 the tick still finds the trunk, at 5 it
// does not and the leaf goes.
TEST_F(LeafTileTest, LeavesUpToFourStepsFromATrunkSurviveTheirCheck) {
    struct Row {
        int distance;
        int data;
        bool survives;
    } rows[] = {{1, 4, true}, {3, 4, true}, {4, 4, true}, {5, 4, false}, {6, 4, false},
                // Placed by a player: never checked.
                {6, 12, true},
                // Not marked: nothing to check.
                {6, 0, true}};
    for (const Row& r : rows) {
        makeLevel();
        level->setTileAndDataNoUpdate(32, Y, 32, Tile::treeTrunk->id, 0);
        // The cells between are filled with unmarked leaves because the search for a trunk travels
        // through leaves; a gap would cut the tested leaf off.
        for (int d = 1; d < r.distance; d++) level->setTileAndDataNoUpdate(32 + d, Y, 32, Tile::leaves->id, 0);
        const int x = 32 + r.distance;
        level->setTileAndDataNoUpdate(x, Y, 32, Tile::leaves->id, r.data);
        leaves()->tick(level.get(), x, Y, 32, &level->random);
        EXPECT_EQ(isLeaf(x, Y, 32), r.survives) << "distance " << r.distance << " data " << r.data;
        // Only a leaf that was really checked loses its mark, so the placed and unmarked rows are
        // left out here.
        if (r.survives && r.data == 4) {
            EXPECT_EQ(level->getData(x, Y, 32), 0) << "the check bit is cleared";
        }
    }
}

TEST_F(LeafTileTest, CuttingTheTrunkLetsTheCrownDecayExceptPlacedLeaves) {
    // A trunk of four with a 5 x 5 crown around its third log; two leaves
    // carry the player-placed bit.
    for (int y = Y; y < Y + 4; y++) level->setTileAndDataNoUpdate(32, y, 32, Tile::treeTrunk->id, 0);
    for (int x = 30; x <= 34; x++) {
        for (int z = 30; z <= 34; z++) {
            if (x != 32 || z != 32) level->setTileAndDataNoUpdate(x, Y + 2, z, Tile::leaves->id, 0);
        }
    }
    level->setTileAndDataNoUpdate(30, Y + 2, 30, Tile::leaves->id, 8);
    level->setTileAndDataNoUpdate(34, Y + 2, 34, Tile::leaves->id, 9);
    // Removing a log marks the leaves around it.
    level->setTile(32, Y + 3, 32, 0, 3);
    // Masking with 4 looks at the check mark alone and ignores the kind and placed bits.
    EXPECT_EQ(level->getData(31, Y + 2, 31) & 4, 4);
    EXPECT_EQ(level->getData(30, Y + 2, 31) & 4, 4);
    // The remaining trunk still holds the crown.
    for (int round = 0; round < 3; round++) {
        for (int x = 30; x <= 34; x++) {
            // The unplaced leaves must pass their check here. Even a corner is only 2 + 2 = 4
            // steps from the log at the crown's height, just within the limit.
            for (int z = 30; z <= 34; z++) randomTicks(x, Y + 2, z, 1);
        }
    }
    EXPECT_TRUE(isLeaf(31, Y + 2, 31));
    EXPECT_TRUE(isLeaf(30, Y + 2, 32));
    // Without any trunk everything unplaced decays.
    for (int y = Y + 2; y >= Y; y--) level->setTile(32, y, 32, 0, 3);
    // The checks above cleared the marks, and unmarked leaves never decay; it is the removal of
    // the remaining logs that marks the crown again.
    for (int round = 0; round < 3; round++) {
        for (int x = 30; x <= 34; x++) {
            for (int z = 30; z <= 34; z++) randomTicks(x, Y + 2, z, 1);
        }
    }
    int left = 0;
    for (int x = 30; x <= 34; x++) {
        for (int z = 30; z <= 34; z++) left += isLeaf(x, Y + 2, z) ? 1 : 0;
    }
    // The two survivors are the corners written with data 8 and 9, both of which carry the placed
    // bit.
    EXPECT_EQ(left, 2);
    EXPECT_TRUE(isLeaf(30, Y + 2, 30));
    EXPECT_TRUE(isLeaf(34, Y + 2, 34));
}

TEST_F(LeafTileTest, ShearsGiveTheLeavesThemselvesAndHandsOnlyTheRandomDrops) {
    HandPlayer player;
    struct Row {
        const char* name;
        Item* held;
        int data;
        int leafDrops;
    } rows[] = {
        {"shears on spruce", Item::shears, 1, 1},
        {"shears on placed birch", Item::shears, 10, 1},
        {"hand", nullptr, 1, 0},
        {"other item", Item::apple, 0, 0},
    };
    for (const Row& r : rows) {
        makeLevel();
        // One player serves all rows, so a row without an item must empty the hand or it would
        // inherit the shears.
        if (r.held != nullptr) player.hold(ItemInstance(r.held, 1, 0));
        else player.held.reset();
        leaves()->playerDestroy(level.get(), &player, 32, Y, 32, r.data);
        int leafDrops = 0;
        for (const Drop& d : drops()) {
            if (d.id == Tile::leaves->id) {
                leafDrops++;
                // The drop keeps the kind only: data 10 is 8 + 2, so the leaves come out with aux
                // 2.
                EXPECT_EQ(d.aux, r.data & 3) << r.name;
            }
        }
        EXPECT_EQ(leafDrops, r.leafDrops) << r.name;
    }
}

TEST_F(LeafTileTest, DecayDropsSaplingsOneInTwentyAndOakApplesOneInTwoHundred) {
    // The level generator is scripted by its seed: replay the same draws to
    // know which calls must drop.
    struct Row {
        int kind;
    } rows[] = {{0}, {1}};
    for (const Row& r : rows) {
        makeLevel();
        // A copy, taken after the level is built and before the first drop, so both generators
        // yield the same numbers and the level's own sequence is not advanced.
        Random script = level->random;
        int saplings = 0, apples = 0;
        const int calls = 4000;
        for (int i = 0; i < calls; i++) {
            // The replay has to follow the tile's order of draws exactly: the sapling roll, three
            // floats if it drops, then the apple roll for kind 0 only. One draw more or less would
            // shift every later result.
            if (script.genrand_int32() % 20u == 0) {
                saplings++;
                script.nextFloat();
                script.nextFloat();
                script.nextFloat();
            }
            if (r.kind == 0 && script.genrand_int32() % 200u == 0) {
                apples++;
                script.nextFloat();
                script.nextFloat();
                script.nextFloat();
            }
        }
        for (int i = 0; i < calls; i++) leaves()->spawnResources(level.get(), 32, Y, 32, r.kind, 0.0f);
        EXPECT_EQ(countDrops(Tile::sapling->id), saplings) << r.kind;
        EXPECT_EQ(countDrops(Item::apple->id), apples) << r.kind;
        // A rough check on the rates themselves, as the replay only proves agreement: 4000 calls
        // give about 200 saplings and, for kind 0, about 20 apples.
        EXPECT_NEAR(saplings, calls / 20, 60) << r.kind;
        if (r.kind == 0) {
            EXPECT_NEAR(apples, calls / 200, 12);
        }
        for (const Drop& d : drops()) {
            if (d.id == Tile::sapling->id) {
                EXPECT_EQ(d.aux, r.kind);
            }
        }
    }
}

TEST_F(LeafTileTest, LeavesNearTheUnloadedEdgeKeepTheirMark) {
    // Chunk 4 is not loaded: a leaf within five cells of it cannot check.
    level->setTileAndDataNoUpdate(62, Y, 32, Tile::leaves->id, 4);
    // From x = 62 a reach of five gets to 67, past column 63 where the loaded chunks end. The leaf
    // has no trunk, so a completed check would have removed it; instead both leaf and mark stay.
    leaves()->tick(level.get(), 62, Y, 32, &level->random);
    EXPECT_TRUE(isLeaf(62, Y, 32));
    EXPECT_EQ(level->getData(62, Y, 32), 4);
}

TEST_F(LeafTileTest, TexturesAndColoursFollowTheKindAndTheGraphicsMode) {
    const TestAtlas& atlas = tiles.atlas;
    EXPECT_TRUE(atlas.is(leaves()->getTexture(2, 1), "leaves_opaque", 1));
    leaves()->onGraphicsModeChanged(true);
    // Data 6 is 4 + 2, so the check mark is ignored and the texture is that of kind 2.
    EXPECT_TRUE(atlas.is(leaves()->getTexture(2, 6), "leaves", 2));
    EXPECT_TRUE(leaves()->drawSameFaces);
    leaves()->onGraphicsModeChanged(false);
    // The carried texture comes from the "leaves" set even with the graphics mode switched off.
    EXPECT_TRUE(atlas.is(leaves()->getCarriedTexture(0, 3), "leaves", 7));
    struct Row {
        // Kind 3 shares the colour of kind 0, and 9 is 8 + 1, so a placed leaf is coloured like
        // its kind.
        int data, colour;
    } rows[] = {{0, 0x48B518}, {1, 0x619961}, {2, 0x80A755}, {3, 0x48B518}, {9, 0x619961}};
    for (const Row& r : rows) {
        level->setTileAndDataNoUpdate(40, Y, 40, Tile::leaves->id, r.data);
        EXPECT_EQ(leaves()->getColor(level.get(), 40, Y, 40), r.colour) << r.data;
    }
}

TEST_F(LeafTileTest, RemovingALogMarksLeavesWithinFourOnEveryAxisOnly) {
    const int x = 32, y = Y + 10, z = 32;
    struct Row {
        int dx, dy, dz;
        // The reach is a cube, not a path length: (-4, 4, 4) is marked, while (4, 5, 0) fails on
        // its y offset alone.
        bool marked;
    } rows[] = {{4, 0, 0, true},   {-4, 4, 4, true}, {1, -1, 1, true},
                {5, 0, 0, false},  {0, 0, -5, false}, {4, 5, 0, false}};
    for (const Row& r : rows) level->setTileAndDataNoUpdate(x + r.dx, y + r.dy, z + r.dz, Tile::leaves->id, 2);
    level->setTileAndDataNoUpdate(x, y, z, Tile::treeTrunk->id, 0);
    level->setTile(x, y, z, 0, 3);
    for (const Row& r : rows) {
        // Marking adds 4 to the existing data, so 2 becomes 6 and the kind survives.
        EXPECT_EQ(level->getData(x + r.dx, y + r.dy, z + r.dz), r.marked ? 6 : 2)
            << r.dx << "," << r.dy << "," << r.dz;
    }
    // Near the unloaded edge nothing is marked.
    level->setTileAndDataNoUpdate(61, y, 32, Tile::leaves->id, 0);
    level->setTileAndDataNoUpdate(60, y, 32, Tile::treeTrunk->id, 0);
    // From x = 60 a reach of four touches 64, the first column of the unloaded chunk, so even the
    // adjacent leaf at 61 stays unmarked.
    level->setTile(60, y, 32, 0, 3);
    EXPECT_EQ(level->getData(61, y, 32), 0);
}
