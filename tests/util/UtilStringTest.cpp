/*
 * Pins the exact results of the string helpers in Util and of splitString, edge cases included. A
 * test usually holds a table of inputs with expected results and walks it in one loop. The checks
 * in these loops are non-fatal, so a failing row leaves the rest to run, and its name or input is
 * printed with the failure. Helpers that edit their argument get a fresh copy of the row's text.
 * The line-wrapping tests share a fixture with simple byte widths, so their breaks can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "util/Util.h"

namespace {

// An empty affix matches both ends of any text, even an empty one, while an affix longer than the
// text matches neither.
TEST(UtilString, PrefixAndSuffix) {
    struct Case { const char* s; const char* affix; bool starts; bool ends; };
    const Case cases[] = {
        {"abc", "", true, true},
        {"", "", true, true},
        {"abc", "ab", true, false},
        {"abc", "bc", false, true},
        {"abc", "abc", true, true},
        {"ab", "abc", false, false},
        {"", "a", false, false},
        {"aXa", "a", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::startsWith(c.s, c.affix), c.starts) << c.s << " / " << c.affix;
        EXPECT_EQ(Util::endsWith(c.s, c.affix), c.ends) << c.s << " / " << c.affix;
    }
}

// The result includes the dot, so "trailing." gives "." and not an empty string, which is kept for
// text without a dot.
TEST(UtilString, ExtensionRunsFromTheFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.tar.gz", ".tar.gz"},
        {"name", ""},
        {".hidden", ".hidden"},
        {"", ""},
        {"world.dat", ".dat"},
        {"trailing.", "."},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(Util::getExtension(path), expected) << path;
}

// The values follow h = 31 * h + byte from h = 0: "abc" gives 97, then 31 * 97 + 98 = 3105, then
// 31 * 3105 + 99 = 96354. With unsigned bytes the "\xFF" row would give 255.
TEST(UtilString, HashCodeWrapsOverSignedBytes) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"abc", 96354},
        {"\xFF", -1},                      // a byte above 127 counts as negative
        {"a\x80", 31 * 97 - 128},
        {"polygenelubricants", INT_MIN},   // wraps through 32 bits
        {"the quick brown fox", 1302335171},
    };
    for (const auto& [s, expected] : cases) EXPECT_EQ(Util::hashCode(s), expected) << s;
}

// INT_MIN is a row because its magnitude does not fit in an int, so a conversion that negates
// first and then writes digits would overflow.
TEST(UtilString, ToStringGivesPlainDecimal) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-45, "-45"}, {7, "7"}, {1000, "1000"},
        {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(Util::toString(n), expected) << n;
}

// The second text is UTF-8 with two-byte letters. Its bytes above 127 must come back unchanged,
// since altering one byte of a pair would give another character or an invalid sequence.
TEST(UtilString, ToLowerChangesOnlyAsciiLetters) {
    EXPECT_EQ(Util::toLower("AbC-XyZ 19"), "abc-xyz 19");
    EXPECT_EQ(Util::toLower("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(Util::toLower(""), "");
}

// A placeholder is the percent sign alone; a letter behind it is ordinary text, so "%s" with "a"
// gives "as". The byte 0x7F stays in the output and makes the byte after it literal: in "\x7F%%"
// the first percent is copied and the second takes the argument.
TEST(UtilString, SimpleFormatFillsPlaceholdersInOrder) {
    struct Case { const char* name; std::string fmt; std::vector<std::string> args; std::string expected; };
    // The expected "\x7F\x7F" "as" is written as two literals because a hex escape takes in all
    // hex digits that follow, and 'a' is one.
    const Case cases[] = {
        {"double percent is one percent", "%%", {"x"}, "%"},
        {"trailing percent appends", "a%", {"x"}, "ax"},
        {"no argument left drops the percent", "%s", {}, "s"},
        {"character after the placeholder stays", "{\"%\": \"%\"}", {"a", "b"}, "{\"a\": \"b\"}"},
        {"empty template", "", {"x"}, ""},
        {"arguments run out midway", "%s and %s", {"1"}, "1s and s"},
        {"extra arguments ignored", "%d", {"a", "b"}, "ad"},
        {"trailing percent without argument", "x%", {}, "x"},
        {"escape makes a percent literal", "\x7F%%", {"a"}, "\x7F%a"},
        {"escape makes an escape literal", "\x7F\x7F%s", {"a"}, "\x7F\x7F" "as"},
        {"escape at the end", "ab\x7F", {"a"}, "ab\x7F"},
        {"plain text", "hello", {"a"}, "hello"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::simpleFormat(c.fmt, c.args), c.expected) << c.name;
}

// A maxCount of -1 means no limit. An unlimited replacement that contains its pattern must go on
// behind the inserted text or it would never end: "aXa" becomes "aaXa", then "aaXaa". With a count
// the search starts at the front again, so "a" becomes "aa", then "aaa".
TEST(UtilString, StringReplaceCountsAndTerminates) {
    struct Case { const char* name; std::string s, from, to; int maxCount; std::string expected; };
    const Case cases[] = {
        {"count 0 changes nothing", "aaa", "a", "b", 0, "aaa"},
        {"count 1 replaces the first", "aaa", "a", "b", 1, "baa"},
        {"count 2", "aaa", "a", "b", 2, "bba"},
        {"unlimited replaces all", "aaa", "a", "b", -1, "bbb"},
        {"count above the occurrences", "abab", "ab", "", 5, ""},
        {"text joined by a replacement is found again", "aab", "ab", "b", -1, "b"},
        {"absent pattern", "abc", "x", "y", -1, "abc"},
        {"empty pattern replaces nothing", "abc", "", "x", -1, "abc"},
        {"empty pattern with a count", "abc", "", "x", 3, "abc"},
        {"self-containing, unlimited: each original once", "aXa", "a", "aa", -1, "aaXaa"},
        {"self-containing, unlimited, pattern at the end", "ab", "b", "bb", -1, "abb"},
        {"self-containing with a count restarts at the front", "a", "a", "aa", 2, "aaa"},
        {"replacement equal to the pattern", "aba", "a", "a", -1, "aba"},
        {"longer replacement", "x.y", ".", "::", -1, "x::y"},
    };
    for (const Case& c : cases) {
        std::string s = c.s;
        std::string& result = Util::stringReplace(s, c.from, c.to, c.maxCount);
        EXPECT_EQ(s, c.expected) << c.name;
        // Equal text would not tell the argument from some other string, so the addresses are
        // compared.
        EXPECT_EQ(&result, &s) << c.name << ": edits in place";
    }
}

// A word is deleted until it no longer occurs, before the next one is tried: "wwoodood" loses its
// inner "wood", which joins a new "wood" that goes as well.
TEST(UtilString, RemoveAllDeletesEveryWordInTurn) {
    struct Case { const char* name; std::string s; std::vector<const char*> words; std::string expected; };
    const Case cases[] = {
        {"words in order", "ironwoodsword", {"wood", "iron"}, "sword"},
        {"text joined by a deletion goes too", "wwoodood", {"wood"}, ""},
        {"every occurrence", "goldgoldaxe", {"gold"}, "axe"},
        {"absent words", "pickaxe", {"wood", "stone"}, "pickaxe"},
        {"empty and null words are skipped", "banana", {"", nullptr, "a"}, "bnn"},
        {"no words", "abc", {}, "abc"},
    };
    for (const Case& c : cases) {
        std::string s = c.s;
        // The words go in as a pointer and a count. For the row without words data() may be null,
        // so the count of 0 has to keep it from being read.
        Util::removeAll(s, c.words.data(), static_cast<int>(c.words.size()));
        EXPECT_EQ(s, c.expected) << c.name;
    }
}

// An invalid sequence ends the count without an error, and the code points before it still count.
// The row with a zero byte passes its length of 3, as building the string from the literal alone
// would stop at the zero.
TEST(UtilString, Utf8LengthStopsAtTheFirstInvalidSequence) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xC3\xA9" "b", 3},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},
        {"\xF0\x9F\x98\x80", 1},
        {"ab\xFF" "cd", 2},        // third byte starts an invalid sequence
        {"ab\xC3", 2},             // cut in the middle of a code point
        {"\x80" "abc", 0},         // stray continuation byte first
        {"a\xC0\xAF", 1},          // overlong form
        {std::string("a\0b", 3), 3},
    };
    for (const auto& [s, expected] : cases) EXPECT_EQ(Util::utf8len(s), expected) << s;
}

// Both indices count code points, not bytes; to is exclusive, and -1 stands for the end. From 1 to
// 3 therefore yields two code points in three bytes.
TEST(UtilString, Utf8SubstringCutsAtCodePoints) {
    // Four code points in seven bytes (1 + 2 + 1 + 3), so index 4 is the end.
    const std::string mixed = "a\xC3\xA9" "b\xE6\x97\xA5";  // a é b 日
    struct Case { const char* name; std::string s; int from, to; std::string expected; };
    const Case cases[] = {
        {"middle", mixed, 1, 3, "\xC3\xA9" "b"},
        {"to the end", mixed, 1, -1, "\xC3\xA9" "b\xE6\x97\xA5"},
        {"whole", mixed, 0, -1, mixed},
        {"empty range", mixed, 2, 2, ""},
        {"to beyond the end", mixed, 2, 10, "b\xE6\x97\xA5"},
        {"from at the end", mixed, 4, -1, ""},
        {"from beyond the end", mixed, 6, -1, ""},
        {"reversed range", mixed, 3, 1, ""},
        {"stops at an invalid sequence", "ab\xFF" "cd", 0, -1, "ab"},
        {"from past an invalid sequence", "ab\xFF" "cd", 3, -1, ""},
        {"empty string", "", 0, -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::utf8substring(c.s, c.from, c.to), c.expected) << c.name;
}

// Blanks inside the text stay. Using isspace instead would break the last row, because it also
// accepts \v.
TEST(UtilString, TrimStripsWhiteSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"  a b \t\r\n", "a b"},
        {"\n\ta", "a"},
        {"a", "a"},
        {"", ""},
        {" \t\r\n ", ""},
        {"\va\v", "\va\v"},  // only the four blanks are trimmed
    };
    for (const auto& [s, expected] : cases) EXPECT_EQ(Util::stringTrim(s), expected) << s;
}

// The set is a collection of single characters, not a prefix or suffix. With neither side chosen,
// or with an empty set, the result is an empty string and not the unchanged text.
TEST(UtilString, TrimBySetAndSide) {
    struct Case { std::string s, set; bool left, right; std::string expected; };
    const Case cases[] = {
        {"xyaxy", "xy", true, false, "axy"},
        {"xyaxy", "xy", false, true, "xya"},
        {"xyaxy", "xy", true, true, "a"},
        {"xyaxy", "xy", false, false, ""},
        {"abc", "", true, true, ""},
        {"", "x", true, true, ""},
        {"xxx", "x", true, true, ""},
        {"xxx", "x", false, true, ""},
        {"abc", "x", true, true, "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::stringTrim(c.s, c.set, c.left, c.right), c.expected)
            << c.s << " [" << c.set << "] " << c.left << c.right;
    }
}

// A delimiter closes a segment, so a final one opens no further empty segment: "a,b,," gives "a",
// "b" and "", and an empty text gives none.
TEST(UtilString, SplitStringReadsSegmentsLikeLines) {
    struct Case { std::string s; char delim; std::vector<std::string> expected; };
    const Case cases[] = {
        {"a,,b,", ',', {"a", "", "b"}},
        {"", ',', {}},
        {"a", ',', {"a"}},
        {",a", ',', {"", "a"}},
        {",", ',', {""}},
        {"a,b,,", ',', {"a", "b", ""}},
        {"k:v:w", ':', {"k", "v", "w"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        splitString(c.s, c.delim, out);
        EXPECT_EQ(out, c.expected) << c.s;
    }
    std::vector<std::string> kept{"first"};
    splitString("x,y", ',', kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "x", "y"})) << "out is not cleared";
}

class StringSplitTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::pair<std::string, float>>;

    // The cast keeps the index within 0 to 255: where char is signed, '\xE9' would otherwise be
    // -23 and write before the array.
    StringSplitTest() {
        for (float& w : widths) w = 1.0f;
        widths[static_cast<unsigned char>('W')] = 10.0f;
        widths[static_cast<unsigned char>('h')] = 0.5f;
        widths[static_cast<unsigned char>('\xE9')] = 2.0f;
    }

    // Gathers the lines in the order stringSplit hands them to its callback, copying the text so
    // that it outlives the call.
    Lines split(const std::string& s, int maxWidth) const {
        Lines lines;
        Util::stringSplit(s, maxWidth, widths, [&](const std::string& line, float width) {
            lines.emplace_back(line, width);
        });
        return lines;
    }

    float widths[256];
};

// A line breaks once its width, cut to an integer, exceeds maxWidth, and the reported width
// includes the byte that overflowed. For "aaa bbb" at 5 the second b makes 6, so the line ends
// after the blank as "aaa " with width 6. Seven h at 2 reach 2.5, which counts as 2, and break at
// the sixth with 3.0.
TEST_F(StringSplitTest, WrapsAtBlanksNewlinesAndWidth) {
    struct Case { const char* name; std::string s; int maxWidth; Lines expected; };
    const Case cases[] = {
        {"newline ends a line with width 0", "ab\ncd", 100, {{"ab", 0}, {"cd", 2}}},
        {"empty text emits one empty line", "", 10, {{"", 0}}},
        {"fits", "abc", 3, {{"abc", 3}}},
        {"break after the last blank", "aaa bbb", 5, {{"aaa ", 6}, {"bbb", 3}}},
        {"tab is a blank", "aa\tbb", 3, {{"aa\t", 4}, {"bb", 2}}},
        {"no blank: break before the byte", "abcdef", 3, {{"abc", 4}, {"def", 3}}},
        {"blank found after a hard break", "abcd ef", 3, {{"abc", 4}, {"d ", 4}, {"ef", 2}}},
        {"a blank that overflows ends the line", "abc  x", 3, {{"abc ", 4}, {" x", 2}}},
        {"trailing newline", "ab\n", 10, {{"ab", 0}, {"", 0}}},
        {"empty line between newlines", "a\n\nb", 10, {{"a", 0}, {"", 0}, {"b", 1}}},
        {"width is truncated before comparing", "hhhhhhh", 2, {{"hhhhh", 3.0f}, {"hh", 1.0f}}},
        {"widths are looked up unsigned", "\xE9\xE9", 3, {{"\xE9", 4}, {"\xE9", 2}}},
        {"a byte wider than the line stands alone", "aWb", 5, {{"a", 11}, {"W", 10}, {"b", 1}}},
        {"a break consuming everything adds an empty line", "W", 5, {{"W", 10}, {"", 0}}},
        {"wide bytes in a row", "WW", 5, {{"W", 10}, {"W", 10}, {"", 0}}},
    };
    // Widths are compared exactly, which works because sums of 0.5, 1, 2 and 10 have no rounding
    // error at this size.
    for (const Case& c : cases) EXPECT_EQ(split(c.s, c.maxWidth), c.expected) << c.name;
}

// Newlines are the one thing the lines leave out, so they are removed from the text before
// comparing. At maxWidth 0 a byte of width 1 overflows even an empty line, so a break must still
// consume a byte for the split to end.
TEST_F(StringSplitTest, EveryByteComesOutOnceInOrder) {
    const std::string text = "the  quick\tbrown W fox\njumps WW over the lazy dog ";
    for (int maxWidth : {0, 1, 3, 7, 12, 100}) {
        std::string joined;
        for (const auto& [line, width] : split(text, maxWidth)) joined += line;
        std::string withoutNewlines = text;
        Util::stringReplace(withoutNewlines, "\n", "", -1);
        EXPECT_EQ(joined, withoutNewlines) << "maxWidth " << maxWidth;
    }
}

}  // namespace
