/*
 * Runs the decoration features on a small flat world and checks both the tiles they leave and the
 * random numbers they use. The second part matters as much as the first, since features share one
 * random and an extra draw in one would shift whatever is generated after it. Tests therefore copy
 * the random before a feature runs, then count the draws or compare two randoms at the end. The
 * ore tests go further: the same vein is placed directly, traced and then followed, and the
 * results must agree tile for tile.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/Random.h"
#include "world/level/levelgen/feature/CactusFeature.h"
#include "world/level/levelgen/feature/ClayFeature.h"
#include "world/level/levelgen/feature/FlowerFeature.h"
#include "world/level/levelgen/feature/OreFeature.h"
#include "world/level/levelgen/feature/PineFeature.h"
#include "world/level/levelgen/feature/ReedsFeature.h"
#include "world/level/levelgen/feature/SpringFeature.h"
#include "world/level/levelgen/feature/SpruceFeature.h"
#include "world/level/levelgen/feature/TreeFeature.h"
#include "world/level/levelgen/feature/TreeFeatureChooser.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/OrePlan.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/support/NaturalWorld.h"

namespace {

using testworld::NaturalWorld;

// The flat natural world (stone up to y 63) with decoration's quiet writes.
class DecorationFeatureTest : public NaturalWorld {
protected:
    int trunkHeight(int x, int y, int z) {
        // Counts upwards from the given cell and stops at the first tile that is not trunk, so a
        // spot without a tree gives 0.
        int h = 0;
        while (level->getTile(x, y + h, z) == Tile::treeTrunk->id) h++;
        return h;
    }
    // Draws taken from r since `before`.
    static int drawsBetween(Random before, Random& after) {
        // This takes one more draw from the caller's random, while before is a copy and leaves the
        // caller's untouched. Code that goes on using the random must allow for that extra step.
        const unsigned next = after.genrand_int32();
        for (int n = 0; n < 1000; n++) {
            // If after is n draws ahead, draw n + 1 of before is the one that matches. Two equal
            // randoms match on the first try and give 0.
            if (before.genrand_int32() == next) return n;
        }
        // No match within 1000 draws, so the two are further apart than that or do not belong to
        // the same sequence.
        return -1;
    }
};

TEST_F(DecorationFeatureTest, ATreeNeedsSoilAndRoomUpToOneAboveItsTop) {
    struct Row {
        const char* name;
        // A pointer to the static Tile pointer, so the tile is looked up when the row is used and
        // not when the table is built.
        Tile** ground;
        int y;
        bool placed;
    };
    const Row rows[] = {
        {"on grass", &Tile::grass, 64, true},
        {"on dirt", &Tile::dirt, 64, true},
        {"on sand", &Tile::sand, 64, false},
        {"on stone", &Tile::rock, 64, false},
        {"too close to the top", &Tile::grass, 123, false},
    };
    int x = 8;
    for (const Row& row : rows) {
        level->setTileNoUpdate(x, row.y - 1, 8, (*row.ground)->id);
        // The same seed in each row gives the tree the same draws, so only the ground and the
        // height can change the answer.
        Random random(5);
        TreeFeature tree(false, 0);
        EXPECT_EQ(row.placed, tree.place(level.get(), &random, x, row.y, 8)) << row.name;
        // Trunks may be taller than 4, so the height is capped: a trunk of 6 counts as 4 and
        // passes, a trunk of 3 fails. A refused tree must leave no trunk at all.
        EXPECT_EQ(row.placed ? 4 : 0, std::min(4, trunkHeight(x, row.y, 8))) << row.name;
        if (row.placed) {
            // Placing a tree turns the soil under it to dirt, which shows in the grass row.
            EXPECT_EQ(Tile::dirt->id, level->getTile(x, row.y - 1, 8)) << row.name;
        }
        // Moves on far enough that the crown of one tree does not take the room the next one
        // needs.
        x += 10;
    }
}

TEST_F(DecorationFeatureTest, AnOaksTopLayerHasNoCornersYetDrawsForEach) {
    for (int seed = 1; seed <= 6; seed++) {
        makeLevel();
        level->setTileNoUpdate(20, 63, 20, Tile::grass->id);
        Random random(seed);
        // Copied before place runs, because drawsBetween needs the random as it stood at the
        // start.
        const Random before = random;
        ASSERT_TRUE(TreeFeature(false, 0).place(level.get(), &random, 20, 64, 20));
        // The first cell above the trunk. With a trunk of 5 in cells 64 to 68 this is 69, the
        // middle of the top leaf layer.
        const int top = 64 + trunkHeight(20, 64, 20);
        for (int dx : {-1, 1}) {
            for (int dz : {-1, 1}) EXPECT_EQ(0, level->getTile(20 + dx, top, 20 + dz)) << "seed " << seed;
        }
        EXPECT_EQ(Tile::leaves->id, level->getTile(20, top, 20));
        // One for the height and one for each of the 16 corners of the four layers.
        EXPECT_EQ(17, drawsBetween(before, random)) << "seed " << seed;
    }
}

TEST_F(DecorationFeatureTest, ConifersUseSpruceWoodAndLeaves) {
    struct Row {
        const char* name;
        std::unique_ptr<Feature> tree;
    };
    Row rows[] = {{"spruce", std::make_unique<SpruceFeature>(false)}, {"pine", std::make_unique<PineFeature>()}};
    int x = 10;
    for (Row& row : rows) {
        level->setTileNoUpdate(x, 63, 10, Tile::grass->id);
        Random random(3);
        ASSERT_TRUE(row.tree->place(level.get(), &random, x, 64, 10)) << row.name;
        // Conifers use the same trunk tile id as oaks, so trunkHeight works for them too, and only
        // the data value 1 tells their wood apart.
        EXPECT_EQ(1, level->getData(x, 64, 10)) << row.name;
        EXPECT_GE(trunkHeight(x, 64, 10), 4) << row.name;
        x += 20;
    }
}

TEST_F(DecorationFeatureTest, BiomesChooseTheirTreesWithTheirDraws) {
    Biome::initBiomes();
    struct Row {
        const char* name;
        Biome* biome;
        int draws;
    };
    // Forest: one draw for a birch, two for an oak.
    for (int seed = 0; seed < 30; seed++) {
        Random r(seed);
        const Random before = r;
        // A second copy looks ahead at the first draw without moving r, so the chooser still gets
        // to take that draw itself.
        Random peek = r;
        const bool birch = peek.genrand_int32() % 5u == 0;
        std::unique_ptr<Feature> f = TreeFeatureChooser::getTreeFeature(Biome::forest, &r);
        EXPECT_EQ(birch ? 1 : 2, drawsBetween(before, r));
        // The birch is not a TreeFeature, so the cast gives null exactly when a birch was due.
        EXPECT_EQ(birch, dynamic_cast<TreeFeature*>(f.get()) == nullptr);
    }
    // These rows copy the biome pointers themselves, so the table has to be built after initBiomes
    // has set them.
    const Row rows[] = {{"rainforest", Biome::rainForest, 1}, {"plains", Biome::plains, 1}, {"taiga", Biome::taiga, 1}};
    for (const Row& row : rows) {
        Random r(11);
        const Random before = r;
        std::unique_ptr<Feature> f = TreeFeatureChooser::getTreeFeature(row.biome, &r);
        EXPECT_EQ(row.draws, drawsBetween(before, r)) << row.name;
        // Taiga must give something other than a TreeFeature, the other two biomes must give one.
        EXPECT_EQ(row.biome == Biome::taiga, dynamic_cast<TreeFeature*>(f.get()) == nullptr) << row.name;
    }
    Biome::teardownBiomes();
}

TEST_F(DecorationFeatureTest, AnOreVeinReplacesOnlyRock) {
    // A checkerboard of rock and dirt with air pockets around the vein.
    for (int x = 20; x < 44; x++)
        for (int y = 40; y < 60; y++)
            for (int z = 20; z < 44; z++) {
                // The sum cycles through rock, dirt and air, so no two cells that share a face are
                // alike. Cell (21, 40, 20) sums to 81 and is rock, (20, 40, 20) sums to 80 and is
                // air.
                const int pick = (x + y + z) % 3;
                level->setTileNoUpdate(x, y, z, pick == 0 ? Tile::rock->id : pick == 1 ? Tile::dirt->id : 0);
            }
    Random random(9);
    EXPECT_TRUE(OreFeature(Tile::coalOre->id, 16).place(level.get(), &random, 24, 46, 24));
    int coal = 0;
    for (int x = 20; x < 44; x++)
        for (int y = 40; y < 60; y++)
            for (int z = 20; z < 44; z++) {
                const int id = level->getTile(x, y, z);
                // The starting tile is worked out again from the position, so no copy of the area
                // is needed to tell what each cell held before.
                const int pick = (x + y + z) % 3;
                if (id == Tile::coalOre->id) {
                    coal++;
                    EXPECT_EQ(0, pick) << "only rock cells turn";
                } else {
                    EXPECT_EQ(pick == 0 ? Tile::rock->id : pick == 1 ? Tile::dirt->id : 0, id);
                }
            }
    EXPECT_GT(coal, 3);
}

// A vein looks at each tile once when nothing can tick meanwhile, and at every
// sphere's tiles in turn when ticks run at once; a vein of a tile that sets
// nothing else when placed is put in column by column, and a traced vein is
// followed from its plan: all must leave the same tiles. Rock with scattered
// air and dirt, veins of every size up to the largest a box of seen tiles
// holds and past it, near the floor, the top and chunk edges, of ore, of
// dirt (which the vein then finds in place of rock) and of gravel (which
// asks for a tick when placed, so its order is kept).
TEST_F(DecorationFeatureTest, AVeinLeavesTheSameTilesHoweverItsTilesAreVisited) {
    std::vector<std::vector<uint8_t>> pattern;
    Random scatter(77);
    for (int c = 0; c < 16; c++) {
        // The 16 chunks form a 4 by 4 square, with the upper two bits of c giving one coordinate
        // and the lower two the other: c = 7 is chunk (1, 3).
        LevelChunk* chunk = level->getChunk(c >> 2, c & 3);
        std::vector<uint8_t> cells(LevelChunk::CELLS);
        for (uint8_t& cell : cells) {
            // Of eight equally wide outcomes one is air, one is dirt and the other six are rock.
            const unsigned r = scatter.genrand_int32() % 8u;
            cell = (uint8_t)(r == 0 ? 0 : r == 1 ? Tile::dirt->id : Tile::rock->id);
        }
        // Written straight into the chunk's cells, past the level's own setters, so filling the
        // world places no tile and asks for no tick. The restore step below does the same.
        std::copy(cells.begin(), cells.end(), chunk->blocks);
        pattern.push_back(std::move(cells));
    }
    // Gathers the tile ids of the whole square in one fixed chunk order, so two snapshots can be
    // compared byte for byte. Tile data is not part of it.
    auto snapshot = [this] {
        std::vector<uint8_t> all;
        for (int c = 0; c < 16; c++) {
            const LevelChunk* chunk = level->getChunk(c >> 2, c & 3);
            all.insert(all.end(), chunk->blocks, chunk->blocks + LevelChunk::CELLS);
        }
        return all;
    };
    auto restore = [&] {
        for (int c = 0; c < 16; c++) std::copy(pattern[c].begin(), pattern[c].end(), level->getChunk(c >> 2, c & 3)->blocks);
    };
    // Whether a vein of a tile placed alone goes in column by column there.
    enum ByColumn { NO, YES, AS_DRAWN };
    struct Row {
        const char* name;
        int count, x, y, z;
        // AS_DRAWN marks sizes where the answer depends on the draws, so the test does not check
        // it for tiles that can be placed alone.
        ByColumn byColumn;
    };
    const Row rows[] = {
        {"a single sphere", 1, 20, 60, 20, YES},     {"a small vein", 7, 9, 30, 23, YES},
        {"a coal vein", 16, 16, 64, 16, YES},        {"a dirt vein", 32, 12, 50, 20, YES},
        {"at the floor", 32, 20, 0, 12, YES},        {"at the top", 32, 18, 125, 18, NO},
        {"across chunk edges", 24, 8, 70, 8, YES},   {"a long vein", 64, 14, 64, 14, AS_DRAWN},
        {"too wide for the box", 120, 14, 64, 14, AS_DRAWN},
        {"wide spheres through the floor", 56, 24, 0, 24, YES},
    };
    struct Kind {
        const char* name;
        Tile** tile;
        // Whether the tile sets nothing else off when placed, which must agree with
        // OreFeature::quiet.
        bool alone;
    };
    const Kind kinds[] = {{"coal", &Tile::coalOre, true},
                          {"dirt", &Tile::dirt, true},
                          {"gravel", &Tile::gravel, false}};
    ASSERT_TRUE(OreFeature::quiet(Tile::rock->id));
    int changed = 0, columnVeins = 0;
    for (const Kind& kind : kinds) {
        EXPECT_EQ(kind.alone, OreFeature::quiet((*kind.tile)->id)) << kind.name;
        for (const Row& row : rows) {
            for (int seed : {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, -1, -77, 12345, -98765}) {
                const std::string what = std::string(kind.name) + ", " + row.name + ", seed " + std::to_string(seed);
                OreFeature vein((*kind.tile)->id, row.count);
                restore();
                // Each way of placing the vein gets a fresh random of the same seed and a restored
                // world, so any difference comes from the way the tiles are visited.
                Random once(seed);
                level->instaTick = false;
                vein.place(level.get(), &once, row.x, row.y, row.z);
                // The result of this first run is the reference for both others.
                const std::vector<uint8_t> skipping = snapshot();

                restore();
                Random traced(seed);
                std::vector<uint32_t> cells;
                bool byColumn = false;
                // Tracing is given no level: it turns draws into a list of cells, and the tiles
                // are not looked at until follow runs.
                ASSERT_TRUE(vein.trace(&traced, row.x, row.y, row.z, 0, 0, cells, byColumn)) << what;
                if (!kind.alone || row.byColumn != AS_DRAWN) {
                    // Gravel must never go in by column, whatever its row says, since its order
                    // has to be kept. For coal and dirt the row decides.
                    EXPECT_EQ(kind.alone && row.byColumn == YES, byColumn) << what;
                }
                columnVeins += byColumn ? 1 : 0;
                // Holds the number of cells, so it can only be made after trace has filled the
                // list.
                const OreFeature::Traced traced1{vein.tile, vein.count, cells.size(), byColumn};
                OreFeature::follow(level.get(), cells.data(), {&traced1, 1}, 0, 0);
                ASSERT_TRUE(skipping == snapshot()) << what << ": followed";
                // Tracing must use exactly the draws that placing does, or whatever is generated
                // after the vein would change.
                EXPECT_TRUE(once == traced) << what;

                // A gravel tile placed while ticks run at once falls at once.
                if (kind.alone) {
                    restore();
                    Random every(seed);
                    level->instaTick = true;
                    vein.place(level.get(), &every, row.x, row.y, row.z);
                    // Cleared before the check below, because a failing ASSERT leaves the test at
                    // once.
                    level->instaTick = false;
                    ASSERT_TRUE(skipping == snapshot()) << what << ": every sphere";
                    EXPECT_TRUE(once == every) << what;
                }
                restore();
                // Compares the reference with the untouched pattern. A vein that changed nothing
                // would make all the comparisons above agree without showing anything.
                changed += skipping != snapshot() ? 1 : 0;
            }
        }
    }
    // There are 3 kinds, 10 rows and 16 seeds, so 480 veins in all, and well over half must have
    // changed some tile.
    EXPECT_GT(changed, 300) << "the veins turn rock";
    // Coal and dirt have 7 rows marked YES, which gives 2 * 7 * 16 = 224 column veins before the
    // undecided rows add theirs.
    EXPECT_GT(columnVeins, 150);
}

TEST_F(DecorationFeatureTest, PassingOverClayTakesTheDrawsOfAPatchInWater) {
    fill(20, 50, 20, 50, 60, 50, Tile::sand->id);
    fill(20, 61, 20, 50, 63, 50, Tile::calmWater->id);
    for (int seed : {1, 2, 3, -4, 12345}) {
        Random placed(seed), passed(seed);
        const Random before(seed);
        ASSERT_TRUE(ClayFeature().place(level.get(), &placed, 30, 62, 30));
        // Only the random is passed in, so this must use the draws of a full patch without seeing
        // the level.
        ClayFeature().passOver(&passed);
        EXPECT_EQ(drawsBetween(before, placed), drawsBetween(before, passed)) << "seed " << seed;
        // drawsBetween has moved both randoms on by one, so they can still be compared. This also
        // settles the case where both counts are -1.
        EXPECT_TRUE(placed == passed) << "seed " << seed;
    }
}

// A plan is followed only from the very random it was made for, and only
// when no tick runs at once; refused, it leaves the tiles and the random.
TEST_F(DecorationFeatureTest, AnOrePlanIsFollowedOnlyFromTheRandomItWasMadeFor) {
    const std::vector<unsigned char> rock(LevelChunk::CELLS, (unsigned char)Tile::rock->id);
    std::unique_ptr<OrePlan> plan = RandomLevelSource::guessOres(777, 1, 1, rock.data());
    // guessOres only sets the plan up; it has to go through planOres and be complete before follow
    // will accept it.
    RandomLevelSource::planOres(*plan);
    ASSERT_TRUE(plan->complete);
    auto tiles = [this] {
        std::vector<int> all;
        for (int x = 0; x < 64; x++)
            for (int y = 0; y < 128; y++)
                for (int z = 0; z < 64; z++) all.push_back(level->getTile(x, y, z));
        return all;
    };
    // Taken once for all rows, which holds because a refused plan changes no tile.
    const std::vector<int> untouched = tiles();
    struct Row {
        const char* name;
        int drawsPast; // how far the random stands past the plan's start
        bool instaTick, complete, followed;
    };
    // The row that is followed comes last, since it alters the level and the refused rows before
    // it compare against the untouched tiles.
    const Row rows[] = {
        {"one draw past the start", 1, false, true, false},
        {"ticks run at once", 0, true, true, false},
        {"an incomplete plan", 0, false, false, false},
        {"the start itself", 0, false, true, true},
    };
    for (const Row& row : rows) {
        Random random = plan->start;
        random.skip(row.drawsPast);
        const Random before = random;
        level->instaTick = row.instaTick;
        // Only the flag is changed, the planned veins stay, so the last row can still follow the
        // same plan once the flag is set again.
        plan->complete = row.complete;
        EXPECT_EQ(row.followed, plan->follow(level.get(), random)) << row.name;
        level->instaTick = false;
        plan->complete = true;
        if (row.followed) {
            // Following must leave the random where planning ended, so that later generation goes
            // on from the same point.
            EXPECT_TRUE(random == plan->end) << row.name;
            EXPECT_NE(untouched, tiles()) << row.name;
        } else {
            EXPECT_TRUE(random == before) << row.name;
            EXPECT_EQ(untouched, tiles()) << row.name;
        }
    }
}

TEST_F(DecorationFeatureTest, ClayFormsOnlyInSandAndOnlyFromWater) {
    fill(20, 50, 20, 50, 60, 50, Tile::sand->id);
    fill(20, 61, 20, 50, 63, 50, Tile::calmWater->id);
    level->setTileNoUpdate(30, 58, 30, Tile::calmWater->id);
    Random dry(4);
    // The start cell itself must be water; here it is the sand just below the single water cell.
    EXPECT_FALSE(ClayFeature().place(level.get(), &dry, 30, 57, 30)) << "sand is no water";
    int clay = 0;
    for (int seed = 0; seed < 5; seed++) {
        Random random(seed);
        // All five patches start from the same cell, so each must leave it as water for the next
        // to be accepted.
        EXPECT_TRUE(ClayFeature().place(level.get(), &random, 30, 58, 30));
    }
    for (int x = 20; x <= 50; x++)
        for (int y = 50; y <= 63; y++)
            for (int z = 20; z <= 50; z++) {
                if (level->getTile(x, y, z) != Tile::clay->id) continue;
                clay++;
                // The water layer begins at y 61, so clay any higher would have replaced water.
                EXPECT_LE(y, 60) << "water cells stay water";
            }
    EXPECT_GT(clay, 0);
}

TEST_F(DecorationFeatureTest, ASpringNeedsRockAboveBelowAndExactlyOneOpenSide) {
    struct Row {
        const char* name;
        int openSides;
        bool rockAbove;
        // What place returns, which is not the same as having placed water: with two open sides or
        // none it returns true and leaves the rock alone.
        bool answer;
        bool placed;
    };
    const Row rows[] = {
        {"one open side", 1, true, true, true},
        {"two open sides", 2, true, true, false},
        {"walled in", 0, true, true, false},
        {"open above", 1, false, false, false},
    };
    int x = 10;
    for (const Row& row : rows) {
        const int y = 40;
        level->setTileNoUpdate(x, y, 10, Tile::rock->id);
        if (!row.rockAbove) level->setTileNoUpdate(x, y + 1, 10, 0);
        const int sides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // Opens the first openSides entries, so a single open side is the one at x + 1. The
        // remaining neighbours are still the stone of the flat world.
        for (int i = 0; i < row.openSides; i++) level->setTileNoUpdate(x + sides[i][0], y, 10 + sides[i][1], 0);
        Random random(1);
        EXPECT_EQ(row.answer, SpringFeature(Tile::water->id).place(level.get(), &random, x, y, 10)) << row.name;
        // Compares the material and not the id, so any tile made of water counts.
        EXPECT_EQ(row.placed, level->getMaterial(x, y, 10) == Material::water) << row.name;
        if (row.placed) {
            EXPECT_EQ(Material::water, level->getMaterial(x + 1, y, 10)) << "it flows out at once";
        }
        x += 6;
    }
}

TEST_F(DecorationFeatureTest, PlantsAreScatteredOnlyWhereTheyCanStand) {
    fill(0, 63, 0, 31, 63, 15, Tile::grass->id);
    fill(0, 63, 16, 31, 63, 31, Tile::sand->id);
    level->setTileNoUpdate(16, 63, 20, Tile::calmWater->id);
    Random random(2);
    FlowerFeature(Tile::flower->id).place(level.get(), &random, 8, 64, 8);
    // Aimed at the sand half, where a flower can only end up if the feature ignores what is below
    // it or the scatter reaches the grass.
    FlowerFeature(Tile::flower->id).place(level.get(), &random, 8, 64, 22);
    CactusFeature().place(level.get(), &random, 8, 64, 24);
    ReedsFeature().place(level.get(), &random, 16, 64, 20);
    int flowers = 0, cacti = 0, reeds = 0;
    for (int x = 0; x < 32; x++)
        for (int z = 0; z < 32; z++)
            for (int y = 64; y < 70; y++) {
                const int id = level->getTile(x, y, z);
                const int below = level->getTile(x, y - 1, z);
                if (id == Tile::flower->id) {
                    flowers++;
                    EXPECT_EQ(Tile::grass->id, below);
                }
                if (id == Tile::cactus->id) {
                    cacti++;
                    // A cactus may be several tiles tall, so its upper tiles stand on cactus and
                    // only the lowest on sand.
                    EXPECT_TRUE(below == Tile::sand->id || below == Tile::cactus->id);
                }
                if (id == Tile::reeds->id) reeds++;
            }
    EXPECT_GT(flowers, 0);
    EXPECT_GT(cacti, 0);
    EXPECT_GT(reeds, 0);
}

} // namespace
