/*
 * Builds single glyph quads from two small made-up tables, one of sheet widths and one of unicode
 * size bytes, and checks position, texture corner and cursor advance. The tables disagree about
 * 'A' on purpose, so its advance shows which one was used.
 */
#include <gtest/gtest.h>

#include "client/renderer/FontGlyph.h"
#include "client/renderer/GlyphSizeTable.h"
#include "client/renderer/GlyphWidthTable.h"
#include "client/support/GlyphSheetPicture.h"
#include "client/support/GlyphSizeBytes.h"

namespace {

// Just under 1/256, so a texture edge lands slightly short of its texel: 32 * k is 0.1249984, not
// 0.125.
constexpr float k = 0.0039062f;

class FontGlyphTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlyphSheetPicture sheet;
        sheet.inkColumns('A', 5);
        ASSERT_TRUE(widths.measure(sheet.rgba.data(), GlyphSheetPicture::SIZE, GlyphSheetPicture::SIZE));
        // Each size byte packs the first inked column in its high nibble and the last in its low
        // one: 0x2b spans columns 2 to 11.
        ASSERT_TRUE(sizes.adopt(glyphSizeFile({{'A', 0x1c}, {0x4e2d, 0x2b}, {0x4e2e, 0x2c}, {0xfffd, 0x1e}})));
    }
    GlyphWidthTable widths;
    GlyphSizeTable sizes;
};

TEST_F(FontGlyphTest, SpaceAdvancesFourAndDrawsNothing) {
    for (bool unicode : {false, true}) {
        const GlyphQuad q = FontGlyph::build(' ', 3.0f, 7.0f, unicode, widths, sizes);
        EXPECT_FALSE(q.drawn) << unicode;
        EXPECT_EQ(q.advance, 4.0f) << unicode;
    }
}

TEST_F(FontGlyphTest, SheetGlyphCoversItsCellAndAdvancesByItsWidth) {
    const GlyphQuad q = FontGlyph::build('A', 10.0f, 20.0f, false, widths, sizes);  // column 1, row 4
    ASSERT_TRUE(q.drawn);
    EXPECT_EQ(q.x0, 10.0f);
    EXPECT_EQ(q.x1, 18.0f);
    EXPECT_EQ(q.y0, 20.0f);
    EXPECT_EQ(q.y1, 28.0f);
    EXPECT_FLOAT_EQ(q.u0, 16.0f * k);
    EXPECT_FLOAT_EQ(q.u1, 31.99f * k);
    EXPECT_FLOAT_EQ(q.v0, 64.0f * k);
    EXPECT_FLOAT_EQ(q.v1, 79.99f * k);
    EXPECT_LT(q.u1, 32.0f / 256.0f);  // never samples the next cell
    EXPECT_EQ(q.advance, 6.0f);
}

TEST_F(FontGlyphTest, UnicodeGlyphMovesLeftByItsFirstColumnAndCountsHalfPixels) {
    // The advance is half the inked width plus one: columns 2 to 12 give 11 / 2 + 1 = 6.5. The
    // texture cell comes from the low byte, so 0x2d is column 13, row 2.
    const struct Case { const char* name; int c; float x; bool unicode; float x0; float advance; float u0; float v0; } cases[] = {
        {"first 2 last 11", 0x4e2d, 10.0f, true, 8.0f, 6.0f, 13 * 16 * k, 2 * 16 * k},
        {"first 2 last 12", 0x4e2e, 10.0f, true, 8.0f, 6.5f, 14 * 16 * k, 2 * 16 * k},
        {"above 255 without the flag", 0x4e2d, 10.0f, false, 8.0f, 6.0f, 13 * 16 * k, 2 * 16 * k},
        {"plain letter of a unicode string", 'A', 10.0f, true, 9.0f, 7.0f, 16 * k, 64 * k},
        {"half pixel cursor rounds down", 0x4e2e, 10.5f, true, 8.0f, 6.5f, 14 * 16 * k, 2 * 16 * k},
        {"beyond the pages is the replacement", 0x1f600, 10.0f, true, 9.0f, 8.0f, 13 * 16 * k, 15 * 16 * k},
    };
    for (const Case& c : cases) {
        const GlyphQuad q = FontGlyph::build(c.c, c.x, 0.0f, c.unicode, widths, sizes);
        ASSERT_TRUE(q.drawn) << c.name;
        EXPECT_EQ(q.x0, c.x0) << c.name;
        EXPECT_EQ(q.x1, c.x0 + 8.0f) << c.name;  // half size: 16 pixels on 8 units
        EXPECT_FLOAT_EQ(q.advance, c.advance) << c.name;
        EXPECT_FLOAT_EQ(q.u0, c.u0) << c.name;
        EXPECT_FLOAT_EQ(q.v0, c.v0) << c.name;
    }
}

// The page is the code point's high byte up to 0xffff; past that, 0xfffd stands in, hence page
// 0xff. 0xffff itself is still in range and maps to itself.
TEST_F(FontGlyphTest, CodePointsBeyondThePagesUseTheReplacementPage) {
    const struct Case { int c; int page; } cases[] = {
        {'a', 0}, {0xff, 0}, {0x100, 1}, {0x4e2d, 0x4e}, {0xffff, 0xff}, {0x10000, 0xff}, {0x10ffff, 0xff},
    };
    for (const Case& c : cases) EXPECT_EQ(FontGlyph::pageOf(c.c), c.page) << std::hex << c.c;
    EXPECT_EQ(FontGlyph::glyphFor(0x1f600), 0xfffd);
    EXPECT_EQ(FontGlyph::glyphFor(0xffff), 0xffff);
}

}  // namespace
