/*
 * Draws ink into a sheet of 128 by 128 pixels, has a GlyphWidthTable measure it and checks the
 * width of single glyphs, then does the same with the font image the game ships. A width is the
 * rightmost inked column, counted from 0, plus 2; a blank cell gives 1 and the space is fixed at
 * 4. Zero therefore means that no sheet was measured.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "client/renderer/GlyphWidthTable.h"
#include "client/support/GlyphSheetPicture.h"
#include "platform/ImageDecoder.h"

namespace {

TEST(GlyphWidthTable, AdvanceIsTheRightmostInkedColumnPlusTwo) {
    GlyphSheetPicture sheet;
    sheet.inkColumns('+', 5);
    sheet.inkColumns('W', 8);
    sheet.ink('.', 0, 7);           // one dot in the bottom left corner
    sheet.ink('|', 6, 0);           // ink right of a gap counts
    sheet.ink('|', 1, 0);
    sheet.ink(' ', 0, 0);           // the space ignores its cell
    sheet.inkColumns(' ', 8);
    // The column is inked with its red value at 0, so the glyph must still measure as blank.
    sheet.ink('g', 7, 4, 0);        // only red counts as ink
    sheet.ink(255, 7, 7);           // the last cell of the sheet
    GlyphWidthTable table;
    ASSERT_TRUE(table.measure(sheet.rgba.data(), GlyphSheetPicture::SIZE, GlyphSheetPicture::SIZE));

    struct Case { const char* name; int glyph; int width; };
    // The plus has ink in columns 0 to 4, giving 4 + 2 = 6; the bar's ink at columns 1 and 6 gives
    // 6 + 2 = 8, whatever lies between.
    const Case cases[] = {
        {"blank", 'A', 1},         {"nul is blank", 0, 1},     {"space", ' ', 4},
        {"plus", '+', 6},          {"full cell", 'W', 9},      {"one dot", '.', 2},
        {"gap inside", '|', 8},    {"green only", 'g', 1},     {"last cell", 255, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.width(c.glyph), c.width) << c.name;
        EXPECT_EQ(table.widthF(c.glyph), static_cast<float>(c.width)) << c.name;
        EXPECT_EQ(table.floats()[c.glyph], static_cast<float>(c.width)) << c.name;
    }
}

TEST(GlyphWidthTable, MissingOrTooSmallSheetLeavesEveryWidthZero) {
    GlyphSheetPicture sheet;
    sheet.inkColumns('+', 5);
    struct Case { const char* name; const unsigned char* pixels; int width; int height; };
    const Case cases[] = {
        {"no pixels", nullptr, 128, 128},
        {"too narrow", sheet.rgba.data(), 64, 128},
        {"too short", sheet.rgba.data(), 128, 127},
    };
    for (const Case& c : cases) {
        GlyphWidthTable table;
        GlyphSheetPicture full;
        // A blank sheet measures 1 for ordinary glyphs and 4 for the space, so the zeros after the
        // failed call prove that the old widths were cleared and not merely left unset.
        ASSERT_TRUE(table.measure(full.rgba.data(), 128, 128));  // earlier widths are forgotten
        EXPECT_FALSE(table.measure(c.pixels, c.width, c.height)) << c.name;
        for (int glyph : {0, int(' '), int('+'), 255}) EXPECT_EQ(table.width(glyph), 0) << c.name << " " << glyph;
    }
}

TEST(GlyphWidthTable, ShippedSheetGivesBlankSpaceAndPlusTheirWidths) {
    ImageData image;
    // Without the variable the image is looked up below the current directory, so the test then
    // depends on where it is started.
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    const std::string path = std::string(dir ? dir : ".") + "/assets/images/font/default8.png";
    ASSERT_NE(ImageDecoder::decodeFile(path, 4, image), 0) << path;
    GlyphWidthTable table;
    ASSERT_TRUE(table.measure(image.pixels.get(), image.width, image.height));
    EXPECT_EQ(table.width(0), 1);     // blank cell
    EXPECT_EQ(table.width(' '), 4);
    EXPECT_EQ(table.width('+'), 6);   // five columns of ink
    EXPECT_EQ(table.width('i'), 2);   // one column
    EXPECT_EQ(table.width('W'), 6);
}

}  // namespace
