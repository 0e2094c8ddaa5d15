#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/level/LightLayer.h"
#include "world/level/LightUpdate.h"

using namespace testworld;

namespace {

class LightEngineTest : public WorldTest {
protected:
    // A level with the chunks 0..3 x 0..3 loaded and nothing queued.
    std::unique_ptr<Level> loadedLevel() {
        auto level = makeLevel();
        level->setUpdateLights(false);
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz);
        }
        level->setUpdateLights(true);
        EXPECT_EQ(level->getLightsToUpdate(), 0);
        return level;
    }

    // Drains the queue; fails the test instead of looping forever.
    static void settle(Level& level) {
        for (int i = 0; i < 10000 && level.updateLights(); i++) {
        }
        ASSERT_EQ(level.getLightsToUpdate(), 0) << "light did not settle";
    }
};

} // namespace

TEST_F(LightEngineTest, TorchInAClosedBoxFallsOnePerTileManhattan) {
    auto level = loadedLevel();
    // A hollow stone cube, walls at 18 and 30 on every axis (so also at
    // y 18 and 30), inside one chunk column.
    for (int x = 18; x <= 30; x++) {
        for (int y = 18; y <= 30; y++) {
            for (int z = 18; z <= 30; z++) {
                const bool wall = x == 18 || x == 30 || y == 18 || y == 30 || z == 18 || z == 30;
                if (wall) level->setTile(x, y, z, STONE, 0);
            }
        }
    }
    settle(*level);
    level->setTile(24, 24, 24, TORCH, 3);
    settle(*level);

    for (int x = 19; x <= 29; x++) {
        for (int y = 19; y <= 29; y++) {
            for (int z = 19; z <= 29; z++) {
                const int d = std::abs(x - 24) + std::abs(y - 24) + std::abs(z - 24);
                ASSERT_EQ(level->getBrightness(LightLayer::Block, x, y, z), std::max(0, 14 - d))
                    << pos(x, y, z);
                ASSERT_EQ(level->getBrightness(LightLayer::Sky, x, y, z), 0) << pos(x, y, z);
            }
        }
    }
    // Nothing leaks through the walls.
    const int outside[][3] = {{17, 24, 24}, {31, 24, 24}, {24, 17, 24}, {24, 31, 24}};
    for (const auto& p : outside) {
        EXPECT_EQ(level->getBrightness(LightLayer::Block, p[0], p[1], p[2]), 0)
            << pos(p[0], p[1], p[2]);
    }

    // Taking the torch away darkens the box again.
    level->setTile(24, 24, 24, 0, 3);
    settle(*level);
    for (int x = 19; x <= 29; x += 2) {
        EXPECT_EQ(level->getBrightness(LightLayer::Block, x, 24, 24), 0) << x;
    }
}

// The columns of plain chunks are swept straight from the arrays wherever
// they lie, also on both sides of a chunk border, where the columns 15 and
// 16 have the same chunks about them but not the same chunk.
TEST_F(LightEngineTest, ColumnsOfPlainChunksAreSweptStraightFromTheirArrays) {
    struct Row {
        const char* name;
        int x0, z0, x1, z1;
    };
    const Row rows[] = {
        {"inside one chunk", 20, 20, 24, 24},
        {"across a border along x", 13, 20, 18, 21},
        {"across a border along z", 20, 13, 21, 18},
        {"across a corner", 14, 30, 17, 33},
        {"at the world's edge", 0, 0, 2, 40},
    };
    auto level = loadedLevel();
    for (const Row& r : rows) {
        for (const LightLayer* layer : {&LightLayer::Sky, &LightLayer::Block}) {
            LightUpdate::columnsSweptGenerally = 0;
            LightUpdate box(*layer, r.x0, 0, r.z0, r.x1, Level::MAX_Y, r.z1);
            box.update(level.get());
            EXPECT_EQ(LightUpdate::columnsSweptGenerally, 0) << r.name;
        }
    }
}

