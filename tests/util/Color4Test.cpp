#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "util/Color4.h"

namespace {

void expectColour(const Color4& actual, const Color4& expected, const std::string& name, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << name << " r";
    EXPECT_NEAR(actual.g, expected.g, tolerance) << name << " g";
    EXPECT_NEAR(actual.b, expected.b, tolerance) << name << " b";
    EXPECT_NEAR(actual.a, expected.a, tolerance) << name << " a";
}

TEST(Color4, PacksToArgb) {
    struct Case { const char* name; Color4 colour; unsigned expected; };
    const Case cases[] = {
        {"white", Color4::WHITE, 0xFFFFFFFFu},
        {"red", Color4::RED, 0xFFFF0000u},
        {"green", Color4::GREEN, 0xFF00FF00u},
        {"blue", Color4::BLUE, 0xFF0000FFu},
        {"black", Color4::BLACK, 0xFF000000u},
        {"grey truncates 127.5", Color4::GREY, 0xFF7F7F7Fu},
        {"nil", Color4::NIL, 0x00000000u},
        {"products truncate", Color4(0.999f, 0.5f, 0.004f, 0.5f), 0x7FFE7F01u},
        {"channels above 1 are masked", Color4(2.0f, 0.0f, 0.0f, 1.0f), 0xFFFE0000u},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<unsigned>(c.colour.toARGB()), c.expected) << c.name;
}

TEST(Color4, FromHsb) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char* name; float h, s, v; Color4 expected; };
    const Case cases[] = {
        {"red", 0, 1, 1, Color4::RED},
        {"cyan", 0.5f, 1, 1, Color4(0, 1, 1, 1)},
        {"grey without saturation", 2, 0, 0.25f, Color4(0.25f, 0.25f, 0.25f, 1)},
        {"yellow", 1.0f / 6.0f, 1, 1, Color4(1, 1, 0, 1)},
        {"green", 1.0f / 3.0f, 1, 1, Color4(0, 1, 0, 1)},
        {"blue", 2.0f / 3.0f, 1, 1, Color4(0, 0, 1, 1)},
        {"magenta", 5.0f / 6.0f, 1, 1, Color4(1, 0, 1, 1)},
        {"whole turns wrap", 3.5f, 1, 1, Color4(0, 1, 1, 1)},
        {"negative hues wrap", -0.5f, 1, 1, Color4(0, 1, 1, 1)},
        {"just below a whole turn is red", -1e-9f, 1, 1, Color4::RED},
        {"half saturation, half brightness", 0, 0.5f, 0.5f, Color4(0.5f, 0.25f, 0.25f, 1)},
        {"hue that is not a number", nan, 1, 1, Color4::NIL},
    };
    for (const Case& c : cases) {
        Color4 colour(0.3f, 0.3f, 0.3f, 0.0f);
        colour.fromHSB(c.h, c.s, c.v);
        expectColour(colour, c.expected, c.name, 1e-5f);
    }
}

TEST(Color4, ClampKeepsChannelsInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Color4 colour(1.5f, -0.0f, 0.5f, 2.0f);
    colour.clamp();
    expectColour(colour, Color4(1, 0, 0.5f, 1), "above 1, minus zero and inside");
    EXPECT_FALSE(std::signbit(colour.g)) << "minus zero becomes zero";

    Color4 low(-3.0f, 0.0f, 1.0f, 1e-7f);
    low.clamp();
    expectColour(low, Color4(0, 0, 1, 1e-7f), "low");

    Color4 odd(nan, 0.25f, 5.0f, -1.0f);
    odd.clamp();
    EXPECT_TRUE(std::isnan(odd.r)) << "a channel that is not a number stays";
    EXPECT_EQ(odd.g, 0.25f);
    EXPECT_EQ(odd.b, 1.0f);
    EXPECT_EQ(odd.a, 0.0f);
}

TEST(Color4, LerpBlendsEveryChannel) {
    struct Case { const char* name; Color4 c1, c2; float t; Color4 expected; };
    const Case cases[] = {
        {"half way", Color4::BLACK, Color4::WHITE, 0.5f, Color4(0.5f, 0.5f, 0.5f, 1)},
        {"alpha too", Color4::NIL, Color4::WHITE, 0.25f, Color4(0.25f, 0.25f, 0.25f, 0.25f)},
        {"start", Color4::RED, Color4::BLUE, 0, Color4::RED},
        {"end", Color4::RED, Color4::BLUE, 1, Color4::BLUE},
        {"beyond the end extrapolates", Color4::NIL, Color4(0.5f, 0.5f, 0.5f, 0.5f), 2, Color4(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        Color4 colour;
        colour.lerp(c.c1, c.c2, c.t);
        expectColour(colour, c.expected, c.name);
    }
}

}  // namespace
