/*
 * Checks the splash table and the maker line as plain text, then checks that the font sheet can
 * draw them. The last test gathers the splashes, the maker line, some fixed strings and the values
 * of the language file into one list and looks up each byte in the sheet. A text added to the
 * table or the language file is therefore checked for glyphs without any change here.
 */
#include "GeneratedAssetFiles.h"
#include "client/gui/screens/touch/Splashes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> splashes() {
    std::vector<std::string> all;
    for (int i = 0; gSplashes[i] != nullptr && i < 10000; ++i) all.emplace_back(gSplashes[i]);
    return all;
}

bool plainPrintableAscii(const std::string& s) {
    // The range runs from space (32) to tilde (126), so tabs, line feeds and the bytes of
    // multi-byte UTF-8 characters fail.
    for (unsigned char c : s) {
        if (c < 32 || c > 126) return false;
    }
    return true;
}

// True when the 8-bit sheet draws the character: a non-blank cell, or the
// space, whose width the font sets itself.
bool sheetDraws(const GeneratedAssetFiles::Picture& sheet, unsigned char c) {
    if (c == ' ') return true;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Sixteen cells of 8 by 8 pixels make a row: 'A' is 65, so column 1, row 4, pixels 8
            // to 15 across and 32 to 39 down.
            if (sheet.at((c % 16) * 8 + x, (c / 16) * 8 + y)[0] > 0) return true;
        }
    }
    return false;
}

TEST(SplashTextTest, TableHolds306TextsEndedByNull) {
    EXPECT_EQ(splashes().size(), 306u);
    // Valid indexes of the texts are 0 to 305, so the terminator sits at 306.
    EXPECT_EQ(gSplashes[306], nullptr);
}

TEST(SplashTextTest, EveryTextIsShortPlainAsciiAndUnique) {
    std::set<std::string> seen;
    int exclaimed = 0;
    for (const std::string& s : splashes()) {
        EXPECT_GE(s.size(), 4u) << s;
        EXPECT_LE(s.size(), 41u) << s;
        // Longer texts would run off the screen at the drawn scale.
        EXPECT_LE(s.size(), 34u) << s;
        EXPECT_TRUE(plainPrintableAscii(s)) << s;
        EXPECT_NE(s.front(), ' ') << s;
        EXPECT_NE(s.back(), ' ') << s;
        EXPECT_TRUE(seen.insert(s).second) << "twice: " << s;
        if (s.back() == '!') ++exclaimed;
    }
    // Half of 306 is 153, so at least 154 texts must end in '!'.
    EXPECT_GT(exclaimed, 306 / 2) << "most texts are exclamations";
}

TEST(SplashTextTest, MakerLineIsOnePlainLine) {
    // Must come first, as a std::string can't be built from null.
    ASSERT_NE(gMakerLine, nullptr);
    std::string line = gMakerLine;
    EXPECT_FALSE(line.empty());
    EXPECT_TRUE(plainPrintableAscii(line)) << line;
}

TEST(SplashTextTest, FixedTextsOnlyUseGlyphsOfTheEightBitSheet) {
    GeneratedAssetFiles::Picture sheet =
        GeneratedAssetFiles::loadPicture(GeneratedAssetFiles::assetPath("images/font/default8.png"));
    ASSERT_TRUE(sheet.valid());
    std::vector<std::string> texts = splashes();
    texts.emplace_back(gMakerLine);
    // The spinner, sign markers, stack counts and the caret.
    texts.insert(texts.end(), {"-\\|/", "> <", "99+", "_", "v0.8.1 alpha", "Cubeshire SE 0.8.1"});
    std::string lang = GeneratedAssetFiles::readText(GeneratedAssetFiles::assetPath("lang/en_US.lang"));
    ASSERT_FALSE(lang.empty());
    for (std::size_t start = 0, end; start < lang.size(); start = end + 1) {
        end = lang.find('\n', start);
        if (end == std::string::npos) end = lang.size();
        std::string line = lang.substr(start, end - start);
        std::size_t eq = line.find('=');
        // Only the part after the first '=' is shown as text; keys and lines without '=' add
        // nothing.
        if (eq != std::string::npos) texts.push_back(line.substr(eq + 1));
    }
    for (const std::string& t : texts) {
        for (unsigned char c : t) EXPECT_TRUE(sheetDraws(sheet, c)) << "no glyph " << int(c) << " for: " << t;
    }
}

}  // namespace
