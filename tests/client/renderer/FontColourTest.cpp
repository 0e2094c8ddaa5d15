/*
 * Runs packed colour words through FontColour::of, with darkening on or off, and compares the four
 * channels that come back. A zero alpha byte reads as opaque, while the nonzero alphas tried pass
 * through unchanged.
 */
#include <gtest/gtest.h>

#include "client/renderer/FontColour.h"

namespace {

TEST(FontColour, AlphaZeroIsOpaqueAndDarkeningQuartersTheChannels) {
    // Darkening is an integer quarter that drops the remainder and skips alpha: 255 / 4 gives 63,
    // 0xe0 (224) gives 56.
    const struct Case { const char* name; unsigned colour; bool darken; int r, g, b, a; } cases[] = {
        {"plain rgb word is opaque", 0x00ffffff, false, 255, 255, 255, 255},
        {"channels in order", 0x00123456, false, 0x12, 0x34, 0x56, 255},
        {"explicit alpha stays", 0x80ff0000, false, 255, 0, 0, 0x80},
        {"alpha one is not opaque", 0x01ffffff, false, 255, 255, 255, 1},
        {"shadow of white", 0x00ffffff, true, 63, 63, 63, 255},
        {"shadow keeps alpha", 0x40e0a010, true, 56, 40, 4, 0x40},
        {"full word", 0xffffffff, false, 255, 255, 255, 255},
    };
    for (const Case& c : cases) {
        const FontColour f = FontColour::of(static_cast<int>(c.colour), c.darken);
        EXPECT_EQ(f.r, c.r) << c.name;
        EXPECT_EQ(f.g, c.g) << c.name;
        EXPECT_EQ(f.b, c.b) << c.name;
        EXPECT_EQ(f.a, c.a) << c.name;
    }
}

}  // namespace
