#include <gtest/gtest.h>

#include "TempFolderTest.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "util/Compression.h"

namespace {

namespace fs = std::filesystem;

class CompressionTest : public TempFolderTest {
protected:
    // Several 16 KB buffers of input, half noise (so the compressed form
    // also spans several output buffers) and half repeating text.
    static std::string sampleData(size_t size) {
        std::string data(size, '\0');
        uint32_t state = 12345;
        for (size_t i = 0; i < size; ++i) {
            if ((i / 4096) % 2 == 0) {
                state = state * 1664525u + 1013904223u;
                data[i] = static_cast<char>(state >> 24);
            } else {
                data[i] = "chunk data "[i % 11];
            }
        }
        return data;
    }

};

TEST_F(CompressionTest, WholeFileRoundTripAtEveryLevel) {
    struct Case { const char* name; size_t size; int level; };
    const Case cases[] = {
        {"empty file", 0, 6},
        {"one byte", 1, 6},
        {"exactly one buffer", 16384, 6},
        {"many buffers, stored", 100000, 0},
        {"many buffers, fastest", 100000, 1},
        {"many buffers, default", 100000, Z_DEFAULT_COMPRESSION},
        {"many buffers, best", 100000, 9},
    };
    for (const Case& c : cases) {
        const std::string original = sampleData(c.size);
        writeFile(at("plain"), original);
        ASSERT_TRUE(compression::gzip::compress(at("plain"), at("packed"), c.level)) << c.name;
        ASSERT_TRUE(compression::gzip::decompress(at("packed"), at("unpacked"))) << c.name;
        EXPECT_EQ(readFile(at("unpacked")), original) << c.name;

        // The packed file is one raw zlib stream that zlib itself reads back.
        const std::string packed = readFile(at("packed"));
        ASSERT_GE(packed.size(), 2u) << c.name;
        EXPECT_EQ(static_cast<unsigned char>(packed[0]) & 0x0F, 8) << c.name << ": deflate method";
        uLongf size = static_cast<uLongf>(original.size() + 1);
        std::string check(size, '\0');
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(check.data()), &size,
                             reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
                  Z_OK) << c.name;
        EXPECT_EQ(check.substr(0, size), original) << c.name;
    }
}

TEST_F(CompressionTest, DamagedStreamsAreDataErrors) {
    const std::string original = sampleData(60000);
    writeFile(at("plain"), original);
    ASSERT_TRUE(compression::gzip::compress(at("plain"), at("packed"), 6));
    const std::string packed = readFile(at("packed"));
    ASSERT_GT(packed.size(), 20000u);

    std::string flipped = packed;
    flipped[packed.size() / 2] = static_cast<char>(flipped[packed.size() / 2] ^ 0x55);
    struct Case { const char* name; std::string input; };
    const Case cases[] = {
        {"cut in the middle", packed.substr(0, packed.size() / 2)},
        {"cut before the checksum", packed.substr(0, packed.size() - 2)},
        {"empty input", ""},
        {"not a zlib stream", "this is plain text, not compressed data"},
        {"damaged body", flipped},
    };
    for (const Case& c : cases) {
        writeFile(at("bad"), c.input);
        FILE* in = std::fopen(at("bad").c_str(), "rb");
        FILE* out = std::fopen(at("out").c_str(), "wb");
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(compression::gzip::decompress(in, out), Z_DATA_ERROR) << c.name;
        std::fclose(in);
        std::fclose(out);

        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(compression::gzip::decompress(at("bad"), at("out"))) << c.name;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "zpipe: invalid or incomplete deflate data\n") << c.name;
    }
}

TEST_F(CompressionTest, StreamFormsReportCodes) {
    writeFile(at("plain"), "some text");
    FILE* in = std::fopen(at("plain").c_str(), "rb");
    FILE* out = std::fopen(at("out").c_str(), "wb");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(compression::gzip::compress(in, out, 42), Z_STREAM_ERROR) << "invalid level";
    std::fclose(out);

    // Writing into a stream opened for reading fails as a write error.
    std::rewind(in);
    FILE* readOnly = std::fopen(at("plain").c_str(), "rb");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(compression::gzip::compress(in, readOnly, 6), Z_ERRNO);
    std::fclose(readOnly);
    std::fclose(in);
}

TEST_F(CompressionTest, FileFormsFailWithoutTouchingMissingFiles) {
    writeFile(at("plain"), "some text");
    EXPECT_FALSE(compression::gzip::compress(at("missing"), at("packed"), 6));
    EXPECT_FALSE(fs::exists(at("packed"))) << "nothing is created when the source is missing";
    EXPECT_FALSE(compression::gzip::decompress(at("missing"), at("unpacked")));
    EXPECT_FALSE(fs::exists(at("unpacked")));
    EXPECT_FALSE(compression::gzip::compress(at("plain"), at("no/such/dir/packed"), 6));
    EXPECT_FALSE(compression::gzip::decompress(at("plain"), at("no/such/dir/unpacked")));
}

TEST(Zerr, PrintsTheMessageOfEachCode) {
    const std::pair<int, const char*> cases[] = {
        {Z_VERSION_ERROR, "zpipe: zlib version mismatch!\n"},
        {Z_MEM_ERROR, "zpipe: out of memory\n"},
        {Z_DATA_ERROR, "zpipe: invalid or incomplete deflate data\n"},
        {Z_STREAM_ERROR, "zpipe: invalid compression level\n"},
        {Z_ERRNO, "zpipe: "},  // neither standard stream has its error flag set
        {Z_BUF_ERROR, "zpipe: "},
        {7, "zpipe: "},
    };
    for (const auto& [code, expected] : cases) {
        ::testing::internal::CaptureStderr();
        zerr(code);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected) << code;
    }
}

}  // namespace
