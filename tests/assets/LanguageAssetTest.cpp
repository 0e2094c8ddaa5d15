/*
 * Checks the English language file against the list of keys the game asks for. Before each test
 * the fixture reads the whole text, counts the definitions of each key, and splits the expected
 * list at whitespace. The tests then compare the two in both directions, and a last one looks at
 * the raw text, because the parsed maps no longer show stray blanks or line ends.
 */
#include "ExpectedLanguageKeys.h"
#include "GeneratedAssetFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Text of nothing but whitespace gives an empty string, so "key= " counts as a key without text.
std::string trim(const std::string& s) {
    const char* space = " \t\r\n";
    std::size_t a = s.find_first_not_of(space);
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(space);
    return s.substr(a, b - a + 1);
}

// Text that ends in a line feed yields one more, empty, piece: "a\n" gives "a" and "".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class LanguageAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        text_ = GeneratedAssetFiles::readText(GeneratedAssetFiles::assetPath("lang/en_US.lang"));
        // Read the file the way the game does: split at line feeds, key up
        // to the first '=', both sides trimmed, lines without '=' skipped.
        for (const std::string& line : splitLines(text_)) {
            std::size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = trim(line.substr(0, eq));
            ++definitions_[key];
            // emplace keeps the first value of a repeated key, so a duplicate shows only in the
            // count above.
            values_.emplace(key, trim(line.substr(eq + 1)));
        }
        std::istringstream keys(EXPECTED_LANGUAGE_KEYS);
        for (std::string key; keys >> key;) expected_.push_back(key);
    }

    std::string text_;
    std::map<std::string, int> definitions_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> expected_;
};

TEST_F(LanguageAssetTest, EveryKeyIsDefinedOnceWithText) {
    ASSERT_FALSE(text_.empty());
    ASSERT_EQ(expected_.size(), 534u);
    for (const std::string& key : expected_) {
        // Indexing a missing key inserts a count of 0, so it fails here by name.
        EXPECT_EQ(definitions_[key], 1) << key;
        EXPECT_FALSE(values_[key].empty()) << key;
    }
}

TEST_F(LanguageAssetTest, DefinesNoKeyTheGameDoesNotAskFor) {
    std::set<std::string> wanted(expected_.begin(), expected_.end());
    for (const auto& [key, count] : definitions_) EXPECT_TRUE(wanted.count(key)) << "unexpected key " << key;
    // The special description keys must win over the plain lower-cased ones.
    for (const char* key : {"desc.workbench", "desc.quartzblockchiseled", "desc.quartzblockpillar", "desc."}) {
        EXPECT_EQ(definitions_.count(key), 0u) << key;
    }
}

TEST_F(LanguageAssetTest, FollowsTheFileFormat) {
    ASSERT_GE(text_.size(), 3u);
    EXPECT_NE(text_.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
    EXPECT_EQ(text_.find('\r'), std::string::npos);
    EXPECT_EQ(text_.back(), '\n');
    for (const std::string& line : splitLines(text_)) {
        // This also passes over the empty piece after the final line feed.
        if (line.empty()) continue;
        if (line[0] == '#') {
            EXPECT_EQ(line.find('='), std::string::npos) << "a comment with '=' would be read as a key: " << line;
            continue;
        }
        std::size_t eq = line.find('=');
        // Stops the test here, since the substr calls below need a real position.
        ASSERT_NE(eq, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, eq), trim(line.substr(0, eq))) << line;
        EXPECT_EQ(line.substr(eq + 1), trim(line.substr(eq + 1))) << line;
    }
}

}  // namespace
