/*
 * Checks equality of the position types and the integer keys that TilePos and ChunkPos use for
 * ordering. TilePos packs its coordinates by multiplication into an unsigned key that also serves
 * as its hash, while ChunkPos packs bits into a signed key. The sign of a coordinate therefore
 * affects the sort order differently in each, and containers depend on that order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <unordered_set>
#include <vector>

#include "math/ChunkPos.h"
#include "math/Pos.h"
#include "math/TilePos.h"

TEST(Pos, EqualityComparesAllCoordinates) {
    EXPECT_TRUE(Pos(1, 2, 3) == Pos(1, 2, 3));
    EXPECT_FALSE(Pos(1, 2, 3) == Pos(1, 2, 4));
    EXPECT_FALSE(Pos(1, 2, 3) == Pos(0, 2, 3));
    EXPECT_FALSE(Pos(1, 2, 3) == Pos(1, 0, 3));
    EXPECT_TRUE(Pos() == Pos(0, 0, 0));
}

TEST(TilePos, KeyWrapsIn32Bits) {
    struct Row {
        const char* name;
        TilePos pos;
        uint32_t key;
    };
    // The key is x * 8976890 + y * 981131 + z modulo 2^32. With x = 500 the product 4488445000
    // exceeds 32 bits and leaves 193477704; a z of -1 becomes the largest key.
    const std::vector<Row> rows = {
        {"origin", {0, 0, 0}, 0u},
        {"x", {1, 0, 0}, 8976890u},
        {"y", {0, 1, 0}, 981131u},
        {"z", {0, 0, 1}, 1u},
        {"negative z", {0, 0, -1}, 4294967295u},
        {"negative x", {-1, 0, 0}, 4294967296u - 8976890u},
        {"world corner", {255, 127, 255}, 255u * 8976890u + 127u * 981131u + 255u},
        {"wrapping x", {500, 0, 0}, static_cast<uint32_t>(500ull * 8976890ull)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.pos.key(), row.key) << row.name;
        // The hash is the key widened without sign, so keys above the int range keep their upper
        // half zero where size_t has 64 bits.
        EXPECT_EQ(std::hash<TilePos>{}(row.pos), static_cast<std::size_t>(row.key)) << row.name;
    }
}

TEST(TilePos, OrderFollowsTheUnsignedKey) {
    struct Row {
        const char* name;
        TilePos a, b;
        bool less;
    };
    // Order is by key, not coordinate by coordinate: y = 9 gives 8830179, still below the 8976890
    // of x = 1, but y = 10 gives 9811310 and passes it.
    const std::vector<Row> rows = {
        {"origin before +z", {0, 0, 0}, {0, 0, 1}, true},
        {"-z after origin", {0, 0, -1}, {0, 0, 0}, false},
        {"origin before -z", {0, 0, 0}, {0, 0, -1}, true},
        {"-z after +x", {0, 0, -1}, {1, 0, 0}, false},
        {"+x before -z", {1, 0, 0}, {0, 0, -1}, true},
        {"high y before next x", {0, 9, 0}, {1, 0, 0}, true},
        {"y 10 after x 1", {0, 10, 0}, {1, 0, 0}, false},
        {"equal", {3, 4, 5}, {3, 4, 5}, false},
    };
    for (const Row& row : rows) EXPECT_EQ(row.a < row.b, row.less) << row.name;

    const std::set<TilePos> ordered = {{1, 0, 0}, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}};
    const std::vector<TilePos> expected = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    EXPECT_EQ(std::vector<TilePos>(ordered.begin(), ordered.end()), expected);
}

TEST(TilePos, HashedSetsFindEqualPositions) {
    std::unordered_set<TilePos> set = {{1, 2, 3}, {-4, 5, -6}};
    EXPECT_EQ(set.count(TilePos(1, 2, 3)), 1u);
    EXPECT_EQ(set.count(TilePos(-4, 5, -6)), 1u);
    EXPECT_EQ(set.count(TilePos(3, 2, 1)), 0u);
}

TEST(ChunkPos, KeyPacksSignsAndLow15Bits) {
    struct Row {
        const char* name;
        ChunkPos pos;
        int32_t key;
    };
    // The upper half holds the sign of x and its low 15 bits, the lower half the same for z. So z
    // = -1 gives 0x8000 | 0x7FFF = 0xFFFF, and x = 32768 loses its only set bit and gives 0.
    const std::vector<Row> rows = {
        {"origin", {0, 0}, 0},
        {"x 1", {1, 0}, 65536},
        {"z 1", {0, 1}, 1},
        {"world corner", {15, 15}, 15 * 65536 + 15},
        {"x -1", {-1, 0}, static_cast<int32_t>(0xFFFF0000u)},
        {"z -1", {0, -1}, 0xFFFF},
        {"x beyond 15 bits", {32768, 0}, 0},
        {"z beyond 15 bits", {0, 32769}, 1},
    };
    for (const Row& row : rows) EXPECT_EQ(row.pos.key(), row.key) << row.name;
}

TEST(ChunkPos, OrderFollowsTheSignedKey) {
    struct Row {
        const char* name;
        ChunkPos a, b;
        bool less;
    };
    // As signed numbers, x = -1 gives -65536 and sorts first, but z = -1 gives 65535, after every
    // non-negative z of the same x. Positions with equal keys count as one in a std::set, so
    // chunks stay distinct only for coordinates from -32768 to 32767.
    const std::vector<Row> rows = {
        {"-x before origin", {-1, 0}, {0, 0}, true},
        {"-x before every +x", {-1, 15}, {0, 0}, true},
        {"-z after +z of the same x", {0, 100}, {0, -1}, true},
        {"-z not before +z", {0, -1}, {0, 100}, false},
        {"-z before the next x", {0, -1}, {1, 0}, true},
        {"x decides before z", {1, 0}, {0, 15}, false},
        {"same low bits compare equal", {32768, 0}, {0, 0}, false},
        {"same low bits compare equal, reversed", {0, 0}, {32768, 0}, false},
    };
    for (const Row& row : rows) EXPECT_EQ(row.a < row.b, row.less) << row.name;
}

TEST(ChunkPos, WorldChunksAreDistinctAndSortXMajor) {
    std::set<ChunkPos> chunks;
    // Inserting from the highest position down means the ascending order found below can come only
    // from the comparison.
    for (int z = 15; z >= 0; z--)
        for (int x = 15; x >= 0; x--) chunks.insert(ChunkPos(x, z));
    ASSERT_EQ(chunks.size(), 256u);
    int i = 0;
    for (const ChunkPos& pos : chunks) {
        EXPECT_EQ(pos.x, i / 16);
        EXPECT_EQ(pos.z, i % 16);
        i++;
    }
}
