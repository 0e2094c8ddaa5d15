/*
 * Checks the generated font pictures and the width table that goes with them. Small helpers
 * measure the inked columns and rows of a cell, and the tests compare these with expected
 * advances, alignment and table bytes. The 8-pixel sheet and the table are loaded once for the
 * suite and shared read-only, while the 256 Unicode pages are loaded one at a time inside the
 * tests. Each test first asserts that its shared data is usable, because loading itself asserts
 * nothing.
 */
#include "GeneratedAssetFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Picture = GeneratedAssetFiles::Picture;

// Red alone decides; onlyInkAndClear() makes sure that the other channels agree with it.
bool inked(const Picture& p, int x, int y) { return p.at(x, y)[0] > 0; }

// Leftmost and rightmost inked column of a square cell, -1 when empty.
struct Columns {
    int first = -1;
    int last = -1;
};

Columns columnsOf(const Picture& p, int cellX, int cellY, int size) {
    Columns c;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (inked(p, cellX + x, cellY + y)) {
                if (c.first < 0) c.first = x;
                c.last = x;
                // One inked pixel settles a column, so the rest of it is skipped. A glyph inked in
                // columns 0 and 1 gives first 0 and last 1.
                break;
            }
        }
    }
    return c;
}

// The advance the 8-bit font gives a glyph: rightmost inked column + 2,
// 1 for a blank cell.
int advance8(const Picture& sheet, int code) {
    // The sheet has 16 cells per row: 'A' is 65, so column 1 and row 4, with its corner at pixel
    // 8, 32.
    Columns c = columnsOf(sheet, (code % 16) * 8, (code / 16) * 8, 8);
    return c.last < 0 ? 1 : c.last + 2;
}

int lowestInkedRow8(const Picture& sheet, int code) {
    int lowest = -1;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Rows are scanned downwards, so the last assignment is the lowest inked row; a blank
            // cell leaves -1.
            if (inked(sheet, (code % 16) * 8 + x, (code / 16) * 8 + y)) lowest = y;
        }
    }
    return lowest;
}

// Every pixel is either glyph ink (opaque white) or empty (all zero): the
// width scan reads only red, and the text colour comes from the vertices.
bool onlyInkAndClear(const Picture& p) {
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        bool clear = p.rgba[i] == 0 && p.rgba[i + 1] == 0 && p.rgba[i + 2] == 0 && p.rgba[i + 3] == 0;
        bool ink = p.rgba[i] == 255 && p.rgba[i + 1] == 255 && p.rgba[i + 2] == 255 && p.rgba[i + 3] == 255;
        if (!clear && !ink) return false;
    }
    return true;
}

std::string pageName(int page) {
    char name[32];
    // Two upper-case hex digits with a leading zero, so page 10 becomes glyph_0A.png.
    std::snprintf(name, sizeof name, "images/font/glyph_%02X.png", page);
    return name;
}

class FontAssetTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite; TearDownTestSuite() deletes both objects after
    // the last.
    static void SetUpTestSuite() {
        sheet_ = new Picture(GeneratedAssetFiles::loadPicture(GeneratedAssetFiles::assetPath("images/font/default8.png")));
        sizes_ = new std::vector<std::uint8_t>(
            GeneratedAssetFiles::readBytes(GeneratedAssetFiles::assetPath("images/font/glyph_sizes.bin")));
    }
    static void TearDownTestSuite() {
        delete sheet_;
        delete sizes_;
    }
    static Picture* sheet_;
    static std::vector<std::uint8_t>* sizes_;
};

Picture* FontAssetTest::sheet_ = nullptr;
std::vector<std::uint8_t>* FontAssetTest::sizes_ = nullptr;

TEST_F(FontAssetTest, SheetIs128SquareRgbaWithOnlyInkAndClearPixels) {
    ASSERT_TRUE(sheet_->valid());
    EXPECT_EQ(sheet_->width, 128);
    EXPECT_EQ(sheet_->height, 128);
    EXPECT_EQ(sheet_->channels, 4);
    EXPECT_TRUE(onlyInkAndClear(*sheet_));
}

TEST_F(FontAssetTest, SheetAdvancesFollowTheWidthRule) {
    ASSERT_TRUE(sheet_->valid());
    struct Row {
        const char* name;
        int code;
        int advance;
    };
    const Row rows[] = {
        {"capital A, five columns", 'A', 6},  {"capital W", 'W', 6},
        {"capital I, three columns", 'I', 4}, {"small i, one column", 'i', 2},
        {"small l, two columns", 'l', 3},     {"exclamation", '!', 2},
        {"full stop", '.', 2},                {"bar", '|', 2},
        {"small f", 'f', 5},                  {"small t", 't', 5},
        {"digit 9", '9', 6},                  {"underscore caret", '_', 6},
        {"copyright sign is wide", 169, 8},   {"blank control code 0", 0, 1},
        {"blank control code 10", 10, 1},     {"blank delete", 127, 1},
        {"blank C1 control 128", 128, 1},     {"blank C1 control 159", 159, 1},
        {"no-break space stays blank", 160, 1}, {"space cell is blank", ' ', 1},
    };
    // The advance exceeds the last inked column by 2, so 6 for 'A' means ink up to column 4, and 8
    // for code 169 means up to column 6.
    for (const Row& r : rows) EXPECT_EQ(advance8(*sheet_, r.code), r.advance) << r.name;
}

