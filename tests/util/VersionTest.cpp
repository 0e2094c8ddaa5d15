/*
 * Pins the game's version as text and as a number, so a version change has to update these
 * expectations too.
 */
#include <gtest/gtest.h>

#include <array>

#include "util/Common.h"
#include "util/SharedConstants.h"

namespace {

TEST(Version, TextForms) {
    EXPECT_EQ(Common::getGameVersionStringNet(), "0.8.1");
    EXPECT_EQ(Common::getGameVersionString(), "v0.8.1 alpha");
}

// The code is the sum of the parts times 10000000, 100000, 1000 and 1: 1, 2, 3, 4 gives 10203004.
// isVesion needs all four parts to match, so a differing last part is enough for false.
TEST(Version, NumberForms) {
    EXPECT_EQ(SharedConstants::getVersionCode(), 801000);
    EXPECT_EQ(SharedConstants::getVersionCode(0, 8, 1, 0), SharedConstants::getVersionCode());
    struct Case { std::array<int, 4> v; int code; bool isThis; };
    const Case cases[] = {
        {{0, 8, 1, 0}, 801000, true},
        {{0, 8, 1, 1}, 801001, false},
        {{0, 8, 0, 0}, 800000, false},
        {{0, 9, 1, 0}, 901000, false},
        {{1, 8, 1, 0}, 10801000, false},
        {{1, 2, 3, 4}, 10203004, false},
        {{0, 0, 0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SharedConstants::getVersionCode(c.v[0], c.v[1], c.v[2], c.v[3]), c.code) << c.code;
        EXPECT_EQ(SharedConstants::isVesion(c.v[0], c.v[1], c.v[2], c.v[3]), c.isThis) << c.code;
    }
}

}  // namespace
