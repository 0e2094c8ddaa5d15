#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "util/IntPair.h"
#include "util/_ChunkSorter.h"

namespace {

TEST(ChunkSorter, NearestColumnsFirst) {
    const _ChunkSorter sorter(2, 3);
    std::vector<IntPair> columns = {{10, 3}, {2, 3}, {0, 0}, {2, 5}, {-4, 3}, {3, 3}};
    std::stable_sort(columns.begin(), columns.end(), sorter);
    std::vector<std::pair<int, int>> order;
    for (const IntPair& p : columns) order.emplace_back(p.x, p.z);
    // distances: 0, 1, 4, 13, 36, 64
    const std::vector<std::pair<int, int>> expected = {{2, 3}, {3, 3}, {2, 5}, {0, 0}, {-4, 3}, {10, 3}};
    EXPECT_EQ(order, expected);
}

TEST(ChunkSorter, IsAStrictOrder) {
    const _ChunkSorter sorter(0, 0);
    const IntPair a{1, 0}, b{0, -1}, c{2, 2};
    EXPECT_FALSE(sorter(a, a));
    EXPECT_FALSE(sorter(a, b)) << "equal distances are not ordered";
    EXPECT_FALSE(sorter(b, a));
    EXPECT_TRUE(sorter(a, c));
    EXPECT_FALSE(sorter(c, a));
}

}  // namespace
