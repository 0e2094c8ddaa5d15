#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/chunk/EmptyLevelChunk.h"

using namespace testworld;

namespace {

class CacheTest : public WorldTest {
protected:
    void SetUp() override {
        level = makeLevel();
        // The cast gives null if the level uses another kind of source; the assertion below then
        // stops the test before the pointer is used.
        cache = dynamic_cast<ChunkCache*>(level->getChunkSource());
        ASSERT_NE(cache, nullptr);
    }
    std::unique_ptr<Level> level;
    // Not owned here. It comes from level, so a test that replaced the level would have to fetch
    // it again.
    ChunkCache* cache = nullptr;
};

} // namespace

TEST_F(CacheTest, OutsideTheWorldIsAlwaysThereAndEmpty) {
    struct Row {
        // Chunk coordinates; the world covers 0 to 15 on both axes, so -1 and 16 are the first
        // ones outside.
        int x, z;
    } outside[] = {{-1, 0}, {16, 5}, {0, -1}, {3, 16}, {-100, 200}};
    // Makes (4, 4) the last chunk handed out. The loop then shows that requests outside the world
    // do not disturb it.
    LevelChunk* inner = cache->getChunk(4, 4);
    for (const Row& r : outside) {
        EXPECT_TRUE(cache->hasChunk(r.x, r.z)) << r.x << "," << r.z;
        // One shared empty chunk answers for every place outside.
        EXPECT_EQ(cache->getChunk(r.x, r.z), cache->emptyChunk.get());
        EXPECT_EQ(cache->lastX, 4) << "the last-hit fields stay";
        EXPECT_EQ(cache->lastZ, 4);
        EXPECT_EQ(cache->lastChunk, inner);
    }
    // Comes before getChunk(5, 5) on purpose: asking with hasChunk must not create the chunk,
    // asking with getChunk does.
    EXPECT_FALSE(cache->hasChunk(5, 5)) << "never asked for";
    EXPECT_TRUE(cache->getChunk(5, 5)->isAt(5, 5));
    EXPECT_TRUE(cache->hasChunk(5, 5));
    EXPECT_TRUE(cache->getChunk(5, 5)->loaded);
    EXPECT_EQ(cache->getChunk(5, 5), cache->getChunk(5, 5)) << "one slot, no eviction";
    EXPECT_EQ(cache->gatherStats(), "ChunkCache: 1024");
}

// A stored record that names another place answers the request that read it
// but never counts as that slot's chunk: the next request reads it again.
TEST_F(CacheTest, AChunkCountsAsPresentOnlyAtItsOwnPlace) {
    storage.chunks.stored = {{2, 2}};
    // The record stored for (2, 2) says that it belongs to (3, 3).
    storage.chunks.placedAt = {{{2, 2}, {3, 3}}};
    LevelChunk* misplaced = cache->getChunk(2, 2);
    ASSERT_TRUE(misplaced->isAt(3, 3));
    EXPECT_TRUE(cache->hasChunk(2, 2)) << "the chunk just handed out answers while it is the last";
    // Replaces the last chunk handed out, so that the rows below are answered from the slots.
    cache->getChunk(4, 4);
    struct Row {
        const char* name;
        int x, z;
        bool present;
    } rows[] = {
        {"a record of another place", 2, 2, false},
        {"the place that record names", 3, 3, false},
        {"made for its place", 4, 4, true},
        {"never asked for", 5, 5, false},
        {"outside the world", -1, 3, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cache->hasChunk(r.x, r.z), r.present) << r.name;
        // The level must give the same answer as its cache, also outside the world.
        EXPECT_EQ(level->hasChunk(r.x, r.z), r.present) << r.name << ", asked of the level";
    }
    LevelChunk* again = cache->getChunk(2, 2);
    EXPECT_NE(again, misplaced) << "read again";
    // The second reading made the misplaced chunk the last one again, so it has to be displaced
    // once more before hasChunk is asked.
    cache->getChunk(4, 4);
    EXPECT_FALSE(cache->hasChunk(2, 2));
}