TEST_F(LightEngineTest, SkyLightUnderAnOverhangFallsOnePerTileSideways) {
    auto level = loadedLevel();
    // A roof over the whole chunk (1, 1) at y 60; the ground is open air.
    for (int x = 16; x < 32; x++) {
        for (int z = 16; z < 32; z++) level->setTile(x, 60, z, STONE, 3);
    }
    settle(*level);

    struct Row {
        int x, y, z;
        int expected;
    } rows[] = {
        {16, 59, 24, 14}, {17, 59, 24, 13}, {18, 40, 24, 12}, {20, 40, 24, 10},
        {22, 40, 24, 8},  {23, 40, 23, 7},  {31, 59, 24, 14}, {24, 50, 16, 14},
        {15, 40, 24, 15}, {24, 61, 24, 15}, {24, 127, 24, 15},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->getBrightness(LightLayer::Sky, r.x, r.y, r.z), r.expected)
            << pos(r.x, r.y, r.z);
    }
    // At and above the height map the sky layer is full everywhere (the
    // chunk never writes the bottom cell of its initial sky column).
    for (int x = 0; x < 64; x += 7) {
        for (int z = 0; z < 64; z += 5) {
            for (int y = std::max(1, level->getHeightmap(x, z)); y < 128; y += 9) {
                ASSERT_EQ(level->getBrightness(LightLayer::Sky, x, y, z), 15)
                    << pos(x, y, z) << " height " << level->getHeightmap(x, z);
            }
        }
    }
}

TEST_F(LightEngineTest, ReadsOutsideTheWorldAndOfUnloadedChunks) {
    auto level = makeLevel();
    level->getChunk(0, 0);
    level->skyDarken = 3;
    struct Row {
        const char* name;
        const LightLayer* layer;
        int x, y, z;
        int expected;
    } rows[] = {
        {"sky above the world", &LightLayer::Sky, 5, 200, 5, 15},
        {"block above the world", &LightLayer::Block, 5, 200, 5, 0},
        {"sky below the world", &LightLayer::Sky, 5, -1, 5, 15},
        {"sky west of the world", &LightLayer::Sky, -1, 64, 5, 15},
        {"block west of the world", &LightLayer::Block, -1, 64, 5, 0},
        {"sky east of the world", &LightLayer::Sky, 256, 64, 5, 15},
        {"sky of an unloaded chunk", &LightLayer::Sky, 100, 64, 100, 0},
        {"block of an unloaded chunk", &LightLayer::Block, 100, 64, 100, 0},
        {"sky of a loaded open column", &LightLayer::Sky, 5, 64, 5, 15},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(level->getBrightness(*r.layer, r.x, r.y, r.z), r.expected) << r.name;
    }
    EXPECT_EQ(level->getRawBrightness(5, 128, 5), 12);
    level->skyDarken = 8;
    EXPECT_EQ(level->getRawBrightness(5, 128, 5), 7);
    EXPECT_EQ(level->getRawBrightness(5, -1, 5), 0);
}

TEST_F(LightEngineTest, LowHalfTilesTakeTheBrightestNeighbour) {
    auto level = loadedLevel();
    level->setUpdateLights(false);
    level->setTileNoUpdate(20, 64, 20, FARMLAND);
    level->setTileNoUpdate(40, 64, 40, SLAB);
    level->setUpdateLights(true);
    level->skyDarken = 0;
    // Each tile's own cell is dark, one side neighbour is bright.
    for (const auto& p : {std::make_pair(20, 20), std::make_pair(40, 40)}) {
        level->setBrightness(LightLayer::Sky, p.first, 64, p.second, 0);
        level->setBrightness(LightLayer::Sky, p.first, 65, p.second, 3);
        level->setBrightness(LightLayer::Sky, p.first + 1, 64, p.second, 0);
        level->setBrightness(LightLayer::Sky, p.first - 1, 64, p.second, 0);
        level->setBrightness(LightLayer::Sky, p.first, 64, p.second + 1, 0);
        level->setBrightness(LightLayer::Sky, p.first, 64, p.second - 1, 9);
        EXPECT_EQ(level->getRawBrightness(p.first, 64, p.second), 9) << p.first;
        EXPECT_EQ(level->getRawBrightness(p.first, 64, p.second, false), 0) << p.first;
    }
}

TEST_F(LightEngineTest, BrightnessFollowsTheRamp) {
    auto level = loadedLevel();
    const float ramp[16] = {0.15f,       0.16557378f, 0.18275862f, 0.20181818f,
                            0.22307692f, 0.24693878f, 0.27391306f, 0.30465117f,
                            0.34f,       0.38108107f, 0.42941177f, 0.48709676f,
                            0.55714285f, 0.644f,      0.75454545f, 0.9f};
    level->skyDarken = 0;
    for (int v = 0; v < 16; v++) {
        level->setBrightness(LightLayer::Sky, 20, 10, 20, v);
        EXPECT_FLOAT_EQ(level->getBrightness(20, 10, 20), ramp[v]) << v;
    }
}

