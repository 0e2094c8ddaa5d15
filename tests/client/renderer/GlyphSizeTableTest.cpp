/*
 * Builds glyph size files in memory, has a GlyphSizeTable adopt them and reads back the byte,
 * measured width, drawn advance and first column of chosen code points. A byte holds the first
 * inked column in its high four bits and the last one in its low four. Only a file of exactly
 * ENTRIES bytes makes the table present; after a failed adopt the lookups answer as for an empty
 * glyph.
 */
#include <gtest/gtest.h>

#include "client/renderer/GlyphSizeTable.h"
#include "client/support/GlyphSizeBytes.h"

namespace {

AssetFile fileOf(int size, unsigned char fill = 0) { return glyphSizeFile({}, fill, size); }

TEST(GlyphSizeTable, ByteGivesMeasuredAndDrawnAdvanceAndFirstColumn) {
    AssetFile file = fileOf(GlyphSizeTable::ENTRIES);
    // With span = last + 1 - first, the advance is span / 2 + 1, and the width is the same in
    // whole numbers. Byte 0x2c spans 13 - 2 = 11, so it draws 6.5 and measures 6. Byte 0x00
    // measures 0 but still draws 1.5.
    const struct Case { const char* name; int codePoint; unsigned char byte; int width; float advance; int first; } cases[] = {
        {"first 2 last 11", 0x4e00, 0x2b, 6, 6.0f, 2},
        {"first 2 last 12 draws half a pixel further", 0x4e01, 0x2c, 6, 6.5f, 2},
        {"full cell", 0x0100, 0x0f, 9, 9.0f, 0},
        {"one column at the right edge", 0x0101, 0xff, 1, 1.5f, 15},
        {"empty byte", 0x0102, 0x00, 0, 1.5f, 0},
        {"last entry", 0xffff, 0x3a, 5, 5.0f, 3},
        {"first entry", 0x0000, 0x07, 5, 5.0f, 0},
    };
    for (const Case& c : cases) file.data[c.codePoint] = c.byte;
    GlyphSizeTable table;
    ASSERT_TRUE(table.adopt(file));
    ASSERT_TRUE(table.present());
    for (const Case& c : cases) {
        EXPECT_EQ(table.byteOf(c.codePoint), c.byte) << c.name;
        EXPECT_EQ(table.charWidth(c.codePoint), c.width) << c.name;
        EXPECT_FLOAT_EQ(table.advance(c.codePoint), c.advance) << c.name;
        EXPECT_EQ(table.firstColumn(c.codePoint), c.first) << c.name;
    }
}

TEST(GlyphSizeTable, FileOfAnyOtherLengthIsDiscarded) {
    const struct Case { const char* name; int size; } cases[] = {
        {"empty", 0}, {"one short", GlyphSizeTable::ENTRIES - 1}, {"one long", GlyphSizeTable::ENTRIES + 1},
    };
    for (const Case& c : cases) {
        GlyphSizeTable table;
        // The fill 0x2b would measure 6, so the zeros below show that nothing of the rejected file
        // is used.
        EXPECT_FALSE(table.adopt(fileOf(c.size, 0x2b))) << c.name;
        EXPECT_FALSE(table.present()) << c.name;
        // Measuring finds nothing; drawing advances as an empty glyph.
        EXPECT_EQ(table.charWidth('a'), 0) << c.name;
        EXPECT_FLOAT_EQ(table.advance(0x4e00), 1.5f) << c.name;
        EXPECT_EQ(table.firstColumn(0x4e00), 0) << c.name;
    }
    GlyphSizeTable unread;
    EXPECT_FALSE(unread.adopt(AssetFile(nullptr, -1)));
    EXPECT_FALSE(unread.present());
}

TEST(GlyphSizeTable, LaterBadFileDropsAnEarlierTable) {
    GlyphSizeTable table;
    ASSERT_TRUE(table.adopt(fileOf(GlyphSizeTable::ENTRIES, 0x2b)));
    EXPECT_EQ(table.charWidth('a'), 6);
    EXPECT_FALSE(table.adopt(fileOf(12, 0x2b)));
    EXPECT_EQ(table.charWidth('a'), 0);
}

TEST(GlyphSizeTable, CodePointsOutsideTheTableReadAsEmpty) {
    GlyphSizeTable table;
    ASSERT_TRUE(table.adopt(fileOf(GlyphSizeTable::ENTRIES, 0x2b)));
    // One below the first entry, one past the last (0xffff), and the highest Unicode code point.
    // The table is filled with 0x2b, so an index that wrapped or was clamped into it would not
    // read 0.
    for (int c : {-1, 0x10000, 0x10ffff}) {
        EXPECT_EQ(table.byteOf(c), 0) << c;
        EXPECT_EQ(table.charWidth(c), 0) << c;
    }
}

}  // namespace
