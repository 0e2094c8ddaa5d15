#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/level/LightLayer.h"
#include "world/level/LightSettler.h"
#include "world/level/LightUpdate.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/support/GeneratedWorld.h"

using namespace testworld;

// The light engine skips the sweep of a column it found settled while
// nothing its rule reads has changed: these tests check which writes clear
// that mark, that a stale mark would leave light wrong, and that with the
// marks checked no sweep they skip would have changed anything.
namespace {

constexpr int GROUND = 40;

// Turns the check of marked columns on for the life of the object.
class CheckedMarks {
public:
    CheckedMarks() {
        LightUpdate::checkSettledColumns = true;
        LightUpdate::settledColumnsChecked = 0;
        LightUpdate::settledColumnsThatChanged = 0;
    }
    ~CheckedMarks() { LightUpdate::checkSettledColumns = false; }
    CheckedMarks(const CheckedMarks&) = delete;
    CheckedMarks& operator=(const CheckedMarks&) = delete;
};

class SettledLightTest : public WorldTest {
protected:
    SettledLightTest() { gen.groundHeight = GROUND; }

    // Chunks 0..3 x 0..3 over stone up to GROUND, lit, then relit twice so
    // that every column whose neighbours are all loaded is marked settled.
    std::unique_ptr<Level> settledLevel() {
        auto level = makeLevel();
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz);
        }
        settle(*level);
        relightAll(*level);
        relightAll(*level);
        return level;
    }

    static void relightAll(Level& level) {
        level.lightBoxDropped(LightUpdate(LightLayer::Sky, 0, 0, 0, 63, Level::MAX_Y, 63), nullptr);
        settle(level);
    }

    static void settle(Level& level) {
        for (int i = 0; i < 10000 && level.updateLights(); i++) {
        }
        ASSERT_EQ(level.getLightsToUpdate(), 0) << "light did not settle";
    }

    static bool marked(Level& level, int x, int z, bool sky) {
        return level.getChunk(x >> 4, z >> 4)->isLightSettled(x & 15, z & 15, sky);
    }
};

} // namespace

TEST_F(SettledLightTest, ASettledLevelHasEveryColumnWithLoadedNeighboursMarked) {
    auto level = settledLevel();
    for (int x = 0; x < 64; x++) {
        for (int z = 0; z < 64; z++) {
            // Columns beside an unloaded chunk take the general path, which
            // marks nothing; but over stone every column's sky light is its
            // own tiles' alone, marked as its chunk came in, and kept unless
            // a neighbouring chunk came in after it (the edge x 15 of a
            // chunk, whose east neighbour came later).
            const bool readable = x < 63 && z < 63;
            const bool keptSky = (z == 63 && (x & 15) != 15) || (x == 63 && (z & 15) != 15);
            if (readable || keptSky) {
                ASSERT_TRUE(marked(*level, x, z, true)) << pos(x, 0, z) << " sky";
            }
            ASSERT_EQ(marked(*level, x, z, false), readable) << pos(x, 0, z) << " block";
        }
    }
}

// A chunk comes in with the sky light of the columns whose rule reads no
// neighbour marked settled: opaque from the bottom up to the height, dark
// there and fully lit above it. Any other column is left to the sweeps.
TEST_F(SettledLightTest, AChunkComesInWithTheColumnsLitByTheirOwnTilesMarked) {
    struct Row {
        const char* name;
        std::function<void(LevelChunk& chunk, uint8_t* column)> build; // over stone up to GROUND
        bool marked;
    };
    const Row rows[] = {
        {"stone up to the ground, open above", [](LevelChunk&, uint8_t*) {}, true},
        {"a plant on the ground", [](LevelChunk&, uint8_t* c) { c[GROUND] = TALLGRASS; }, true},
        {"a cave below the ground", [](LevelChunk&, uint8_t* c) { c[10] = 0; }, false},
        {"leaves as the top tile", [](LevelChunk&, uint8_t* c) { c[GROUND] = LEAVES; }, false},
        {"glass inside the stone", [](LevelChunk&, uint8_t* c) { c[5] = GLASS; }, false},
        {"leaves inside the stone, dark", [](LevelChunk&, uint8_t* c) { c[5] = LEAVES; }, false},
        {"stone in the top cell", [](LevelChunk&, uint8_t* c) { c[Level::MAX_Y] = STONE; }, false},
        {"no tile at all", [](LevelChunk&, uint8_t* c) { std::fill(c, c + 128, 0); }, false},
        // Stored light below the height, which the pass leaves as it is.
        {"light kept in the stone", [](LevelChunk& chunk, uint8_t*) { chunk.skyLight.set(0, 3, 0, 1); }, false},
    };
    auto level = makeLevel();
    for (const Row& r : rows) {
        LevelChunk chunk(level.get(), 5, 5);
        for (int lx = 0; lx < 16; lx++) {
            for (int lz = 0; lz < 16; lz++) {
                uint8_t* column = chunk.blocks + LevelChunk::cellIndex(lx, 0, lz);
                std::fill(column, column + GROUND, (uint8_t)STONE);
            }
        }
        r.build(chunk, chunk.blocks);
        chunk.recalcHeightsAndSky();
        chunk.markSettledByOwnTiles();
        EXPECT_EQ(chunk.isLightSettled(0, 0, true), r.marked) << r.name;
        EXPECT_TRUE(chunk.isLightSettled(1, 0, true)) << r.name << ": the plain stone column beside";
        EXPECT_FALSE(chunk.isLightSettled(1, 0, false)) << r.name << ": dark columns were not looked for";
        // The marks are handed over once.
        chunk.ownLightChanged();
        chunk.markSettledByOwnTiles();
        EXPECT_FALSE(chunk.isLightSettled(1, 0, true)) << r.name;
    }
}