TEST_F(LightEngineTest, SetBrightnessTellsListenersEvenWithoutChange) {
    auto level = loadedLevel();
    RecordingListener listener(&log);
    level->addListener(&listener);
    log.clear();
    level->setBrightness(LightLayer::Block, 20, 10, 20, 0);
    level->setBrightness(LightLayer::Block, 20, 200, 20, 5);  // outside: nothing
    level->setBrightness(LightLayer::Block, 200, 10, 200, 5); // unloaded: nothing
    EXPECT_EQ(log, Log({"listener tileChanged 20,10,20"}));
}

TEST_F(LightEngineTest, QueuedBoxesMergeWithTheOldestFive) {
    auto level = loadedLevel();
    struct Row {
        const char* name;
        int x0, y0, z0, x1, y1, z1;
        size_t boxesAfter;
    } rows[] = {
        {"first tile", 5, 64, 5, 5, 64, 5, 1},
        {"adjacent tile joins", 6, 64, 5, 6, 64, 5, 1},
        {"tile inside joins", 5, 64, 5, 5, 64, 5, 1},
        {"tile two tiles away starts a box", 8, 64, 5, 8, 64, 5, 2},
        {"far tile starts a box", 40, 64, 40, 40, 64, 40, 3},
    };
    for (const Row& r : rows) {
        level->updateLight(LightLayer::Sky, r.x0, r.y0, r.z0, r.x1, r.y1, r.z1);
        EXPECT_EQ(level->getLightUpdates().size(), r.boxesAfter) << r.name;
    }
    const LightUpdate& first = level->getLightUpdates()[0];
    EXPECT_EQ(first.x0, 5);
    EXPECT_EQ(first.x1, 6);
    EXPECT_EQ(first.z0, 5);
    EXPECT_EQ(first.z1, 5);

    // Another layer never joins, nor does a box without join.
    level->updateLight(LightLayer::Block, 5, 64, 5, 5, 64, 5);
    level->updateLight(LightLayer::Sky, 5, 64, 5, 5, 64, 5, false);
    EXPECT_EQ(level->getLightUpdates().size(), 5u);

    // A box beyond the five oldest is not looked at.
    settle(*level);
    for (int i = 0; i < 5; i++) level->updateLight(LightLayer::Sky, 40, 64, i * 4, 40, 64, i * 4);
    level->updateLight(LightLayer::Sky, 50, 64, 50, 50, 64, 50);
    level->updateLight(LightLayer::Sky, 51, 64, 50, 51, 64, 50);
    EXPECT_EQ(level->getLightUpdates().size(), 7u);
}

TEST_F(LightEngineTest, ExpandToContainGrowsByAtMostTwo) {
    struct Row {
        const char* name;
        int box[6];
        int add[6];
        bool joined;
        int after[6];
    } rows[] = {
        {"inside", {0, 0, 0, 4, 4, 4}, {1, 1, 1, 2, 2, 2}, true, {0, 0, 0, 4, 4, 4}},
        {"flat boxes grow freely", {0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, true, {0, 0, 0, 1, 0, 0}},
        {"grows by two", {10, 10, 10, 12, 11, 11}, {13, 10, 10, 13, 11, 11}, true,
         {10, 10, 10, 13, 11, 11}},
        {"grows by three", {10, 10, 10, 12, 13, 11}, {13, 10, 10, 13, 13, 11}, false,
         {10, 10, 10, 12, 13, 11}},
        {"a face two tiles out", {0, 0, 0, 0, 0, 0}, {2, 0, 0, 2, 0, 0}, false, {0, 0, 0, 0, 0, 0}},
        {"a face two tiles below", {0, 5, 0, 0, 5, 0}, {0, 3, 0, 0, 3, 0}, false, {0, 5, 0, 0, 5, 0}},
    };
    for (const Row& r : rows) {
        LightUpdate u(LightLayer::Sky, r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5]);
        EXPECT_EQ(u.expandToContain(r.add[0], r.add[1], r.add[2], r.add[3], r.add[4], r.add[5]),
                  r.joined)
            << r.name;
        const int got[6] = {u.x0, u.y0, u.z0, u.x1, u.y1, u.z1};
        for (int i = 0; i < 6; i++) EXPECT_EQ(got[i], r.after[i]) << r.name << " corner " << i;
    }
}

