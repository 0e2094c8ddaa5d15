#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/chunk/ChunkCache.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/levelgen/RandomLevelSource.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/OwnedGenerator.h"
#include "world/support/WorldFingerprint.h"

namespace {

using testworld::GeneratedLevel;
using testworld::GeneratorTables;
using testworld::OwnedGenerator;
using testworld::WorldFingerprint;

std::vector<ChunkPos> everyChunk() {
    std::vector<ChunkPos> all;
    for (int i = 0; i < 256; i++) all.emplace_back(i >> 4, i & 15);
    return all;
}

class TerrainAheadTest : public ::testing::Test {
protected:
    static RandomLevelSource& generatorOf(GeneratedLevel& world) {
        return *static_cast<RandomLevelSource*>(static_cast<ChunkCache*>(world.level->getChunkSource())->source.get());
    }
    GeneratorTables tables;
};

// Raw terrain shaped on pool workers is the terrain the generator makes on
// request, for any number of workers, including more workers than chunks.
TEST_F(TerrainAheadTest, ShapedChunksMatchChunksMadeOnRequest) {
    struct Row {
        const char* name;
        unsigned threads;
        int first, count; // chunk indices asked to be shaped ahead
        size_t waiting;   // how many are then shaped and waiting
    };
    const Row rows[] = {
        {"two workers, a row of chunks", 2, 16, 16, 16},
        {"more workers than chunks", 64, 100, 3, 3},
        {"one thread leaves every chunk to its request", 1, 16, 16, 0},
        {"fifteen workers, a stretch over several rows", 15, 37, 40, 40},
    };
    GeneratedLevel host(2024);
    OwnedGenerator onRequest(host.level.get(), 2024);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OwnedGenerator ahead(host.level.get(), 2024);
        std::vector<ChunkPos> chunks;
        for (int i = row.first; i < row.first + row.count; i++) chunks.emplace_back(i >> 4, i & 15);
        ahead.gen.shapeAhead(chunks, row.threads);
        EXPECT_EQ(row.waiting, ahead.gen.shapedWaiting());
        for (const ChunkPos& p : chunks) {
            LevelChunk* a = ahead.gen.getChunk(p.x, p.z);
            LevelChunk* b = onRequest.gen.getChunk(p.x, p.z);
            ASSERT_EQ(0, std::memcmp(a->blocks, b->blocks, LevelChunk::CELLS))
                << "chunk " << p.x << ", " << p.z;
            ASSERT_EQ(0, std::memcmp(a->skyLight.data.get(), b->skyLight.data.get(), LevelChunk::CELLS / 2));
        }
        EXPECT_EQ(0u, ahead.gen.shapedWaiting()) << "every shaped chunk was taken";
    }
}