// A new chunk comes in with the block light of its dark columns marked
// settled where the four neighbours are dark too: beside a glowing tile, a
// column holding block light or a chunk already in the level the sweeps
// decide. A chunk whose dark columns were not looked for (one read from
// storage) has none marked.
TEST_F(SettledLightTest, AChunkComesInWithItsDarkColumnsMarked) {
    struct Row {
        const char* name;
        std::function<void(Level& level, LevelChunk& chunk)> build; // over stone up to GROUND
        std::vector<std::pair<int, int>> unmarked;                   // all other columns marked
        bool looked = true;
    };
    const Row rows[] = {
        {"stone alone", [](Level&, LevelChunk&) {}, {}},
        {"a torch in the stone",
         [](Level&, LevelChunk& c) { c.blocks[LevelChunk::cellIndex(5, 20, 5)] = TORCH; },
         {{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}}},
        {"a torch at the edge",
         [](Level&, LevelChunk& c) { c.blocks[LevelChunk::cellIndex(0, 127, 9)] = TORCH; },
         {{0, 9}, {1, 9}, {0, 8}, {0, 10}}},
        {"block light kept in the stone",
         [](Level&, LevelChunk& c) { c.blockLight.set(9, 31, 9, 1); },
         {{9, 9}, {8, 9}, {10, 9}, {9, 8}, {9, 10}}},
        {"a chunk to the west already in",
         [](Level& level, LevelChunk&) { level.getChunk(4, 5); },
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
          {0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}, {0, 13}, {0, 14}, {0, 15}}},
        {"not looked for", [](Level&, LevelChunk&) {}, {}, false},
    };
    for (const Row& r : rows) {
        auto level = makeLevel();
        LevelChunk chunk(level.get(), 5, 5);
        for (int c = 0; c < 256; c++) {
            uint8_t* column = chunk.blocks + LevelChunk::cellIndex(c & 15, 0, c >> 4);
            std::fill(column, column + GROUND, (uint8_t)STONE);
        }
        r.build(*level, chunk);
        chunk.recalcHeightsAndSky();
        if (r.looked) chunk.findDarkColumns();
        chunk.markSettledByOwnTiles();
        for (int c = 0; c < 256; c++) {
            const std::pair<int, int> at{c & 15, c >> 4};
            const bool expected = r.looked && std::find(r.unmarked.begin(), r.unmarked.end(), at) == r.unmarked.end();
            ASSERT_EQ(chunk.isLightSettled(at.first, at.second, false), expected)
                << r.name << ": column " << at.first << "," << at.second;
        }
        chunk.ownLightChanged();
        chunk.markSettledByOwnTiles();
        EXPECT_FALSE(chunk.isLightSettled(7, 7, false)) << r.name << ": the marks are handed over once";
    }
}