TEST_F(LightEngineTest, QueueingNeedsTheSwitchAndALoadedCentre) {
    auto level = loadedLevel();
    level->setUpdateLights(false);
    level->updateLight(LightLayer::Sky, 5, 64, 5, 5, 64, 5);
    EXPECT_EQ(level->getLightsToUpdate(), 0) << "switched off";
    level->setUpdateLights(true);
    level->updateLight(LightLayer::Sky, 100, 64, 100, 100, 64, 100);
    EXPECT_EQ(level->getLightsToUpdate(), 0) << "centre chunk not loaded";
    level->updateLight(LightLayer::Sky, -40, 64, 5, -40, 64, 5);
    EXPECT_EQ(level->getLightsToUpdate(), 0) << "centre outside the world";
    // The centre decides, not the corners: (-10 + 20) / 2 = 5.
    level->updateLight(LightLayer::Sky, -10, 64, 5, 20, 64, 5);
    EXPECT_EQ(level->getLightsToUpdate(), 1) << "centre loaded";
}

TEST_F(LightEngineTest, UpdateLightsRunsAtMost499NewestFirst) {
    auto level = loadedLevel();
    // 1,000 open-sky tiles far apart: their runs change nothing.
    for (int i = 0; i < 1000; i++) {
        const int x = (i % 25) * 2, z = (i / 25) % 25 * 2, y = 100 + i / 625 * 2;
        level->updateLight(LightLayer::Sky, x, y, z, x, y, z, false);
    }
    ASSERT_EQ(level->getLightsToUpdate(), 1000);
    const LightUpdate last501 = level->getLightUpdates()[500];
    EXPECT_TRUE(level->updateLights());
    ASSERT_EQ(level->getLightsToUpdate(), 501);
    EXPECT_EQ(level->getLightUpdates().back().x0, last501.x0);
    EXPECT_EQ(level->getLightUpdates().back().z0, last501.z0);
    EXPECT_TRUE(level->updateLights());
    EXPECT_EQ(level->getLightsToUpdate(), 2);
    EXPECT_FALSE(level->updateLights());
    EXPECT_EQ(level->getLightsToUpdate(), 0);
}

TEST_F(LightEngineTest, DroppedBoxesAreRelitInsteadOfLeftWrong) {
    auto level = loadedLevel();
    // Wrong light in chunk (1, 1) that a too-large box was meant to mend.
    level->setBrightness(LightLayer::Sky, 20, 100, 20, 2);
    level->setBrightness(LightLayer::Block, 20, 100, 20, 9);
    level->updateLight(LightLayer::Sky, 16, 0, 16, 48, 32, 48, false);
    ASSERT_EQ(level->getLightsToUpdate(), 1);
    EXPECT_EQ(level->getLightUpdates().back().tileCount(), 33LL * 33 * 33);
    level->updateLights();
    EXPECT_GT(level->getChunksToRelight(), 0);
    settle(*level);
    EXPECT_EQ(level->getChunksToRelight(), 0);
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 20, 100, 20), 15);
    EXPECT_EQ(level->getBrightness(LightLayer::Block, 20, 100, 20), 0);

    // Nesting cut off: the box is not queued, its chunk is relit later.
    level->setBrightness(LightLayer::Sky, 40, 100, 40, 1);
    Level::lightQueueDepth = Level::MAX_LIGHT_NESTING - 1;
    level->updateLight(LightLayer::Sky, 40, 100, 40, 40, 100, 40);
    EXPECT_EQ(Level::lightQueueDepth, Level::MAX_LIGHT_NESTING - 1);
    Level::lightQueueDepth = 0;
    EXPECT_EQ(level->getLightsToUpdate(), 0);
    EXPECT_EQ(level->getChunksToRelight(), 1);
    settle(*level);
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 40, 100, 40), 15);
}

TEST_F(LightEngineTest, AnOverflowingQueueIsClearedAndItsChunksRelit) {
    auto level = loadedLevel();
    level->setBrightness(LightLayer::Sky, 5, 100, 5, 3); // wrong, left by the dropped boxes
    for (size_t i = 0; i <= Level::MAX_LIGHT_QUEUE; i++) {
        level->updateLight(LightLayer::Sky, 5, 100, 5, 5, 100, 5, false);
    }
    EXPECT_EQ(level->getLightsToUpdate(), 0) << "the queue was emptied";
    EXPECT_EQ(level->getChunksToRelight(), 1);
    settle(*level);
    EXPECT_EQ(level->getBrightness(LightLayer::Sky, 5, 100, 5), 15);
}

