/*
 * Checks tiles against tables of expected results: what they drop, which atlas texture a face
 * shows, what data a placed log gets, how variants are named and which glass faces are drawn. The
 * drop, texture and log placement checks call the tile directly with a data value, so no tile has
 * to be placed in the level first. Drops are read back with drops() after spawnResources(), and
 * clearDrops() has to run before each trial or the counts would add up across trials. Random drops
 * are covered by repeating the call and looking at the range or the total.
 */
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "world/support/NaturalWorld.h"

using namespace testworld;

namespace {

class SimpleTileDropsTest : public NaturalWorld {};

} // namespace

TEST_F(SimpleTileDropsTest, WhatEachKindDropsWhenBroken) {
    struct Row {
        const char* name;
        Tile* tile;
        // The data of the broken tile, which the drop may carry in part, in full or not at all. A
        // log with 9 is 8 for its axis plus 1 for its wood and drops aux 1, a sapling with 10
        // drops aux 2, wool keeps its full 14 and farmland with 7 gives dirt with aux 0.
        int data;
        int dropId; // 0: drops nothing
        int aux;
        // Bounds on the number of entries drops() returns for one break, not on a stack size: clay
        // with 4 and 4 must yield four separate entries. Both bounds must actually be reached, so
        // a range that is too wide fails as well.
        int minCount, maxCount;
    } rows[] = {
        {"stone", Tile::rock, 0, Tile::stoneBrick->id, 0, 1, 1},
        {"cobblestone", Tile::stoneBrick, 0, Tile::stoneBrick->id, 0, 1, 1},
        {"coal ore", Tile::coalOre, 0, Item::coal->id, 0, 1, 1},
        {"diamond ore", Tile::emeraldOre, 0, Item::emerald->id, 0, 1, 1},
        {"lapis ore", Tile::lapisOre, 0, Item::dye_powder->id, 4, 4, 8},
        {"iron ore", Tile::ironOre, 0, Tile::ironOre->id, 0, 1, 1},
        {"gold ore", Tile::goldOre, 0, Tile::goldOre->id, 0, 1, 1},
        {"glass", Tile::glass, 0, 0, 0, 0, 0},
        {"glowstone", Tile::lightGem, 0, Item::yellowDust->id, 0, 2, 4},
        {"bookshelf", Tile::bookshelf, 0, Item::book->id, 0, 3, 3},
        {"clay", Tile::clay, 0, Item::clay->id, 0, 4, 4},
        {"wool keeps its colour", Tile::cloth, 14, Tile::cloth->id, 14, 1, 1},
        {"sand", Tile::sand, 0, Tile::sand->id, 0, 1, 1},
        {"snow block", Tile::snow, 0, Item::snowBall->id, 0, 4, 4},
        {"ice", Tile::ice, 0, 0, 0, 0, 0},
        {"obsidian", Tile::obsidian, 0, Tile::obsidian->id, 0, 1, 1},
        {"glowing obsidian drops plain", Tile::glowingObsidian, 0, Tile::obsidian->id, 0, 1, 1},
        {"redstone ore", Tile::redStoneOre, 0, Item::redStone->id, 0, 4, 5},
        {"lit redstone ore", Tile::redStoneOre_lit, 0, Item::redStone->id, 0, 4, 5},
        {"melon", Tile::melon, 0, Item::melon->id, 0, 3, 7},
        {"spruce log lying along z", Tile::treeTrunk, 9, Tile::treeTrunk->id, 1, 1, 1},
        {"birch planks", Tile::wood, 2, Tile::wood->id, 2, 1, 1},
        {"grass gives dirt", Tile::grass, 0, Tile::dirt->id, 0, 1, 1},
        {"farmland gives dirt", Tile::farmland, 7, Tile::dirt->id, 0, 1, 1},
        {"tnt", Tile::tnt, 0, Tile::tnt->id, 0, 1, 1},
        {"top snow (by the ordinary path)", Tile::topSnow, 0, 0, 0, 0, 0},
        {"pillar quartz", Tile::quartzBlock, 2, Tile::quartzBlock->id, 2, 1, 1},
        {"chiselled sandstone", Tile::sandStone, 1, Tile::sandStone->id, 1, 1, 1},
        {"cracked stone bricks", Tile::stoneBrickSmooth, 2, Tile::stoneBrickSmooth->id, 2, 1, 1},
        {"dead bush", Tile::deadBush, 0, 0, 0, 0, 0},
        {"fire", Tile::fire, 0, 0, 0, 0, 0},
        {"ready birch sapling", Tile::sapling, 10, Tile::sapling->id, 2, 1, 1},
        {"cactus", Tile::cactus, 3, Tile::cactus->id, 0, 1, 1},
        {"hay", Tile::hayBlock, 4, Tile::hayBlock->id, 0, 1, 1},
        {"reeds give the reeds item", Tile::reeds, 0, Item::reeds->id, 0, 1, 1},
        {"pumpkin", Tile::pumpkin, 2, Tile::pumpkin->id, 0, 1, 1},
        {"upper birch half slab", Tile::woodSlabHalf, 10, Tile::woodSlabHalf->id, 2, 1, 1},
        {"double jungle slab gives halves", Tile::woodSlab, 3, Tile::woodSlabHalf->id, 3, 2, 2},
    };
    for (const Row& r : rows) {
        // INT_MAX lets the first trial set the minimum, and 0 is already the right maximum for a
        // tile that drops nothing.
        int seenMin = INT_MAX, seenMax = 0;
        // Forty breaks give a random count the chance to show both ends of its range. If the
        // melon's 3 to 7 are equally likely, a given end stays unseen with a chance of 0.8 to the
        // 40th power, about 1 in 7500.
        for (int trial = 0; trial < 40; trial++) {
            clearDrops();
            r.tile->spawnResources(level.get(), 32, GROUND, 32, r.data);
            const std::vector<Drop> got = drops();
            // With no drops this loop has nothing to compare, so the rows with dropId 0 are
            // decided by the two count checks below.
            for (const Drop& d : got) {
                EXPECT_EQ(d.id, r.dropId) << r.name;
                EXPECT_EQ(d.aux, r.aux) << r.name;
            }
            seenMin = std::min(seenMin, (int)got.size());
            seenMax = std::max(seenMax, (int)got.size());
        }
        EXPECT_EQ(seenMin, r.minCount) << r.name;
        EXPECT_EQ(seenMax, r.maxCount) << r.name;
    }
}

