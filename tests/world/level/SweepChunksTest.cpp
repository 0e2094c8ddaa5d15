/*
 * Checks the chunk that SweepChunks answers for a column against what the level says when asked
 * directly. One test compares fixed columns at chunk borders and world edges, and the other brings
 * in all 256 chunks and compares after each arrival. The memo and the level belong to the fixture,
 * so answers kept from earlier calls are still there when the level changes.
 */
#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/level/SweepChunks.h"

using namespace testworld;

namespace {

class SweepChunksTest : public WorldTest {
protected:
    void SetUp() override { level = makeLevel(); }

    // What the level answers when asked afresh: the column's chunk when every
    // chunk within a tile of it is there and it is not empty.
    LevelChunk* direct(int x, int z) {
        // The reach of 1 makes the border columns differ: column 133 needs 132 to 134, all in
        // chunk 8, while column 128 also needs 127, which lies in chunk 7.
        if (!level->hasChunksAt(x, 0, z, 1)) return nullptr;
        LevelChunk* c = level->getChunkAt(x, z);
        return c != nullptr && !c->isEmpty() ? c : nullptr;
    }
    LevelChunk* swept(int x, int z) { return memo.at(*level, level->getTileWrites(), x, z); }
    LevelChunk* chunk(int cx, int cz) { return level->getChunk(cx, cz); }

    std::unique_ptr<Level> level;
    SweepChunks memo;
};

} // namespace

TEST_F(SweepChunksTest, AColumnIsSweptFromItsChunkOnlyWithEveryChunkBesideItThere) {
    for (auto [cx, cz] : {std::pair{8, 8}, {4, 5}, {5, 5}, {5, 4}, {0, 3}, {15, 15}}) chunk(cx, cz);
    struct Row {
        const char* name;
        int x, z;
        int cx, cz; // the chunk expected, or cx = -1 for none
    } rows[] = {
        {"inside a chunk with none about it", 8 * 16 + 5, 8 * 16 + 7, 8, 8},
        {"first column, the chunk before it missing", 8 * 16, 8 * 16 + 7, -1, 0},
        {"last column, the chunk after it missing", 8 * 16 + 15, 8 * 16 + 7, -1, 0},
        {"last row, the chunk after it missing", 8 * 16 + 5, 8 * 16 + 15, -1, 0},
        {"first column, the chunk before it there", 5 * 16, 5 * 16 + 7, 5, 5},
        {"first row, the chunk before it there", 5 * 16 + 7, 5 * 16, 5, 5},
        {"corner, the diagonal chunk missing", 5 * 16, 5 * 16, -1, 0},
        {"a chunk of its own missing", 3 * 16 + 5, 3 * 16 + 5, -1, 0},
        {"the world's first column", 0, 3 * 16 + 5, 0, 3},
        {"the world's far corner", 255, 255, 15, 15},
        {"past the world's edge", -1, 3 * 16 + 5, -1, 0},
        {"past the world's far edge", 256, 255, -1, 0},
    };
    for (const Row& r : rows) {
        // getChunk brings in a chunk that is not there, so the expected chunks must be among those
        // loaded above, or this line would change the case under test.
        LevelChunk* expected = r.cx < 0 ? nullptr : chunk(r.cx, r.cz);
        EXPECT_EQ(swept(r.x, r.z), expected) << r.name;
        EXPECT_EQ(swept(r.x, r.z), direct(r.x, r.z)) << r.name << ", asked again";
    }
    // Column 80,80 was answered with null above because 79,79 lies in chunk 4,4; that kept answer
    // must now give way.
    chunk(4, 4);
    EXPECT_EQ(swept(5 * 16, 5 * 16), chunk(5, 5)) << "the diagonal chunk came in";
}

// Chunks come in one by one in a shuffled order; before each, the columns
// about it are asked for (so answers are kept), and after it they must
// agree with the level again.
TEST_F(SweepChunksTest, KeptAnswersFollowEveryChunkThatComesIn) {
    std::vector<std::pair<int, int>> order;
    for (int cx = 0; cx < 16; cx++) {
        for (int cz = 0; cz < 16; cz++) order.emplace_back(cx, cz);
    }
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const auto around = [&](int cx, int cz, bool compare) {
        int wrong = 0;
        // Covers the chunk, both neighbours and one column beyond: for cx = 5 that is 63 to 112,
        // where chunks 4 to 6 span 64 to 111.
        for (int x = cx * 16 - 17; x <= cx * 16 + 32; x++) {
            for (int z = cz * 16 - 17; z <= cz * 16 + 32; z++) {
                LevelChunk* got = swept(x, z);
                if (compare && got != direct(x, z)) wrong++;
            }
        }
        return wrong;
    };
    int arrivals = 0;
    for (auto [cx, cz] : order) {
        // The results are dropped here on purpose: this pass gives the memo answers that the
        // arrival can make stale.
        around(cx, cz, false);
        chunk(cx, cz);
        ASSERT_EQ(around(cx, cz, true), 0) << "after chunk " << cx << "," << cz << " came in";
        if (++arrivals % 64 == 0) {
            int wrong = 0;
            for (int x = -1; x <= 256; x++) {
                for (int z = -1; z <= 256; z++) wrong += swept(x, z) != direct(x, z);
            }
            ASSERT_EQ(wrong, 0) << "the whole world after " << arrivals << " chunks";
        }
    }
}