TEST_F(LightEngineTest, AChunkRelightMendsWrongLightWhereverItLiesInAColumn) {
    // (name, layer, height of the wrong value, the wrong value): the ends of
    // a column, both sides of a sixteen-height boundary and its middle, in
    // open air where the sky gives 15 and nothing gives block light.
    struct Row {
        const char* name;
        const LightLayer* layer;
        int y;
        int wrong;
    };
    const Row rows[] = {
        {"sky, bottom", &LightLayer::Sky, 0, 3},    {"sky, top", &LightLayer::Sky, 127, 0},
        {"sky, below 16", &LightLayer::Sky, 15, 14}, {"sky, at 16", &LightLayer::Sky, 16, 1},
        {"sky, middle", &LightLayer::Sky, 64, 9},    {"block, bottom", &LightLayer::Block, 0, 5},
        {"block, top", &LightLayer::Block, 127, 15}, {"block, middle", &LightLayer::Block, 70, 1},
    };
    for (const Row& row : rows) {
        auto level = loadedLevel();
        const int right = row.layer == &LightLayer::Sky ? 15 : 0;
        level->setBrightness(*row.layer, 21, row.y, 26, row.wrong);
        level->lightBoxDropped(LightUpdate(*row.layer, 16, 0, 16, 31, 127, 31), nullptr);
        settle(*level);
        for (int y = 0; y <= Level::MAX_Y; y++) {
            ASSERT_EQ(level->getBrightness(*row.layer, 21, y, 26), right) << row.name << " y " << y;
        }
        EXPECT_EQ(level->getBrightness(*row.layer, 20, row.y, 26), right) << row.name;
    }
}

// A column's sky light is mended below its height and above it in one
// sweep: the sweep that starts at the first wrong value below the ground
// still finds one in the open air, at either half of a byte, at the height
// itself or at the very top.
TEST_F(LightEngineTest, ASweepFromBelowTheGroundMendsTheOpenAirAboveIt) {
    constexpr int GROUND = 40; // stone at 0..39 under the column, height 40
    const int tops[] = {GROUND, GROUND + 1, GROUND + 2, 126, 127, -1};
    for (int top : tops) {
        auto level = loadedLevel();
        for (int y = 0; y < GROUND; y++) level->setTile(21, y, 26, STONE, 0);
        settle(*level);
        ASSERT_EQ(level->getHeightmap(21, 26), GROUND);
        level->setBrightness(LightLayer::Sky, 21, GROUND - 3, 26, 5);
        if (top >= 0) level->setBrightness(LightLayer::Sky, 21, top, 26, 2);
        level->lightBoxDropped(LightUpdate(LightLayer::Sky, 16, 0, 16, 31, 127, 31), nullptr);
        settle(*level);
        for (int y = 0; y <= Level::MAX_Y; y++) {
            ASSERT_EQ(level->getBrightness(LightLayer::Sky, 21, y, 26), y < GROUND ? 0 : 15)
                << "wrong at " << top << ", y " << y;
        }
    }
}

TEST_F(LightEngineTest, AChunkRelightSpreadsATorchPlacedWithoutLight) {
    // The torch is written straight into the chunk, so only the relight can
    // find it: its sweep changes nothing until the torch's height, then
    // carries on from there and spreads the light into the neighbours.
    auto level = loadedLevel();
    level->getChunk(1, 1)->setTileRaw(5, 40, 10, TORCH);
    level->lightBoxDropped(LightUpdate(LightLayer::Block, 16, 0, 16, 31, 127, 31), nullptr);
    settle(*level);
    const int probes[][3] = {{21, 40, 26}, {21, 43, 26}, {21, 37, 26}, {24, 40, 26},
                             {21, 40, 20}, {14, 40, 26}, {21, 52, 26}, {21, 60, 26}};
    for (const auto& p : probes) {
        const int d = std::abs(p[0] - 21) + std::abs(p[1] - 40) + std::abs(p[2] - 26);
        EXPECT_EQ(level->getBrightness(LightLayer::Block, p[0], p[1], p[2]), std::max(0, 14 - d))
            << p[0] << "," << p[1] << "," << p[2];
    }
}