// Asking for a block of chunks at once answers as asking for each: past the
// world's edges, with gaps, and with the chunk last handed out answering for
// a slot whose record named another place.
TEST_F(CacheTest, ABlockOfChunksIsHeldExactlyWhenEachOfItsChunksIs) {
    storage.chunks.stored = {{6, 1}};
    storage.chunks.placedAt = {{{6, 1}, {9, 9}}};
    for (int x = 0; x < 16; x++) {
        for (int z = 0; z < 16; z++) {
            // Leaves a regular pattern of gaps: (0, 0) gives 0 and stays out, (1, 0) gives 7 % 5 =
            // 2 and is loaded, (1, 1) gives 10 % 5 = 0 and stays out. Chunk (6, 1) is kept out by
            // name, whatever the pattern says, because its turn comes later.
            if ((x * 7 + z * 3) % 5 != 0 && !(x == 6 && z == 1)) cache->getChunk(x, z);
        }
    }
    // The yardstick for holdsAll, built from single hasChunk calls. Both corners belong to the
    // block, and a block without chunks counts as held.
    const auto eachHeld = [this](int x0, int z0, int x1, int z1) {
        for (int x = x0; x <= x1; x++) {
            for (int z = z0; z <= z1; z++) {
                if (!cache->hasChunk(x, z)) return false;
            }
        }
        return true;
    };
    int held = 0, checked = 0;
    // The order matters: in the first round (6, 1) is absent, in the second it is the last chunk
    // handed out and so counts as present. Neither hasChunk nor holdsAll may replace that last
    // chunk, or the second round would lose its case.
    for (bool misplacedLast : {false, true}) {
        if (misplacedLast) {
            ASSERT_FALSE(cache->getChunk(6, 1)->isAt(6, 1));
        }
        // Corners start two chunks before the world and go one past it; with w = 5 a block reaches
        // x = 21.
        for (int x0 = -2; x0 < 17; x0++) {
            for (int z0 = -2; z0 < 17; z0++) {
                for (int w : {0, 1, 2, 5}) {
                    for (int d : {0, 1, 3}) {
                        const bool expected = eachHeld(x0, z0, x0 + w, z0 + d);
                        ASSERT_EQ(cache->holdsAll(x0, z0, x0 + w, z0 + d), expected)
                            << x0 << "," << z0 << " to " << x0 + w << "," << z0 + d
                            << (misplacedLast ? ", the misplaced chunk last" : "");
                        held += expected ? 1 : 0;
                        checked++;
                    }
                }
            }
        }
    }
    // Of the 2 x 19 x 19 x 12 = 8664 blocks checked, both answers must turn up more than 100
    // times, so a holdsAll with a constant answer cannot pass.
    EXPECT_GT(held, 100);
    EXPECT_LT(held, checked - 100);
    // x runs from 3 to 2, so there is no chunk to miss.
    EXPECT_TRUE(cache->holdsAll(3, 3, 2, 5)) << "an empty block";
}