// A whole new world shaped ahead, then decorated and lit as usual, is bit
// for bit the world made on one thread: the pinned digests of its tiles and
// of its settled light.
TEST_F(TerrainAheadTest, AWorldShapedAheadKeepsThePinnedFingerprints) {
    struct Row {
        const char* name;
        unsigned threads;
    };
    const Row rows[] = {{"one thread shapes nothing ahead", 1}, {"four workers", 4}, {"fifteen workers", 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeneratedLevel world(12345);
        world.level->getChunkSource()->shapeAhead(everyChunk(), row.threads);
        world.level->setUpdateLights(false);
        world.forceAll();
        EXPECT_EQ(8079817119272062399ull, WorldFingerprint::of(*world.level, false));

        GeneratedLevel lit(12345);
        lit.level->getChunkSource()->shapeAhead(everyChunk(), row.threads);
        lit.forceAll();
        lit.settleLight();
        EXPECT_EQ(3582383883427729987ull, WorldFingerprint::of(*lit.level, true));
    }
}

// The ore veins planned on the workers leave every tile, every data value
// and every pending tick as the veins placed on the preparing thread do,
// over many seeds (in many of which a clay guess or a plan comes too late).
TEST_F(TerrainAheadTest, VeinsFollowedFromPlansLeaveTheWorldAsPlacedOnOneThread) {
    const long long seeds[] = {12345, -98765, 0, 1, -1, 2, 7, -7, 42, 99, -123, 2024,
                               31337, -31337, 65535, -65536, 123456789, -987654321, 2147483647,
                               -2147483647LL - 1, 4294967296LL, 5, 8080, -4242};
    int followed = 0;
    for (long long seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GeneratedLevel alone(seed);
        alone.level->setUpdateLights(false);
        alone.forceAll();
        GeneratedLevel planned(seed);
        planned.level->getChunkSource()->shapeAhead(everyChunk(), 15);
        planned.level->setUpdateLights(false);
        planned.forceAll();
        for (int i = 0; i < 256; i++) {
            LevelChunk* a = alone.level->getChunk(i >> 4, i & 15);
            LevelChunk* b = planned.level->getChunk(i >> 4, i & 15);
            ASSERT_EQ(0, std::memcmp(a->blocks, b->blocks, LevelChunk::CELLS)) << "chunk " << i;
            ASSERT_EQ(0, std::memcmp(a->data.data.get(), b->data.data.get(), LevelChunk::CELLS / 2)) << "chunk " << i;
        }
        ASSERT_EQ(alone.level->getPendingTickCount(), planned.level->getPendingTickCount());
        followed += generatorOf(planned).orePlansFollowed;
        EXPECT_EQ(0, generatorOf(alone).orePlansFollowed);
    }
    EXPECT_GT(followed, 24 * 128) << "most decorations follow a plan";
}

// Chunks the level already has are left as they are: shaping ahead never
// replaces a chunk, and a chunk changed since it was made keeps its change.
TEST_F(TerrainAheadTest, ChunksAlreadyPresentAreNotShapedAgain) {
    GeneratedLevel world(77);
    world.level->setUpdateLights(false);
    LevelChunk* present = world.level->getChunk(3, 4);
    present->setTileRaw(0, 120, 0, 42);
    world.level->getChunkSource()->shapeAhead(everyChunk(), 4);
    world.forceAll();
    EXPECT_EQ(present, world.level->getChunk(3, 4));
    EXPECT_EQ(42, world.level->getChunk(3, 4)->getTile(0, 120, 0));
}

// The preparing thread takes chunks while the workers are still shaping the
// rest; a second hint while a batch is under way hands over what the two
// share and shapes the rest on request, and every chunk is still the one the
// generator makes on request.
TEST_F(TerrainAheadTest, ASecondHintDuringABatchKeepsEveryChunkAsMadeOnRequest) {
    GeneratedLevel host(2024);
    OwnedGenerator onRequest(host.level.get(), 2024);
    OwnedGenerator ahead(host.level.get(), 2024);
    std::vector<ChunkPos> first, second;
    for (int i = 0; i < 40; i++) first.emplace_back(i >> 4, i & 15);
    for (int i = 20; i < 60; i++) second.emplace_back(i >> 4, i & 15);
    ahead.gen.shapeAhead(first, 4);
    ahead.gen.shapeAhead(second, 4);
    EXPECT_EQ(40u, ahead.gen.shapedWaiting()) << "0..19 in the batch, 20..39 handed over";
    for (int i = 59; i >= 0; i--) {
        LevelChunk* a = ahead.gen.getChunk(i >> 4, i & 15);
        LevelChunk* b = onRequest.gen.getChunk(i >> 4, i & 15);
        ASSERT_EQ(0, std::memcmp(a->blocks, b->blocks, LevelChunk::CELLS)) << "chunk " << i;
    }
    EXPECT_EQ(0u, ahead.gen.shapedWaiting());
}

// A generator dropped while its workers are still shaping waits for them
// and frees every chunk nobody took (the sanitizer builds see any leak or
// race).
TEST_F(TerrainAheadTest, AGeneratorDroppedDuringABatchStopsItsWorkers) {
    GeneratedLevel host(2024);
    for (int taken : {0, 3}) {
        OwnedGenerator ahead(host.level.get(), 2024);
        ahead.gen.shapeAhead(everyChunk(), 6);
        for (int i = 0; i < taken; i++) ahead.gen.getChunk(i >> 4, i & 15);
        EXPECT_EQ(256u - (size_t)taken, ahead.gen.shapedWaiting());
    }
}

// A new world prepared in the game's own order (every chunk asked for
// column by column, the light its decoration queued brought up to date
// before the next) keeps the pinned digests of its tiles and light, whether
// its terrain is shaped ahead or on request. Decoration reads light, so this
// order gives some seeds other worlds than settling once at the end does.
TEST_F(TerrainAheadTest, AWorldPreparedInTheGamesOrderKeepsItsPinnedFingerprints) {
    struct Row {
        long long seed;
        uint64_t fingerprint;
    };
    const Row rows[] = {
        {12345, 3582383883427729987ull},
        {-98765, 12165503834728188820ull},
        {867, 333032262273734634ull},
        {2024, 4362979839854632359ull},
    };
    for (const Row& row : rows) {
        for (unsigned threads : {1u, 15u}) {
            SCOPED_TRACE("seed " + std::to_string(row.seed) + ", " + std::to_string(threads) + " threads");
            GeneratedLevel world(row.seed);
            std::vector<ChunkPos> columns;
            for (int cx = 0; cx < 16; cx++) {
                for (int cz = 0; cz < 16; cz++) columns.emplace_back(cx, cz);
            }
            world.level->getChunkSource()->shapeAhead(columns, threads);
            for (const ChunkPos& p : columns) {
                world.level->getTile(16 * p.x + 8, 64, 16 * p.z + 8);
                world.settleLight();
            }
            EXPECT_EQ(row.fingerprint, WorldFingerprint::of(*world.level, true));
        }
    }
}

} // namespace