// A chunk asks for sky light where its heights differ from its neighbours'.
// While it is being made it is not in the level yet, which answers height 0
// for its columns and lights nothing there: only the columns of the chunks
// beside it that are in are asked for. Once in, its own columns are too.
TEST_F(LightEngineTest, AChunkAsksForLightAtTheNeighbouringColumnsTheLevelHolds) {
    gen.groundHeight = 10;
    auto level = loadedLevel();
    const auto covered = [&](int x, int y0, int y1, int z) {
        for (const LightUpdate& box : level->getLightUpdates()) {
            if (box.layer == &LightLayer::Sky && box.x0 <= x && x <= box.x1 && box.z0 <= z &&
                z <= box.z1 && box.y0 <= y0 && y1 <= box.y1) {
                return true;
            }
        }
        return false;
    };
    const auto outside = [&](int x0, int x1, int z0, int z1) {
        int n = 0;
        for (const LightUpdate& box : level->getLightUpdates()) {
            if (box.x1 < x0 || box.x0 > x1 || box.z1 < z0 || box.z0 > z1) n++;
        }
        return n;
    };

    // Chunk (4, 1), ground up to 20, made beside the loaded chunk (3, 1).
    std::vector<uint8_t> blocks(LevelChunk::CELLS, 0);
    for (int lx = 0; lx < 16; lx++) {
        for (int lz = 0; lz < 16; lz++) {
            for (int y = 0; y < 20; y++) blocks[LevelChunk::cellIndex(lx, y, lz)] = STONE;
        }
    }
    LevelChunk made(level.get(), blocks.data(), 4, 1);
    made.recalcHeightsAndSky();
    made.lightAllGaps();
    ASSERT_GT(level->getLightsToUpdate(), 0);
    for (int z = 16; z < 32; z++) {
        EXPECT_TRUE(covered(63, 10, 20, z)) << "the column beside it at z " << z;
    }
    EXPECT_EQ(outside(63, 63, 16, 31), 0) << "nothing inside the chunk being made or past it";
    settle(*level);

    // A column of a chunk in the level raised to 16: its four neighbours,
    // all in the same chunk, are asked for.
    level->setUpdateLights(false);
    for (int y = 10; y < 15; y++) level->setTile(24, y, 24, STONE, 0);
    level->setUpdateLights(true);
    level->setTileAndData(24, 15, 24, STONE, 0, 0);
    for (auto [x, z] : {std::pair{23, 24}, {25, 24}, {24, 23}, {24, 25}}) {
        EXPECT_TRUE(covered(x, 10, 16, z)) << pos(x, 10, z);
    }
}

// A box of one tile inside a plain chunk is answered without the sweep's
// set-up when the tile keeps its light; wherever it may change, the sweep
// runs. Both levels get the same scene, the same wrong light written into
// their arrays and the same boxes, one tile each (inside chunks, on their
// edges, at the bottom and the top); the second sweeps every box. Every
// light value of the two must agree afterwards, and the boxes must have
// mended light in some places and kept it in others.
TEST_F(LightEngineTest, OneTileBoxesLeaveWhatTheirSweepsLeave) {
    Tile::tiles[WATER]->setLightBlock(3); // a tile that takes more than one away
    struct Wrong {
        int x, y, z;
        bool sky;
    };
    std::vector<Wrong> wrong;
    const auto build = [this, &wrong] {
        auto level = loadedLevel();
        for (int x = 10; x < 40; x++) {
            for (int z = 12; z < 30; z++) level->setTile(x, 70, z, (x + z) % 5 == 0 ? GLASS : STONE, 0);
        }
        for (int z = 5; z < 40; z++) level->setTile(20, 66, z, LEAVES, 0);
        for (int x = 22; x < 30; x++) level->setTile(x, 67, 25, WATER, 0);
        level->setTile(15, 68, 20, TORCH, 0);
        level->setTile(33, 20, 33, TORCH, 0);
        settle(*level);
        // Wrong light written past the engine, and no column left settled.
        uint32_t seed = 12345;
        const auto next = [&seed](int n) {
            seed = seed * 1664525u + 1013904223u;
            return (int)((seed >> 8) % (uint32_t)n);
        };
        for (int i = 0; i < 300; i++) {
            const int x = 8 + next(40), y = 50 + next(40), z = 8 + next(40);
            const bool sky = next(2) == 0;
            LevelChunk* c = level->getChunk(x >> 4, z >> 4);
            const int v = next(16);
            if (sky) {
                c->skyLight.set(x & 15, y, z & 15, v);
            } else {
                c->blockLight.set(x & 15, y, z & 15, v);
            }
            wrong.push_back({x, y, z, sky});
        }
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz)->ownLightChanged();
        }
        return level;
    };
    auto quick = build();
    wrong.clear();
    auto swept = build();
    uint32_t seed = 777;
    const auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return (int)((seed >> 8) % (uint32_t)n);
    };
    int changed = 0, kept = 0;
    const int corners[][3] = {{17, 0, 20}, {17, 127, 20}, {16, 65, 20}, {31, 69, 31}, {0, 64, 0}, {63, 64, 63}};
    for (int i = 0; i < 3000; i++) {
        int x = 8 + next(40), y = 50 + next(40), z = 8 + next(40);
        bool sky = next(2) == 0;
        if (i < 6) {
            x = corners[i][0];
            y = corners[i][1];
            z = corners[i][2];
        } else if (i % 2 == 0 && (size_t)i / 2 < wrong.size()) {
            // Every light value written wrong gets a box of its own.
            const Wrong& w = wrong[(size_t)i / 2];
            x = w.x;
            y = w.y;
            z = w.z;
            sky = w.sky;
        }
        const LightLayer& layer = sky ? LightLayer::Sky : LightLayer::Block;
        const int before = quick->getBrightness(layer, x, y, z);
        quick->updateLight(layer, x, y, z, x, y, z);
        settle(*quick);
        swept->updateLight(layer, x, y, z, x, y, z);
        LightUpdate::checkSettledColumns = true;
        settle(*swept);
        LightUpdate::checkSettledColumns = false;
        ASSERT_EQ(quick->getBrightness(layer, x, y, z), swept->getBrightness(layer, x, y, z))
            << "box " << i << " at " << pos(x, y, z) << (sky ? " sky" : " block");
        (quick->getBrightness(layer, x, y, z) == before ? kept : changed)++;
    }
    EXPECT_GT(changed, 50);
    EXPECT_GT(kept, 1000);
    for (int x = 0; x < 64; x++) {
        for (int z = 0; z < 64; z++) {
            for (int y = 0; y < 128; y++) {
                for (const LightLayer* layer : {&LightLayer::Sky, &LightLayer::Block}) {
                    ASSERT_EQ(quick->getBrightness(*layer, x, y, z), swept->getBrightness(*layer, x, y, z))
                        << pos(x, y, z) << (layer == &LightLayer::Sky ? " sky" : " block");
                }
            }
        }
    }
}

