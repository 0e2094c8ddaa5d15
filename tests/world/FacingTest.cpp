/*
 * Steps one fixed cell through every face number, compares the cell reached, and steps back
 * through the opposite face.
 */
#include <gtest/gtest.h>

#include "world/Facing.h"

namespace {

TEST(FacingTest, EachFaceStepsToItsNeighbourAndBackAcrossTheOpposite) {
    struct Row {
        const char* name;
        int face;
        int x, y, z;
    };
    const Row rows[] = {
        {"below", 0, 10, 19, 30}, {"above", 1, 10, 21, 30}, {"towards -z", 2, 10, 20, 29},
        {"towards +z", 3, 10, 20, 31}, {"towards -x", 4, 9, 20, 30}, {"towards +x", 5, 11, 20, 30},
        {"no face below 0", -1, 10, 20, 30}, {"no face above 5", 6, 10, 20, 30},
    };
    for (const Row& r : rows) {
        int x = 10, y = 20, z = 30;
        Facing::step(r.face, x, y, z);
        EXPECT_EQ(x, r.x) << r.name;
        EXPECT_EQ(y, r.y) << r.name;
        EXPECT_EQ(z, r.z) << r.name;
        // Numbers outside 0 to 5 have no entry in the opposite table; they only have to leave the
        // cell unmoved.
        if (r.face < 0 || r.face > 5) continue;
        Facing::step(Facing::OPPOSITE_FACING[r.face], x, y, z);
        // Packs the cell into one number, 102030 for the start.
        EXPECT_EQ(x * 10000 + y * 100 + z, 10 * 10000 + 20 * 100 + 30) << r.name << ": and back";
    }
}

} // namespace
