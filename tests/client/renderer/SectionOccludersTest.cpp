/*
 * Checks the boxes that SectionOccluders builds from a section's opaque cells. Exact box lists are
 * compared for simple shapes, and a helper walks the cells of the boxes to prove that none is
 * open, which also covers random terrain where no list could be written by hand. A single builder
 * is reused within each test, so a build must also drop the boxes of the one before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "client/renderer/culling/SectionFloodFill.h"
#include "client/renderer/support/SectionCells.h"
#include "client/renderer/culling/SectionOccluders.h"

namespace {

constexpr int S = SectionOccluders::SIDE;
using Rule = std::function<bool(int, int, int)>;

// "x0 y0 z0 x1 y1 z1" per box, separated by "; ", in the order built.
std::string boxes(const SectionOccluders& o) {
    // The text follows the builder's own order, so a comparison fails when the same boxes come out
    // in another order.
    std::string out;
    for (const SectionOccluders::Box& b : o) {
        if (!out.empty()) out += "; ";
        out += std::to_string(b.x0) + " " + std::to_string(b.y0) + " " + std::to_string(b.z0) + " " +
               std::to_string(b.x1) + " " + std::to_string(b.y1) + " " + std::to_string(b.z1);
    }
    return out;
}

// Every cell of every box is opaque.
void expectOnlyOpaque(const SectionOccluders& o, const std::vector<uint8_t>& c, const std::string& name) {
    for (const SectionOccluders::Box& b : o) {
        // The upper corner is exclusive, so equal corners would mean a box without cells, which
        // the loops below would pass unnoticed. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_LT(b.x0, b.x1) << name;
        ASSERT_LT(b.y0, b.y1) << name;
        ASSERT_LT(b.z0, b.z1) << name;
        // Checked before the cells are read, since a corner beyond S would index outside the
        // section.
        ASSERT_LE(b.x1, S) << name;
        ASSERT_LE(b.y1, S) << name;
        ASSERT_LE(b.z1, S) << name;
        for (int x = b.x0; x < b.x1; ++x)
            for (int y = b.y0; y < b.y1; ++y)
                for (int z = b.z0; z < b.z1; ++z)
                    ASSERT_NE(c[SectionFloodFill::index(x, y, z)], 0)
                        << name << ": box " << boxes(o) << " holds open cell " << x << " " << y << " " << z;
    }
}

TEST(SectionOccludersTest, BoxesFollowTheHighestOpaqueRunOfEachColumnFromTheTopDown) {
    struct Case {
        std::string name;
        Rule opaque;
        std::string expected;
    };
    const auto ground = [](int, int y, int) { return y < 8; };
    // With the air cell at (5, 3, 9), that column's highest run is y 4 to 8, which the first box
    // takes across the whole layer. The other four boxes cover 144 + 35 + 66 + 10 = 255 columns
    // below it, all 256 but the one with the hole. The opaque cells under the hole stay uncovered,
    // because only the highest run of a column counts.
    const std::vector<Case> cases = {
        {"solid: one box", [](int, int, int) { return true; }, "0 0 0 16 16 16"},
        {"empty: none", [](int, int, int) { return false; }, ""},
        {"flat ground: one box", ground, "0 0 0 16 8 16"},
        {"a step: the high half, then the low half", [](int x, int y, int) { return y < (x < 8 ? 12 : 8); },
         "0 0 0 8 12 16; 8 0 0 16 8 16"},
        {"ground with one air cell at (5, 3, 9): the layers over it whole, the rest around its column",
         [&](int x, int y, int z) { return ground(x, y, z) && !(x == 5 && y == 3 && z == 9); },
         "0 4 0 16 8 16; 0 0 0 16 4 9; 0 0 9 5 4 16; 5 0 10 16 4 16; 6 0 9 16 4 10"},
        {"a wall along x = 0..3 from the floor up", [](int x, int, int) { return x < 4; }, "0 0 0 4 16 16"},
        {"an overhang: only the run above the gap", [](int, int y, int) { return y >= 10 || y < 2; },
         "0 10 0 16 16 16"},
        {"a cave under the surface: only the roof", [](int, int y, int) { return y < 12 && (y < 3 || y > 5); },
         "0 6 0 16 12 16"},
        {"a one-cell gap in the columns of a 4 x 4 group",
         [](int x, int y, int z) { return y < 12 && !(x < 4 && z < 4 && y == 6); },
         "0 7 0 16 12 16; 0 0 4 16 7 16; 4 0 0 16 7 4"},
    };
    SectionOccluders occluders;
    for (const Case& c : cases) {
        const std::vector<uint8_t> section = levelrender::sectionCells(c.opaque);
        occluders.build(section.data());
        EXPECT_EQ(boxes(occluders), c.expected) << c.name;
        // Ties the boxes to the cells themselves, so a mistake in an expected string cannot hide a
        // box over an open cell.
        expectOnlyOpaque(occluders, section, c.name);
    }
    // Lone cubes: a box each, as many as there is room for.
    const std::vector<uint8_t> scattered =
        levelrender::sectionCells([](int x, int y, int z) { return (x + y + z) % 2 == 0; });
    // In this chequered pattern no two opaque cells share a face, so nothing can merge into a
    // larger box and the builder must stop at its limit.
    occluders.build(scattered.data());
    EXPECT_EQ(occluders.count(), SectionOccluders::MAX_BOXES);
    expectOnlyOpaque(occluders, scattered, "scattered");
}

TEST(SectionOccludersTest, RandomSectionsGiveBoxesOfOpaqueCellsOnly) {
    // Hills of random heights with random caves: whatever the cells, no box
    // holds an open cell, and a build replaces the last one's boxes.
    std::mt19937 engine(23);
    // The remainder is taken unsigned, so the result lies in 0..n-1; n must be above zero.
    auto next = [&](int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); };
    SectionOccluders occluders;
    for (int round = 0; round < 200; ++round) {
        // Heights come from base - 2 to base + 2, so they may fall below 0 or exceed S. The rule y
        // < height turns these into an empty or a full column, which brings both extremes into the
        // test.
        int height[S][S];
        const int base = next(S + 1);
        for (auto& row : height)
            for (int& h : row) h = base + next(5) - 2;
        const int caves = next(20);
        std::vector<uint8_t> section = levelrender::sectionCells([&](int x, int y, int z) { return y < height[x][z]; });
        // The same cell may be drawn twice or be open already; clearing it again changes nothing,
        // so a round has at most that many caves.
        for (int i = 0; i < caves; ++i)
            section[SectionFloodFill::index(next(S), next(S), next(S))] = 0;
        occluders.build(section.data());
        EXPECT_LE(occluders.count(), SectionOccluders::MAX_BOXES);
        expectOnlyOpaque(occluders, section, "round " + std::to_string(round));
    }
    // An entirely open section after 200 filled ones: a count above zero here would be boxes left
    // from the last round.
    const std::vector<uint8_t> open = levelrender::sectionCells([](int, int, int) { return false; });
    occluders.build(open.data());
    EXPECT_EQ(occluders.count(), 0);
}

} // namespace