// The rule for one tile, case by case: the tile's light is written wrong
// (or right) straight into the arrays with its six neighbours around it,
// and one box of that tile alone must leave what the rule gives.
TEST_F(LightEngineTest, AOneTileBoxGivesItsTileWhatTheRuleGives) {
    Tile::tiles[WATER]->setLightBlock(3);
    struct Neighbour {
        int dx, dy, dz, light;
    };
    struct Row {
        const char* name;
        bool sky;
        int x, y, z, tile, own;
        std::vector<Neighbour> around;
        int expected;
    };
    const Row rows[] = {
        {"lit from the west", false, 20, 60, 20, 0, 0, {{-1, 0, 0, 12}}, 11},
        {"lit from the east", false, 20, 60, 20, 0, 0, {{1, 0, 0, 12}}, 11},
        {"lit from the north", false, 20, 60, 20, 0, 0, {{0, 0, -1, 12}}, 11},
        {"lit from the south", false, 20, 60, 20, 0, 0, {{0, 0, 1, 12}}, 11},
        {"lit from below", false, 20, 60, 20, 0, 0, {{0, -1, 0, 12}}, 11},
        {"lit from above", false, 20, 60, 20, 0, 0, {{0, 1, 0, 12}}, 11},
        {"the brightest of several", false, 20, 60, 20, 0, 0, {{1, 0, 0, 5}, {0, 0, 1, 9}, {0, 1, 0, 7}}, 8},
        {"through water, three taken away", false, 20, 60, 20, WATER, 0, {{0, 0, 1, 12}}, 9},
        {"in water, as bright as through air", false, 20, 60, 20, WATER, 11, {{0, 0, 1, 12}}, 9},
        {"right already", false, 20, 60, 20, 0, 11, {{0, 0, 1, 12}}, 11},
        {"too bright for its neighbours", false, 20, 60, 20, 0, 9, {{0, 0, 1, 6}}, 5},
        {"stone holds none", false, 20, 60, 20, STONE, 5, {{0, 0, 1, 12}}, 0},
        {"a torch gives its own", false, 20, 60, 20, TORCH, 0, {}, 14},
        {"the bottom tile, nothing below", false, 20, 0, 20, 0, 4, {}, 0},
        {"the top tile, nothing above", false, 20, 127, 20, 0, 0, {{0, 0, 1, 3}}, 2},
        {"on a chunk's edge", false, 16, 60, 20, 0, 0, {{-1, 0, 0, 12}}, 11},
        {"sky above the height", true, 20, 60, 20, 0, 3, {}, 15},
        {"sky under a roof", true, 20, 20, 20, 0, 15, {{0, 0, 1, 10}}, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gen.groundHeight = 10;
        auto level = loadedLevel();
        const LightLayer& layer = row.sky ? LightLayer::Sky : LightLayer::Block;
        if (row.sky && row.y < 40) {
            // A roof over the column, so that the tile lies below its height.
            for (int x = 14; x < 27; x++) {
                for (int z = 14; z < 27; z++) level->setTile(x, 40, z, STONE, 0);
            }
            settle(*level);
        }
        LevelChunk* home = level->getChunk(row.x >> 4, row.z >> 4);
        home->setTileRaw(row.x & 15, row.y, row.z & 15, row.tile);
        const auto write = [&](int x, int y, int z, int v) {
            LevelChunk* c = level->getChunk(x >> 4, z >> 4);
            if (row.sky) {
                c->skyLight.set(x & 15, y, z & 15, v);
            } else {
                c->blockLight.set(x & 15, y, z & 15, v);
            }
        };
        for (int i = 0; i < 6; i++) {
            const int d[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
            const int y = row.y + d[i][1];
            if (y >= 0 && y <= Level::MAX_Y) write(row.x + d[i][0], y, row.z + d[i][2], 0);
        }
        for (const Neighbour& n : row.around) write(row.x + n.dx, row.y + n.dy, row.z + n.dz, n.light);
        write(row.x, row.y, row.z, row.own);
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz)->ownLightChanged();
        }
        LightUpdate box(layer, row.x, row.y, row.z, row.x, row.y, row.z);
        box.update(level.get());
        EXPECT_EQ(level->getBrightness(layer, row.x, row.y, row.z), row.expected);
    }
}