TEST_F(SettledLightTest, WritesClearTheMarksOfWhatTheRuleReads) {
    struct Column {
        int x, z;
    };
    struct Row {
        std::string name;
        std::function<void(Level&)> change;
        std::vector<Column> skyCleared, blockCleared; // every other column keeps its marks
    };
    const std::vector<Column> cross20 = {{20, 20}, {19, 20}, {21, 20}, {20, 19}, {20, 21}};
    const Row rows[] = {
        {"stone on open ground: the tile, the height and the sky light below it",
         [](Level& l) { l.setTile(20, GROUND + 5, 20, STONE, 3); }, cross20, {{20, 20}}},
        {"a torch in the ground: the tile alone until its light is worked out",
         [](Level& l) { l.setTile(20, 30, 20, TORCH, 3); }, {{20, 20}}, {{20, 20}}},
        {"one dark opaque tile for another, as an ore vein in rock: nothing",
         [](Level& l) { l.setTile(20, 30, 20, BEDROCK, 3); }, {}, {}},
        {"only the data of a tile: nothing", [](Level& l) { l.setData(20, 30, 20, 5, 3); }, {}, {}},
        {"block light written: that layer of the column and its neighbours",
         [](Level& l) { l.setBrightness(LightLayer::Block, 20, 45, 20, 7); }, {}, cross20},
        {"sky light written at a chunk's west edge: across it too",
         [](Level& l) { l.setBrightness(LightLayer::Sky, 16, 45, 20, 3); },
         {{16, 20}, {15, 20}, {17, 20}, {16, 19}, {16, 21}}, {}},
        {"block light written at a chunk's corner: both chunks across it",
         [](Level& l) { l.setBrightness(LightLayer::Block, 31, 45, 31, 3); }, {},
         {{31, 31}, {30, 31}, {32, 31}, {31, 30}, {31, 32}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto level = settledLevel();
        level->setUpdateLights(false); // the marks are read before any sweep
        row.change(*level);
        auto listed = [](const std::vector<Column>& cols, int x, int z) {
            for (const Column& c : cols) {
                if (c.x == x && c.z == z) return true;
            }
            return false;
        };
        for (int x = 0; x < 63; x++) {
            for (int z = 0; z < 63; z++) {
                ASSERT_EQ(marked(*level, x, z, true), !listed(row.skyCleared, x, z)) << "sky " << pos(x, 0, z);
                ASSERT_EQ(marked(*level, x, z, false), !listed(row.blockCleared, x, z)) << "block " << pos(x, 0, z);
            }
        }
    }
}

TEST_F(SettledLightTest, ChunkWideWritesClearTheChunkAndItsNeighboursFacingEdges) {
    struct Row {
        std::string name;
        std::function<void(LevelChunk&)> change;
    };
    std::vector<uint8_t> slice(8192, STONE);
    std::vector<uint8_t> bytes(16 * 16 * 128 * 5 / 2, 0);
    const Row rows[] = {
        {"a slice of tiles copied in", [&](LevelChunk& c) { c.setBlocks(slice.data(), 1); }},
        {"tiles and light copied in",
         [&](LevelChunk& c) { c.setBlocksAndData(bytes.data(), 0, 0, 0, 16, 128, 16, 0); }},
        {"the chunk made anew", [](LevelChunk& c) { c.allLightChanged(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto level = settledLevel();
        level->setUpdateLights(false);
        row.change(*level->getChunk(1, 1));
        for (int x = 0; x < 63; x++) {
            for (int z = 0; z < 63; z++) {
                const bool inside = x >= 16 && x < 32 && z >= 16 && z < 32;
                const bool facing = (z >= 16 && z < 32 && (x == 15 || x == 32)) ||
                                    (x >= 16 && x < 32 && (z == 15 || z == 32));
                for (bool sky : {true, false}) {
                    ASSERT_EQ(marked(*level, x, z, sky), !inside && !facing) << pos(x, 0, z);
                }
            }
        }
    }
}

TEST_F(SettledLightTest, AStaleMarkLeavesLightWrongAndTheCheckCatchesIt) {
    // Light written past the chunk's own calls clears no mark: the relight
    // then skips the column and the wrong value stays.
    auto level = settledLevel();
    LevelChunk* chunk = level->getChunk(1, 1);
    chunk->skyLight.set(4, 60, 4, 2);
    relightAll(*level);
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 20, 60, 20), 2);
    {
        CheckedMarks check;
        chunk->skyLight.set(4, 60, 4, 2);
        relightAll(*level);
        EXPECT_EQ(LightUpdate::settledColumnsThatChanged, 1);
    }
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 20, 60, 20), 15);

    // Through the level the mark goes, and the relight mends it.
    level->setBrightness(LightLayer::Sky, 20, 60, 20, 2);
    relightAll(*level);
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 20, 60, 20), 15);
}