TEST_F(FontAssetTest, SheetHasEveryPrintableGlyphLeftAligned) {
    ASSERT_TRUE(sheet_->valid());
    std::vector<int> codes;
    for (int c = 33; c <= 126; ++c) codes.push_back(c);
    // Codes 127 to 160 are left out because they are not ordinary glyphs: several are checked as
    // blank above, and 157 holds the marker tested below.
    for (int c = 161; c <= 255; ++c) codes.push_back(c);
    for (int c : codes) {
        Columns cols = columnsOf(*sheet_, (c % 16) * 8, (c / 16) * 8, 8);
        EXPECT_EQ(cols.first, 0) << "glyph " << c << " must start in column 0";
    }
    // The "more than one" slot marker sits in the lower right instead.
    Columns marker = columnsOf(*sheet_, (157 % 16) * 8, (157 / 16) * 8, 8);
    EXPECT_GT(marker.first, 0);
    EXPECT_EQ(lowestInkedRow8(*sheet_, 157), 7);
}

TEST_F(FontAssetTest, SheetKeepsCapitalsAboveTheDescenderRow) {
    ASSERT_TRUE(sheet_->valid());
    // A blank cell would give -1 and pass here, but the left-alignment test already requires ink
    // in every capital. Row 7 is the bottom row, kept for descenders.
    for (int c = 'A'; c <= 'Z'; ++c) EXPECT_LE(lowestInkedRow8(*sheet_, c), 6) << static_cast<char>(c);
    for (int c : {'g', 'j', 'p', 'q', 'y', ',', ';'}) EXPECT_EQ(lowestInkedRow8(*sheet_, c), 7) << static_cast<char>(c);
    for (int c : {'a', 'e', 'o', 'x', '.'}) EXPECT_EQ(lowestInkedRow8(*sheet_, c), 6) << static_cast<char>(c);
}

TEST_F(FontAssetTest, EveryUnicodePageIs256SquareRgba) {
    for (int page = 0; page < 256; ++page) {
        Picture p = GeneratedAssetFiles::loadPicture(GeneratedAssetFiles::assetPath(pageName(page)));
        // Fatal, so the first unreadable page ends the loop.
        ASSERT_TRUE(p.valid()) << pageName(page);
        EXPECT_EQ(p.width, 256) << pageName(page);
        EXPECT_EQ(p.height, 256) << pageName(page);
        EXPECT_EQ(p.channels, 4) << pageName(page);
        EXPECT_TRUE(onlyInkAndClear(p)) << pageName(page);
    }
}

TEST_F(FontAssetTest, WidthTableHasOneByteForEveryCodePoint) {
    // 256 pages of 256 cells each, indexed directly by code point.
    EXPECT_EQ(sizes_->size(), 65536u);
}

// On sampled pages the table must describe exactly the ink of each cell.
TEST_F(FontAssetTest, WidthTableMatchesThePages) {
    // The loop indexes up to 0xFFFF, so a shorter table has to stop the test here.
    ASSERT_EQ(sizes_->size(), 65536u);
    for (int page : {0x00, 0x01, 0x04, 0x25, 0x30, 0x4E, 0xAC, 0xD8, 0xE0, 0xFF}) {
        Picture p = GeneratedAssetFiles::loadPicture(GeneratedAssetFiles::assetPath(pageName(page)));
        ASSERT_TRUE(p.valid()) << pageName(page);
        for (int i = 0; i < 256; ++i) {
            int code = page * 256 + i;
            Columns c = columnsOf(p, (i % 16) * 16, (i / 16) * 16, 16);
            // The high four bits hold the first inked column and the low four the last: ink from
            // column 2 to 13 gives 0x2D. A blank cell is 0.
            int expected = c.last < 0 ? 0 : (c.first << 4 | c.last);
            // First and last column 0 would pack to 0 as well, which already means blank.
            if (c.last >= 0 && expected == 0) expected = 0x01;  // ink only in column 0 keeps a width
            EXPECT_EQ((*sizes_)[code], expected) << "code point " << code;
        }
    }
}

TEST_F(FontAssetTest, WidthTableSamplesHaveTheExpectedShape) {
    ASSERT_EQ(sizes_->size(), 65536u);
    struct Row {
        const char* name;
        int code;
        bool empty;
        bool wide;  // reaches past the left half of the cell
    };
    const Row rows[] = {
        {"latin capital A", 0x41, false, false},    {"latin small e acute", 0xE9, false, false},
        {"cyrillic zhe", 0x416, false, false},       {"snowman", 0x2603, false, true},
        {"ideograph one", 0x4E00, false, true},      {"hangul ga", 0xAC00, false, true},
        {"space", 0x20, true, false},                {"line feed control", 0x0A, true, false},
        {"C1 control", 0x85, true, false},           {"surrogate", 0xD800, true, false},
    };
    for (const Row& r : rows) {
        std::uint8_t b = (*sizes_)[r.code];
        EXPECT_EQ(b == 0, r.empty) << r.name;
        if (!r.empty) {
            EXPECT_LE(b >> 4, b & 15) << r.name;
            // Columns 0 to 7 are the left half of a 16-pixel cell, so 0x2D, ending in column 13,
            // counts as wide.
            EXPECT_EQ((b & 15) > 7, r.wide) << r.name;
        }
    }
}

}  // namespace