// A chunk holds no block light bytes until light reaches it: placing a torch
// in a world without any gives each chunk its bytes at its first light, in
// the middle of a sweep too, and the light is what the rule gives.
TEST_F(LightEngineTest, ChunksTakeBlockLightBytesAtTheirFirstLightAndTheLightIsTheSame) {
    struct Row {
        const char* name;
        int x, y, z;
    };
    const Row rows[] = {
        {"inside a chunk", 24, 90, 24},
        {"on a chunk's west edge", 16, 90, 24},
        {"on a chunk's east edge", 31, 90, 21},
        {"at a chunk's corner", 32, 90, 47},
        {"beside the ground", 40, 3, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto level = loadedLevel();
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) {
                ASSERT_FALSE(level->getChunk(cx, cz)->blockLight.holdsBytes()) << cx << "," << cz;
            }
        }
        // The same world with every chunk's bytes taken beforehand: the same
        // light for the same work (boxes queued).
        auto held = loadedLevel();
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) held->getChunk(cx, cz)->blockLight.writableBytes();
        }
        const auto placeAndCount = [&](Level& l) {
            l.setTile(row.x, row.y, row.z, TORCH, 3);
            size_t queued = 0;
            for (int i = 0; i < 10000 && l.getLightsToUpdate() > 0; i++) {
                queued += (size_t)l.getLightsToUpdate();
                l.updateLights();
            }
            EXPECT_EQ(l.getLightsToUpdate(), 0) << "light did not settle";
            return queued;
        };
        EXPECT_EQ(placeAndCount(*level), placeAndCount(*held));
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) {
                EXPECT_EQ(std::memcmp(level->getChunk(cx, cz)->blockLight.bytes(),
                                      held->getChunk(cx, cz)->blockLight.bytes(), LevelChunk::CELLS / 2),
                          0)
                    << cx << "," << cz;
            }
        }
        bool lit[4][4] = {};
        for (int x = 0; x < 64; x++) {
            for (int z = 0; z < 64; z++) {
                for (int y = std::max(0, row.y - 15); y <= std::min(Level::MAX_Y, row.y + 15); y++) {
                    const int d = std::abs(x - row.x) + std::abs(y - row.y) + std::abs(z - row.z);
                    const int open = level->getTile(x, y, z) == 0 || (x == row.x && y == row.y && z == row.z);
                    if (!open) continue;
                    // In open air the light falls by one a tile from the torch.
                    if (row.y > 20) {
                        ASSERT_EQ(level->getBrightness(LightLayer::Block, x, y, z), std::max(0, 14 - d))
                            << pos(x, y, z);
                    }
                    if (level->getBrightness(LightLayer::Block, x, y, z) > 0) lit[x >> 4][z >> 4] = true;
                }
            }
        }
        for (int cx = 0; cx < 4; cx++) {
            for (int cz = 0; cz < 4; cz++) {
                EXPECT_EQ(level->getChunk(cx, cz)->blockLight.holdsBytes(), lit[cx][cz]) << cx << "," << cz;
            }
        }
    }
}