TEST_F(SimpleTileDropsTest, GravelSometimesGivesFlint) {
    int flint = 0, gravel = 0;
    for (int trial = 0; trial < 2000; trial++) {
        clearDrops();
        Tile::gravel->spawnResources(level.get(), 32, GROUND, 32, 0);
        for (const Drop& d : drops()) {
            flint += d.id == Item::flint->id ? 1 : 0;
            gravel += d.id == Tile::gravel->id ? 1 : 0;
        }
    }
    // An item of another id adds to neither counter, so a trial that gave something else or
    // nothing would pull the sum below 2000.
    EXPECT_EQ(flint + gravel, 2000);
    // A chance of one in ten gives 200 flints on average with a standard deviation of about 13.4,
    // the root of 2000 * 0.1 * 0.9. The tolerance of 45 is a little over three deviations, which
    // keeps chance failures rare.
    EXPECT_NEAR(flint, 200, 45);
}

// The first argument of getTexture() is the face (0 bottom, 1 top, 2 to 5 the sides), the second
// the data. In a log's data the low two bits choose the wood, and 4 or 8 lays it along x or z.
// Data 9 is therefore spruce along z, and face 2 shows the spruce end, index 5. Data 4 is oak
// along x, so its top shows the side, index 0.
TEST_F(SimpleTileDropsTest, TexturesOfTheSimpleKinds) {
    const TestAtlas& a = tiles.atlas;
    struct Row {
        const char* name;
        TextureUVCoordinateSet got;
        const char* entry;
        // Position within the atlas entry, which need not equal the data. Wool 14 is expected at
        // 7, the value its conditional yields, while wool 3 stays at 3. The wooden slab with 9
        // loses its upper bit 8 and shows planks 1.
        int index;
    } rows[] = {
        {"stone", Tile::rock->getTexture(2), "stone", 0},
        {"wool colour 14", Tile::cloth->getTexture(3, 14), "wool", 14 > 7 ? 7 : 14},
        {"wool colour 3", Tile::cloth->getTexture(3, 3), "wool", 3},
        {"wool colour 0", Tile::cloth->getTexture(3, 0), "wool", 0},
        {"bookshelf end", Tile::bookshelf->getTexture(1), "planks", 0},
        {"bookshelf side", Tile::bookshelf->getTexture(4), "bookshelf", 0},
        {"upright log end", Tile::treeTrunk->getTexture(1, 0), "log", 1},
        {"upright log side", Tile::treeTrunk->getTexture(3, 0), "log", 0},
        {"spruce log end", Tile::treeTrunk->getTexture(0, 1), "log", 5},
        {"spruce log side", Tile::treeTrunk->getTexture(2, 1), "log", 4},
        {"birch log end", Tile::treeTrunk->getTexture(0, 2), "log", 3},
        {"jungle log side", Tile::treeTrunk->getTexture(5, 3), "log", 6},
        {"log along z shows its end on face 2", Tile::treeTrunk->getTexture(2, 9), "log", 5},
        {"log along x shows its side on top", Tile::treeTrunk->getTexture(1, 4), "log", 0},
        {"bark log", Tile::treeTrunk->getTexture(4, 12), "log", 0},
        {"hay end", Tile::hayBlock->getTexture(0, 0), "hayblock", 0},
        {"hay side", Tile::hayBlock->getTexture(2, 0), "hayblock", 1},
        {"sandstone top", Tile::sandStone->getTexture(1, 2), "sandstone", 3},
        {"plain sandstone bottom", Tile::sandStone->getTexture(0, 0), "sandstone", 4},
        {"carved sandstone bottom", Tile::sandStone->getTexture(0, 1), "sandstone", 3},
        {"carved sandstone side", Tile::sandStone->getTexture(3, 1), "sandstone", 1},
        {"quartz plain top", Tile::quartzBlock->getTexture(1, 0), "quartz_block", 1},
        {"quartz plain bottom", Tile::quartzBlock->getTexture(0, 0), "quartz_block", 0},
        {"quartz chiselled side", Tile::quartzBlock->getTexture(2, 1), "quartz_block", 5},
        {"quartz pillar end", Tile::quartzBlock->getTexture(0, 2), "quartz_block", 4},
        {"quartz pillar side", Tile::quartzBlock->getTexture(4, 2), "quartz_block", 3},
        {"stone bricks variant", Tile::stoneBrickSmooth->getTexture(2, 2), "stonebrick", 2},
        {"planks by type", Tile::wood->getTexture(2, 3), "planks", 3},
        {"wooden slab by type", Tile::woodSlabHalf->getTexture(1, 9), "planks", 1},
        {"tnt top", Tile::tnt->getTexture(1), "tnt", 1},
        {"tnt bottom", Tile::tnt->getTexture(0), "tnt", 2},
        {"tnt side", Tile::tnt->getTexture(4), "tnt", 0},
        {"melon top", Tile::melon->getTexture(1), "melon", 1},
        {"melon side", Tile::melon->getTexture(3), "melon", 0},
        {"dead bush", Tile::deadBush->getTexture(2), "tallgrass", 1},
    };
    for (const Row& r : rows) EXPECT_TRUE(a.is(r.got, r.entry, r.index)) << r.name;
    // A variant past the entry's sets shows the all-zero texture.
    EXPECT_EQ(Tile::stoneBrickSmooth->getTexture(2, 9).width, 0.0f);
}

