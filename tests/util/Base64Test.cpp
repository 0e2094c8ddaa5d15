/*
 * Checks Base64 encoding and decoding against fixed pairs, then against each other over the full
 * range of byte values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "util/Base64.h"

namespace {

TEST(Base64, EncodesStandardPaddedText) {
    // Inputs with a zero byte state their length, as a plain literal would end there. FF FE 00
    // splits into the six-bit values 63, 63, 56 and 0, which gives "//4A".
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "YWJj"},
        {"ab", "YWI="},
        {"a", "YQ=="},
        {"", ""},
        {"abcd", "YWJjZA=="},
        {std::string("\xFF\xFE\x00", 3), "//4A"},
        {std::string("\xFB\xEF", 2), "++8="},
        {"hello world", "aGVsbG8gd29ybGQ="},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Base64::base64Encode(input), expected) << input;
}

TEST(Base64, DecodesSkippingBlanksAndPadding) {
    // Blanks and '=' are skipped wherever they stand, but one other foreign character empties the
    // whole result, even after a complete group as in "YWJj-". A lone "Y" carries 6 bits, too few
    // for a byte.
    const std::pair<std::string, std::string> cases[] = {
        {"YWJj", "abc"},
        {"Y W J j", "abc"},
        {"YW=Jj", "abc"},
        {"YW*j", ""},
        {"YWI=", "ab"},
        {"YQ==", "a"},
        {"YQ", "a"},                        // leftover bits dropped
        {"Y", ""},
        {"", ""},
        {"\n//4A\t\r", std::string("\xFF\xFE\x00", 3)},
        {"++8=", std::string("\xFB\xEF", 2)},
        {"YW\xC3\xA9", ""},                // non-ASCII is outside the alphabet
        {"YWJj-", ""},
        {"=Y=W=J=j=", "abc"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Base64::base64Decode(input), expected) << input;
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The lengths cover the three remainders modulo 3, and so no, two and one padding characters;
    // 256 bytes encode to 344 characters.
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
        const std::string input = all.substr(0, length);
        const std::string encoded = Base64::base64Encode(input);
        EXPECT_EQ(encoded.size() % 4, 0u) << length;
        EXPECT_EQ(Base64::base64Decode(encoded), input) << length;
    }
}

}  // namespace