TEST_F(SettledLightTest, NoSkippedSweepWouldHaveChangedLightAfterPlay) {
    auto level = settledLevel();
    CheckedMarks check;
    struct Step {
        std::string name;
        std::function<void(Level&)> change;
    };
    const Step steps[] = {
        {"a roof over open ground", [](Level& l) {
             for (int x = 10; x < 30; x++) {
                 for (int z = 12; z < 22; z++) l.setTile(x, GROUND + 4, z, STONE, 3);
             }
         }},
        {"torches under it and in a cave", [](Level& l) {
             l.setTile(14, GROUND, 15, TORCH, 3);
             l.setTile(25, GROUND + 2, 18, TORCH, 3);
             for (int y = 20; y < 26; y++) l.setTile(40, y, 40, 0, 3);
             l.setTile(40, 20, 40, TORCH, 3);
         }},
        {"a hole dug through the roof and the ground", [](Level& l) {
             for (int y = GROUND + 4; y > 30; y--) l.setTile(16, y, 16, 0, 3);
         }},
        {"water and glass across a chunk edge", [](Level& l) {
             for (int z = 10; z < 20; z++) {
                 l.setTile(15, GROUND, z, WATER, 3);
                 l.setTile(16, GROUND, z, GLASS, 3);
             }
         }},
        {"the torches taken away", [](Level& l) {
             l.setTile(14, GROUND, 15, 0, 3);
             l.setTile(40, 20, 40, 0, 3);
         }},
        {"the roof taken away", [](Level& l) {
             for (int x = 10; x < 30; x++) {
                 for (int z = 12; z < 22; z++) l.setTile(x, GROUND + 4, z, 0, 3);
             }
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*level);
        settle(*level);
        relightAll(*level);
        EXPECT_EQ(LightUpdate::settledColumnsThatChanged, 0);
    }
    // The check ran over marked columns, not over none.
    EXPECT_GT(LightUpdate::settledColumnsChecked, 10000);
}

TEST_F(SettledLightTest, SettlingTheWholeWorldAtOnceClearsEveryMark) {
    auto level = makeLevel();
    for (int i = 0; i < 256; i++) level->getChunk(i >> 4, i & 15);
    settle(*level);
    relightAll(*level);
    ASSERT_TRUE(marked(*level, 20, 20, true));
    ASSERT_TRUE(LightSettler::settle(*level, 2));
    for (int x = 0; x < 256; x += 5) {
        for (int z = 0; z < 256; z += 3) {
            ASSERT_FALSE(marked(*level, x, z, true) || marked(*level, x, z, false)) << pos(x, 0, z);
        }
    }
}

TEST(SettledLightWorldTest, NoSkippedSweepOfANewWorldInTheGamesOrderWouldHaveChangedLight) {
    GeneratorTables tables;
    GeneratedLevel world(12345);
    CheckedMarks check;
    LightUpdate::columnsSweptGenerally = 0;
    for (int cx = 0; cx < 16; cx++) {
        for (int cz = 0; cz < 16; cz++) {
            world.level->getTile(16 * cx + 8, 64, 16 * cz + 8);
            world.settleLight();
        }
    }
    EXPECT_EQ(LightUpdate::settledColumnsThatChanged, 0);
    EXPECT_GT(LightUpdate::settledColumnsChecked, 100000);
    // Every chunk of a new world is a plain one: every column, on either
    // side of every chunk border, is swept straight from the arrays.
    EXPECT_EQ(LightUpdate::columnsSweptGenerally, 0);
}

// A chunk taking a place that stood empty: the facing edge columns beside
// it were never swept while the place was empty, so their marks come from
// their own tiles. Sky marks hold whatever joins; a dark block mark holds
// unless the joining chunk's facing column holds block light.
TEST_F(SettledLightTest, AChunkJoiningAnEmptyPlaceClearsOnlyTheMarksItsLightUnsettles) {
    struct Row {
        std::string name;
        std::vector<int> litRows; // rows z of the joining chunk's west column holding block light
    };
    const Row rows[] = {
        {"a dark chunk", {}},
        {"block light in two of its facing columns", {5, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto level = settledLevel();
        level->setUpdateLights(false);
        // The edge's dark columns marked as the generator's own chunks mark them.
        LevelChunk* edge = level->getChunk(3, 1);
        edge->findDarkColumns();
        edge->markSettledByOwnTiles();
        // (Rows 16 and 31 border the chunks north and south, whose columns
        // the own-tile marks do not count as dark.)
        for (int z = 17; z < 31; z++) {
            ASSERT_TRUE(marked(*level, 63, z, true) && marked(*level, 63, z, false)) << "before, row " << z;
        }
        LevelChunk joining(level.get(), 4, 1);
        for (int lz : row.litRows) joining.blockLight.set(0, 30, lz, 7);
        joining.joinedEmptyPlace();
        for (int z = 17; z < 31; z++) {
            const bool lit = std::find(row.litRows.begin(), row.litRows.end(), z - 16) != row.litRows.end();
            EXPECT_TRUE(marked(*level, 63, z, true)) << "sky, row " << z;
            EXPECT_EQ(marked(*level, 63, z, false), !lit) << "block, row " << z;
        }
        // The joining chunk's own columns are left to the sweeps.
        EXPECT_FALSE(joining.isLightSettled(0, 5, true) || joining.isLightSettled(0, 5, false));
    }
    // Joined through the level, a generated dark chunk keeps every mark.
    auto level = settledLevel();
    LevelChunk* edge = level->getChunk(3, 1);
    edge->findDarkColumns();
    edge->markSettledByOwnTiles();
    level->getChunk(4, 1);
    for (int z = 17; z < 31; z++) {
        EXPECT_TRUE(marked(*level, 63, z, true) && marked(*level, 63, z, false)) << "row " << z;
    }
}