TEST_F(CacheTest, RowOrderRequestsDecorateEachChunkOnceWhenItsSquareIsComplete) {
    struct Expect {
        int requestX, requestZ; // the request that completes the square
        // A chunk waits for its neighbours at x + 1, z + 1 and both. Chunk (0, 0) is complete with
        // request (1, 1). Chunk (15, 0) needs only (15, 1), as its neighbours at x = 16 lie
        // outside and count as present.
        int decoratedX, decoratedZ;
    } expects[] = {{1, 1, 0, 0}, {15, 1, 15, 0}, {15, 1, 14, 0}, {1, 15, 0, 14}, {1, 15, 0, 15}, {15, 15, 15, 15}};

    std::map<std::pair<int, int>, std::pair<int, int>> decoratedBy;
    for (int z = 0; z < 16; z++) {
        for (int x = 0; x < 16; x++) {
            // One request can complete several squares, as (15, 1) does for (14, 0) and (15, 0),
            // so everything added since this mark is credited to it.
            const size_t before = gen.decorated.size();
            cache->getChunk(x, z);
            for (size_t i = before; i < gen.decorated.size(); i++) {
                // Looked up with count, because operator[] would insert the chunk and spoil the
                // check.
                EXPECT_EQ(decoratedBy.count(gen.decorated[i]), 0u) << "decorated twice";
                decoratedBy[gen.decorated[i]] = {x, z};
            }
        }
    }
    EXPECT_EQ(decoratedBy.size(), 256u) << "every chunk of the world once";
    for (const Expect& e : expects) {
        const std::pair<int, int> chunk(e.decoratedX, e.decoratedZ);
        EXPECT_EQ(decoratedBy[chunk], (std::pair<int, int>(e.requestX, e.requestZ)))
            << "chunk " << e.decoratedX << "," << e.decoratedZ;
    }
    // Asks for the whole world a second time; the count of 256 below shows that nothing was
    // generated again.
    for (int z = 0; z < 16; z++) {
        for (int x = 0; x < 16; x++) EXPECT_TRUE(cache->getChunk(x, z)->terrainPopulated);
    }
    EXPECT_EQ(gen.made, 256);
}

TEST_F(CacheTest, StoredChunksAreNotDecoratedAgain) {
    storage.chunks.stored = {{0, 0}};
    // These four are the full square of (0, 0), so it would be decorated now if it had not come
    // from storage.
    for (auto [x, z] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) cache->getChunk(x, z);
    EXPECT_TRUE(std::find(gen.decorated.begin(), gen.decorated.end(), std::pair{0, 0}) ==
                gen.decorated.end());
    EXPECT_TRUE(cache->getChunk(0, 0)->fromStorage);
    EXPECT_EQ(gen.made, 3) << "only the chunks without a record are generated";
}

TEST_F(CacheTest, DecorationRunsAsHostAndClearsItsMarks) {
    // Lets the generator place a tile during decoration, so there is a write whose marks can be
    // checked.
    gen.placeWhileDecorating = true;
    level->isClientSide = true;
    for (auto [x, z] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) cache->getChunk(x, z);
    EXPECT_TRUE(level->isClientSide) << "the flag is restored";
    // Without any decoration the loop below would have nothing to check and would pass.
    ASSERT_FALSE(gen.clientSideWhileDecorating.empty());
    for (bool wasClient : gen.clientSideWhileDecorating) EXPECT_FALSE(wasClient);

    LevelChunk* c = cache->getChunk(0, 0);
    EXPECT_EQ(c->getTile(3, 100, 3), STONE) << "the decoration wrote";
    // Index 3 | 3 << 4 = 51 is the column of the tile read above.
    EXPECT_EQ(c->updateMap[3 | 3 << 4], 0) << "but left no player-change mark";
    // A chunk left unsaved would be written by the next saveAll(true) although no player touched
    // it.
    EXPECT_FALSE(c->unsaved);
}

TEST_F(CacheTest, SaveAllAsksForEveryChunk) {
    cache->saveAll(true);
    EXPECT_EQ(gen.made, 256) << "a fresh cache loads or generates the whole world";
    EXPECT_TRUE(storage.chunks.saved.empty()) << "nothing unsaved after decoration";

    level->setTile(40, 70, 20, STONE, 3); // chunk (2, 1)
    cache->saveAll(true);
    // With true only the changed chunk is written; the other 255 are passed over.
    EXPECT_EQ(storage.chunks.saved, (std::vector<std::pair<int, int>>{{2, 1}}));

    cache->saveAll(false);
    // With false all chunks are written, changed or not. The list has to describe the latest call
    // alone, since the earlier save would otherwise make it 257.
    ASSERT_EQ(storage.chunks.saved.size(), 256u);
    EXPECT_EQ(storage.chunks.saved[1], (std::pair<int, int>{1, 0})) << "z outer, x inner";
    EXPECT_EQ(storage.chunks.saved[16], (std::pair<int, int>{0, 1}));
}

