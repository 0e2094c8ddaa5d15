#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/Compression.h"

namespace {

std::vector<unsigned char> packed(const std::string& s) {
    std::vector<unsigned char> out;
    EXPECT_TRUE(compression::gzip::compressBytes((const unsigned char*)s.data(), s.size(), 1, out));
    return out;
}

TEST(CompressionBytesTest, StreamsInflateBackWithinTheirCap) {
    const std::string text(20000, 'a');
    const std::vector<unsigned char> z = packed(text);
    struct Row {
        const char* name;
        size_t cap;
        bool ok;
    };
    const Row rows[] = {
        {"room to spare", 1 << 20, true},
        {"exactly the size", 20000, true},
        {"one byte short", 19999, false},
        {"tiny", 10, false},
    };
    for (const Row& r : rows) {
        std::vector<unsigned char> out{1, 2, 3};
        EXPECT_EQ(compression::gzip::decompressBytes(z.data(), z.size(), r.cap, out), r.ok) << r.name;
        if (r.ok) {
            EXPECT_EQ(std::string(out.begin(), out.end()), text) << r.name;
        } else {
            EXPECT_TRUE(out.empty()) << r.name;
        }
    }
}

TEST(CompressionBytesTest, DamagedOrCutStreamsFail) {
    std::vector<unsigned char> z = packed(std::string(5000, 'b') + "tail");
    std::vector<unsigned char> cut(z.begin(), z.begin() + (long)z.size() / 2);
    std::vector<unsigned char> flipped = z;
    flipped[flipped.size() / 2] ^= 0xff;
    const std::vector<unsigned char> garbage{'n', 'o', 'p', 'e'};
    const std::vector<const std::vector<unsigned char>*> inputs{&cut, &flipped, &garbage};
    for (const auto* in : inputs) {
        std::vector<unsigned char> out;
        EXPECT_FALSE(compression::gzip::decompressBytes(in->data(), in->size(), 1 << 20, out));
        EXPECT_TRUE(out.empty());
    }
    std::vector<unsigned char> out;
    EXPECT_FALSE(compression::gzip::decompressBytes(nullptr, 0, 100, out)) << "nothing at all";
}

} // namespace