TEST_F(SimpleTileDropsTest, PillarPlacementAndDescriptions) {
    struct Row {
        // The clicked face gives the axis: 2 and 3 add 8, 4 and 5 add 4, 0 and 1 add nothing. The
        // wood comes from the low two bits of the item's aux, so face 4 with aux 2 gives 6, and
        // aux 6 on face 1 gives 2 because its axis bit is dropped.
        int face, itemAux, data;
    } rows[] = {{2, 1, 9}, {3, 0, 8}, {4, 2, 6}, {5, 3, 7}, {0, 1, 1}, {1, 6, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(Tile::treeTrunk->getPlacementDataValue(level.get(), 0, 0, 0, r.face, 0, 0, 0,
                                                         nullptr, r.itemAux),
                  r.data)
            << r.face;
    }
    struct Name {
        // Aux 18 is 16 + 2 and is named like 2, while 3 has no name of its own and falls back to
        // the plain one.
        int aux;
        const char* id;
    } names[] = {{0, "tile.quartzBlock"}, {1, "tile.quartzBlockChiseled"},
                 {2, "tile.quartzBlockPillar"}, {18, "tile.quartzBlockPillar"}, {3, "tile.quartzBlock"}};
    for (const Name& n : names) {
        ItemInstance stack(Tile::quartzBlock->id, 1, n.aux);
        EXPECT_EQ(Tile::quartzBlock->getDescriptionId(&stack), n.id) << n.aux;
    }
    // Unlike placement, the log's name lookup does not mask its argument: 6 would become 2, birch,
    // but is out of range and gives oak.
    EXPECT_EQ(Tile::treeTrunk->getTypeDescriptionId(6), "oak");
    EXPECT_EQ(Tile::treeTrunk->getTypeDescriptionId(2), "birch");
    EXPECT_EQ(Tile::wood->getTypeDescriptionId(7), "oak");
    EXPECT_EQ(Tile::wood->getTypeDescriptionId(3), "jungle");
    // The half slab does strip the upper bit, so 9 becomes 1, spruce. What remains of 6 is still
    // past the last wood and gives oak.
    EXPECT_EQ(Tile::woodSlabHalf->getTypeDescriptionId(9), "spruce");
    EXPECT_EQ(Tile::woodSlabHalf->getTypeDescriptionId(6), "oak");
}

TEST_F(SimpleTileDropsTest, GlassHidesFacesBetweenGlassAndTheInvisibleTileIsNeverDrawn) {
    level->setTileAndDataNoUpdate(32, GROUND, 32, Tile::glass->id, 0);
    level->setTileAndDataNoUpdate(33, GROUND, 32, Tile::glass->id, 0);
    // The coordinates are those of the cell across the face, not of the tile being drawn. This
    // asks about the east face of the glass at 32, which looks into the glass at 33; the next line
    // asks about its west face, which looks into 31.
    EXPECT_FALSE(Tile::glass->shouldRenderFace(level.get(), 33, GROUND, 32, 5));
    EXPECT_TRUE(Tile::glass->shouldRenderFace(level.get(), 31, GROUND, 32, 4));
    EXPECT_FALSE(Tile::solid[Tile::glass->id]);
    EXPECT_EQ(Tile::invisible_bedrock->getRenderShape(), -1);
    // Not being drawn does not make the tile absent: it still has a collision box and can be
    // picked.
    EXPECT_NE(Tile::invisible_bedrock->getAABB(level.get(), 0, 0, 0), nullptr);
    EXPECT_TRUE(Tile::invisible_bedrock->mayPick());
}