TEST_F(CacheTest, TickForwardsToStorageAndGenerator) {
    gen.tickAnswer = true;
    // The cache returns the generator's answer, and storage is ticked whichever answer that is.
    EXPECT_TRUE(cache->tick());
    gen.tickAnswer = false;
    EXPECT_FALSE(cache->tick());
    EXPECT_EQ(storage.chunks.ticks, 2);
    EXPECT_EQ(gen.ticks, 2);
    EXPECT_TRUE(cache->shouldSave());
}

TEST_F(CacheTest, PrepareTicksUntilNothingIsPending) {
    gen.tickAnswer = false;
    level->prepare();
    // The first tick already reports that nothing is pending, so prepare must stop after it.
    EXPECT_EQ(gen.ticks, 1);
}

namespace {

// A liquid whose tick could never change anything where it lies.
class StillRecordingLiquid : public RecordingLiquidTile {
public:
    using RecordingLiquidTile::RecordingLiquidTile;
    // Answering false for every cell keeps this liquid from being scheduled when its chunk is read
    // back.
    bool canTickChange(Level*, int, int, int) override { return false; }
};

// Must differ from WATER, so that the two liquids can be told apart by id.
constexpr int STILL_WATER = 9;

} // namespace

// A chunk read back from storage schedules its liquids again, wherever in
// its array they lie (the cells are searched sixteen at a time), and in the
// order of the array, which is the order their ticks then run in.
TEST_F(CacheTest, StoredLiquidsThatCanStillChangeAreScheduledAgainInCellOrder) {
    // Registered before the chunk is read, because the reading looks up the tile behind each
    // liquid id to ask whether it can change.
    tiles.add(std::make_unique<StillRecordingLiquid>(STILL_WATER, Material::water, &log));
    struct Row {
        const char* name;
        int index;
        int id;
        bool scheduled;
    };
    // The rows stand in rising cell order, and the expected ticks are collected in that order, so
    // a new row has to go in its place.
    const Row rows[] = {
        {"the first cell", 0, WATER, true},
        {"the last of a stretch of sixteen", 15, WATER, true},
        {"the first of the next stretch", 16, WATER, true},
        {"a liquid that cannot change", 40, STILL_WATER, false},
        {"a cell in the middle of the chunk", LevelChunk::cellIndex(7, 64, 9), WATER, true},
        {"the last cell", LevelChunk::CELLS - 1, WATER, true},
    };
    storage.chunks.stored = {{2, 3}};
    for (const Row& row : rows) storage.chunks.storedCells[{2, 3}].emplace_back(row.index, (uint8_t)row.id);
    cache->getChunk(2, 3);

    Log expected;
    for (const Row& row : rows) {
        // Unpacks the cell index: y in the low 7 bits, z in the next 4, x above them, added to the
        // chunk's origin (32, 48). Index 16 is therefore (32, 16, 48), and 15 and 16 differ only
        // in height.
        const int x = 32 + (row.index >> 11), y = row.index & 127, z = 48 + ((row.index >> 7) & 15);
        EXPECT_EQ(row.scheduled, level->getPendingTickDue(x, y, z, row.id).has_value()) << row.name;
        if (row.scheduled) expected.push_back("tick " + std::to_string(row.id) + " " + pos(x, y, z));
    }
    // Catches surplus entries that the row checks cannot see.
    EXPECT_EQ((int)expected.size(), level->getPendingTickCount()) << "nothing else scheduled";
    // Drops what loading has logged, leaving the lines of the ticks below.
    log.clear();
    // Ten level ticks have to cover the delay of the scheduled liquids, or their lines would be
    // missing.
    for (int t = 0; t < 10; t++) level->tick();
    Log ticks;
    for (const std::string& line : log) {
        // Keeps the lines that begin with "tick "; the log also takes other events.
        if (line.rfind("tick ", 0) == 0) ticks.push_back(line);
    }
    // Comparing the whole lists checks the order as well as the cells.
    EXPECT_EQ(expected, ticks);
}
