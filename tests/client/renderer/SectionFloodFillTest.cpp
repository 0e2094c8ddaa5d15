/*
 * Checks which pairs of section faces a flood fill through the open cells reports as linked.
 * Sections are built from a rule that says whether a cell is opaque, filled, and the resulting
 * links are turned into a readable string for comparison. Further tests check that a reused
 * SectionFloodFill carries nothing over, and that the open and closed links are the two extremes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/renderer/culling/SectionFloodFill.h"
#include "client/renderer/support/SectionCells.h"
#include "client/renderer/culling/SectionLinks.h"

namespace {

using F = SectionLinks;
constexpr int S = SectionFloodFill::SIDE;

// The linked pairs of faces, each written once as "a-b" (a ≤ b), in face order.
std::string pairs(const SectionLinks& l) {
    // Indexed by face number, so the order must match the numbering in SectionLinks; the two faces
    // of an axis stand side by side.
    static const char* names[] = {"+x", "-x", "+y", "-y", "+z", "-z"};
    std::string out;
    // Starting b at a keeps a face's link to itself and writes a mixed pair once, so six faces
    // give at most 21 entries.
    for (int a = 0; a < F::FACES; ++a)
        for (int b = a; b < F::FACES; ++b)
            if (l.links(a, b)) out += std::string(out.empty() ? "" : " ") + names[a] + names[b];
    return out;
}

bool onShell(int x, int y, int z) { return x == 0 || y == 0 || z == 0 || x == S - 1 || y == S - 1 || z == S - 1; }

TEST(SectionFloodFillTest, FacesAreLinkedByTheOpenCellsThatJoinThem) {
    struct Case {
        std::string name;
        std::function<bool(int, int, int)> opaque;
        std::string linked;
    };
    // Taken from open() rather than spelled out, so the empty section is held to the same links
    // that open() promises.
    const std::string everyPair = pairs(SectionLinks::open());
    const std::vector<Case> cases = {
        {"solid", [](int, int, int) { return true; }, ""},
        {"empty", [](int, int, int) { return false; }, everyPair},
        {"hollow: a closed shell round a cave", onShell, ""},
        {"tunnel from west to east",
         [](int, int y, int z) { return !(y == 7 && z == 7); }, "+x+x +x-x -x-x"},
        {"L-bend from west up to the top",
         [](int x, int y, int z) {
             // The two legs share the cell (10, 4, 9), and that cell alone joins the west face to
             // the top.
             const bool westward = y == 4 && z == 9 && x <= 10;
             const bool upward = x == 10 && z == 9 && y >= 4;
             return !(westward || upward);
         },
         "-x-x -x+y +y+y"},
        {"open on the south face only: a pit that goes nowhere",
         [](int x, int y, int z) { return !(z >= 10 && x > 2 && x < 12 && y > 2 && y < 12); }, "+z+z"},
        {"two tunnels that do not meet",
         [](int x, int y, int z) { return !((y == 3 && z == 3) || (y == 12 && x == 12)); },
         "+x+x +x-x -x-x +z+z +z-z -z-z"},
        {"a diagonal touch does not join cells",
         [](int x, int y, int z) {
             // The west part ends at (7, 5, 5) and the east part starts at (8, 6, 6). They differ
             // by one on all three axes and so share just a corner; a fill that stepped diagonally
             // would report +x-x as well.
             const bool west = y == 5 && z == 5 && x <= 7;
             const bool east = y == 6 && z == 6 && x >= 8;
             return !(west || east);
         },
         "+x+x -x-x"},
        {"one open cell in a corner touches three faces",
         [](int x, int y, int z) { return !(x == 0 && y == 0 && z == 0); }, "-x-x -x-y -x-z -y-y -y-z -z-z"},
        {"an open floor layer joins the four sides and the bottom",
         [](int, int y, int) { return y != 0; }, "+x+x +x-x +x-y +x+z +x-z -x-x -x-y -x+z -x-z -y-y -y+z -y-z +z+z +z-z -z-z"},
    };
    // One object serves all the cases, so a fill also has to cope with whatever the previous
    // section left in it.
    SectionFloodFill flood;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> section = levelrender::sectionCells(c.opaque);
        const SectionLinks links = flood.fill(section.data());
        // pairs() reads only a ≤ b, which is why the loops below compare both directions
        // separately.
        EXPECT_EQ(pairs(links), c.linked);
        // Links go both ways.
        for (int a = 0; a < F::FACES; ++a)
            for (int b = 0; b < F::FACES; ++b) EXPECT_EQ(links.links(a, b), links.links(b, a)) << a << " " << b;
    }
}

TEST(SectionFloodFillTest, ABufferReusedForTheNextSectionKeepsNothingOfTheLast) {
    SectionFloodFill flood;
    // The tunnel runs along x at z = 7 and the shaft along y at z = 2, so they have no cell in
    // common. Cells left over from the tunnel would show up as x pairs in the shaft's result.
    const std::vector<uint8_t> tunnel = levelrender::sectionCells([](int, int y, int z) { return !(y == 7 && z == 7); });
    const std::vector<uint8_t> shaft = levelrender::sectionCells([](int x, int, int z) { return !(x == 2 && z == 2); });
    const SectionLinks first = flood.fill(tunnel.data());
    EXPECT_EQ(pairs(flood.fill(shaft.data())), "+y+y +y-y -y-y");
    // Going back to the tunnel tests the other direction: the shaft must leave no trace either.
    EXPECT_TRUE(flood.fill(tunnel.data()) == first);
}

TEST(SectionFloodFillTest, OpenAndClosedLinkEveryPairAndNone) {
    for (int a = 0; a < F::FACES; ++a) {
        EXPECT_EQ(SectionLinks::open().exitsFrom(a), SectionLinks::ALL_FACES);
        EXPECT_EQ(SectionLinks::closed().exitsFrom(a), 0);
        // Opposite faces differ only in the lowest bit, as 4 and 5 do for +z and -z.
        EXPECT_EQ(SectionLinks::opposite(a) ^ a, 1);
    }
}

} // namespace
