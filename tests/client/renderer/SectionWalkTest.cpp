#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/culling/SectionLinks.h"
#include "client/renderer/culling/SectionWalk.h"

namespace {

using F = SectionLinks;

// Links that join only the two faces given (and each to itself).
SectionLinks joining(int a, int b) {
    SectionLinks l;
    l.linkAll(static_cast<uint8_t>(1u << a | 1u << b));
    return l;
}

// A layer of sections one high drawn as rows of characters, north (-z) row
// first, west (-x) first in a row: '.' open, '#' closed, '=' a west-east
// tunnel, '|' a north-south tunnel, 'L' joining its west and south faces,
// ' ' out of view, 'c' the camera (open).
struct Map {
    std::vector<std::string> rows;
};

void load(SectionWalk& walk, const Map& map, int& cx, int& cz) {
    const int nz = static_cast<int>(map.rows.size()), nx = static_cast<int>(map.rows[0].size());
    walk.resize(nx, 1, nz);
    for (int z = 0; z < nz; ++z) {
        for (int x = 0; x < nx; ++x) {
            const char c = map.rows[static_cast<size_t>(z)][static_cast<size_t>(x)];
            SectionLinks links = SectionLinks::open();
            if (c == '#') links = SectionLinks::closed();
            if (c == '=') links = joining(F::NEG_X, F::POS_X);
            if (c == '|') links = joining(F::NEG_Z, F::POS_Z);
            if (c == 'L') links = joining(F::NEG_X, F::POS_Z);
            if (c == 'c') cx = x, cz = z;
            walk.setSection(x, 0, z, links, c != ' ');
        }
    }
}

// The map again with every shown section as 'o' and every hidden one in
// view as 'x'.
std::string shown(const SectionWalk& walk, const Map& map) {
    std::string out;
    for (size_t z = 0; z < map.rows.size(); ++z) {
        if (z > 0) out += "/";
        for (size_t x = 0; x < map.rows[z].size(); ++x) {
            if (map.rows[z][x] == ' ') out += ' ';
            else out += walk.isShown(static_cast<int>(x), 0, static_cast<int>(z)) ? 'o' : 'x';
        }
    }
    return out;
}

TEST(SectionWalkTest, SectionsAreShownWhereASightLineFromTheCameraReaches) {
    struct Case {
        std::string name;
        Map map;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"all open: everything in view", {{"...", ".c.", "..."}}, "ooo/ooo/ooo"},
        {"a closed section is drawn but hides what lies behind it along the row",
         {{".c#."}}, "ooox"},
        {"a closed ring hides the outside",
         {{".....", ".###.", ".#c#.", ".###.", "....."}}, "xxxxx/xxoxx/xooox/xxoxx/xxxxx"},
        {"a tunnel passes along its axis only",
         {{"###", "c=.", "###"}}, "oxo/ooo/oxo"},
        {"a tunnel across the line of sight leads nowhere",
         {{"c|.."}}, "ooxx"},
        {"out of view: neither drawn nor passed through",
         {{"c. ..", "#####"}}, "oo xx/ooxxx"},
        {"a bend turns the sight line from east to south",
         {{"cL.", "#..", "#.."}}, "oox/ooo/xoo"},
        {"no turning back towards the camera's side",
         // Up the east column would be a step back north.
         {{"#c#.", "#.#.", "#..."}}, "ooox/ooox/oooo"},
    };
    SectionWalk walk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cx = -1, cz = -1;
        load(walk, c.map, cx, cz);
        walk.walk(cx, 0, cz);
        EXPECT_EQ(shown(walk, c.map), c.expected);
    }
}

TEST(SectionWalkTest, ACameraOutsideTheBoxStartsFromItsNearSide) {
    // Two layers: a closed top layer above an open one.
    SectionWalk walk;
    walk.resize(2, 2, 1);
    for (int x = 0; x < 2; ++x) {
        walk.setSection(x, 1, 0, SectionLinks::closed(), true);
        walk.setSection(x, 0, 0, SectionLinks::open(), true);
    }
    struct Case {
        std::string name;
        int cx, cy, cz;
        bool top0, top1, bottom0, bottom1;
    };
    const std::vector<Case> cases = {
        {"above the world: the top layer, which hides the rest", 0, 5, 0, true, true, false, false},
        {"below the world: the bottom layer, and the top seen from below", 1, -1, 0, true, true, true, true},
        {"beside the box: everything in view", 7, 0, 0, true, true, true, true},
        {"inside: the open bottom layer and the top beyond it", 0, 0, 0, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        walk.walk(c.cx, c.cy, c.cz);
        EXPECT_EQ(walk.isShown(0, 1, 0), c.top0);
        EXPECT_EQ(walk.isShown(1, 1, 0), c.top1);
        EXPECT_EQ(walk.isShown(0, 0, 0), c.bottom0);
        EXPECT_EQ(walk.isShown(1, 0, 0), c.bottom1);
    }
}

TEST(SectionWalkTest, ASectionEnteredByAClosedFaceIsPassedWhenAnotherFaceOpensTheWay) {
    // The section east of the camera links only its north and west faces;
    // entered from the west it leads on north, so the far north-east
    // section is found although the section north of the camera is closed.
    SectionWalk walk;
    walk.resize(2, 1, 2);
    walk.setSection(0, 0, 1, SectionLinks::open(), true);          // camera
    walk.setSection(1, 0, 1, joining(F::NEG_X, F::NEG_Z), true);   // bend
    walk.setSection(0, 0, 0, SectionLinks::closed(), true);        // wall
    walk.setSection(1, 0, 0, SectionLinks::open(), true);          // beyond
    walk.walk(0, 0, 1);
    EXPECT_TRUE(walk.isShown(1, 0, 0));
    EXPECT_EQ(walk.shownCount(), 4);
    // Without the bend the far section is hidden.
    walk.setSection(1, 0, 1, SectionLinks::closed(), true);
    walk.walk(0, 0, 1);
    EXPECT_FALSE(walk.isShown(1, 0, 0));
    EXPECT_EQ(walk.shownCount(), 3);
}

TEST(SectionWalkTest, ACameraInsideOpaqueCellsShowsEverySectionInView) {
    SectionWalk walk;
    walk.resize(3, 1, 1);
    walk.setSection(0, 0, 0, SectionLinks::closed(), true);
    walk.setSection(1, 0, 0, SectionLinks::closed(), false);
    walk.setSection(2, 0, 0, SectionLinks::closed(), true);
    walk.reachAllInView();
    EXPECT_TRUE(walk.isShown(0, 0, 0));
    EXPECT_FALSE(walk.isShown(1, 0, 0));
    EXPECT_TRUE(walk.isShown(2, 0, 0));
}

} // namespace
