/*
 * Checks text measuring in pixels against small made-up glyph tables, and the splitting of text
 * into paragraphs and words. There are two width sources: the glyph sheet, and a size table that
 * takes over for a whole string once it holds a character above 255. Width and height build on
 * those, while containsUnicodeChar and getParagraphs are static and need no tables. The fixture
 * fills the tables before each test, so expected numbers can be added up by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/renderer/TextMeasure.h"
#include "client/support/GlyphSheetPicture.h"
#include "client/support/GlyphSizeBytes.h"

namespace {

const std::string kHan = "\xe4\xb8\xad";          // U+4E2D
const std::string kBeyond = "\xf0\x9f\x98\x80";   // U+1F600, past the pages

// Sheet widths: a 4, b 6, W 9, everything else blank (1), space 4.
// Size table: a 5, b 6, U+4E2D 9, the replacement glyph 8, everything else 0.
class TextMeasureTest : public ::testing::Test {
protected:
    // A letter with ink in n columns measures n + 1, so 3, 5 and 8 give 4, 6 and 9. A failed
    // ASSERT here keeps the test body from running on half-filled tables.
    void SetUp() override {
        GlyphSheetPicture sheet;
        sheet.inkColumns('a', 3);
        sheet.inkColumns('b', 5);
        sheet.inkColumns('W', 8);
        ASSERT_TRUE(measure.glyphWidths().measure(sheet.rgba.data(), GlyphSheetPicture::SIZE, GlyphSheetPicture::SIZE));
        ASSERT_TRUE(measure.glyphSizes().adopt(glyphSizeFile({{'a', 0x07}, {'b', 0x2b}, {0x4e2d, 0x0f}, {0xfffd, 0x1e}})));
        // Gets the same sheet but no size table, to show what Unicode text measures without one.
        ASSERT_TRUE(noSizes.glyphWidths().measure(sheet.rgba.data(), GlyphSheetPicture::SIZE, GlyphSheetPicture::SIZE));
    }
    TextMeasure measure;
    TextMeasure noSizes;
};

TEST_F(TextMeasureTest, WidthIsTheWidestLine) {
    // The table is chosen once for the whole string: in "ab\n" + kHan the first line has only
    // plain letters, yet it measures 5 + 6 = 11 from the size table, not 10 from the sheet. The
    // literal after \xff is split because a hex escape would otherwise take in the b as another
    // digit.
    const struct Case { const char* name; std::string text; int width; } cases[] = {
        {"empty", "", 0},
        {"space", " ", 4},
        {"blank glyph", "x", 1},
        {"two glyphs", "ab", 10},
        {"space between", "a b", 14},
        {"second line wider", "ab\nWWW", 27},
        {"first line wider", "WWW\nab", 27},
        {"line feed alone", "\n", 0},
        {"stops at an invalid byte", "a\xff" "b", 4},
        {"unicode string measures letters from the size table", "a" + kHan, 14},
        {"unicode space still 4", "a " + kHan, 18},
        {"unicode glyph without a size byte adds nothing", "x" + kHan, 9},
        {"unicode lines", "ab\n" + kHan, 11},
        {"beyond the pages measures as the replacement", "a" + kBeyond, 13},
    };
    for (const Case& c : cases) EXPECT_EQ(measure.width(c.text), c.width) << c.name;
}

TEST_F(TextMeasureTest, WithoutSizeTableUnicodeMeasuresOnlySpaces) {
    EXPECT_EQ(noSizes.width("ab"), 10);
    EXPECT_EQ(noSizes.width("ab" + kHan), 0);
    // A space is a fixed 4 that needs no table; the letters and the Han character add 0.
    EXPECT_EQ(noSizes.width("a b" + kHan), 4);
    EXPECT_EQ(noSizes.charWidth(0x4e2d, false), 0);
    EXPECT_EQ(noSizes.charWidth('a', true), 0);
}

TEST_F(TextMeasureTest, CharWidthPicksTheTableByFlagAndCodePoint) {
    // The flag matters only up to 255. Above that the size table is used even when the flag is
    // false, and code points past the pages take the replacement glyph's 8.
    const struct Case { const char* name; int c; bool unicode; int width; } cases[] = {
        {"sheet letter", 'a', false, 4},   {"letter as unicode", 'a', true, 5},
        {"space", ' ', false, 4},          {"space as unicode", ' ', true, 4},
        {"above 255", 0x4e2d, false, 9},   {"no size byte", 'x', true, 0},
        {"beyond the pages", 0x1f600, false, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(measure.charWidth(c.c, c.unicode), c.width) << c.name;
}

TEST_F(TextMeasureTest, PixelLengthSumsTheSheetWidthOfEveryByte) {
    EXPECT_FLOAT_EQ(measure.getPixelLength(""), 0.0f);
    EXPECT_FLOAT_EQ(measure.getPixelLength("a b"), 14.0f);
    // Unlike width, this neither splits lines nor decodes UTF-8: 4 + 1 + 6 = 11, where the widest
    // line alone would be 6.
    EXPECT_FLOAT_EQ(measure.getPixelLength("a\nb"), 11.0f);  // the line feed's blank cell counts 1
    EXPECT_FLOAT_EQ(measure.getPixelLength(kHan), 3.0f);     // three bytes, each a blank cell
}

TEST(TextMeasureUnicode, ContainsUnicodeCharLooksAbove255UntilAnInvalidSequence) {
    // The limit is the code point, not the byte count: \xc3\xa9 is two bytes but decodes to 233,
    // while \xc4\x80 is 256 and counts. Reading stops at an invalid byte, so a later Han character
    // is not seen.
    const struct Case { const char* name; std::string text; bool unicode; } cases[] = {
        {"empty", "", false},
        {"ascii", "abc", false},
        {"latin 1", "caf\xc3\xa9", false},
        {"U+0100", "\xc4\x80", true},
        {"han after letters", "ab" + kHan, true},
        {"beyond the pages", kBeyond, true},
        {"hidden behind an invalid byte", "a\xff" + kHan, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TextMeasure::containsUnicodeChar(c.text), c.unicode) << c.name;
}

TEST(TextMeasureParagraphs, LinesBecomeWordLists) {
    using P = std::vector<TextMeasure::Paragraph>;
    const std::string longLine(5000, 'a');
    // Each line feed closes a paragraph, even one without words. Text left after the last feed
    // makes one more, so two trailing spaces give an empty paragraph while a final feed with
    // nothing after it gives none.
    const struct Case { const char* name; std::string text; P paragraphs; } cases[] = {
        {"empty text has no paragraph", "", {}},
        {"words", "ab cd", {{"ab", "cd"}}},
        {"empty middle line", "a\n\nb", {{"a"}, {}, {"b"}}},
        {"final line feed adds no line", "a\n", {{"a"}}},
        {"line feed alone", "\n", {{}}},
        {"tabs, carriage returns and runs of spaces", " a\t b\r\n  ", {{"a", "b"}, {}}},
        {"long lines are kept with the lines after them", longLine + "\nb c", {{longLine}, {"b", "c"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextMeasure::getParagraphs(c.text), c.paragraphs) << c.name;
}

TEST_F(TextMeasureTest, HeightCountsWrappedLinesAndEmptyParagraphs) {
    // Each line is 10 high, and a line must stay below the maximum width. "ab ab" is 10 + 4 + 10 =
    // 24, so at 24 every word gets its own line (30), while at 25 two words fit and the third
    // wraps (20). Words are never broken: six W are 54 wide but still one line at width 5.
    const struct Case { const char* name; std::string text; int maxWidth; int height; } cases[] = {
        {"empty text", "", 100, 0},
        {"one word", "a", 100, 10},
        {"empty middle paragraph counts a line", "a\n\nb", 100, 30},
        {"final line feed", "a\n", 100, 10},
        {"line exactly at the width wraps", "ab ab ab", 24, 30},   // "ab ab" measures 24
        {"line below the width stays", "ab ab ab", 25, 20},
        {"all on one line", "ab ab ab", 1000, 10},
        {"a word wider than the width is one line", "WWWWWW", 5, 10},
        {"long line still counts", std::string(5000, 'a') + "\nb", 100, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(measure.height(c.text, c.maxWidth), c.height) << c.name;
}

}  // namespace
