#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DesktopAppPlatform.h"
#include "platform/ImageDecoder.h"
#include "TempFolderTest.h"

#include <stb_image_write.h>

namespace {

// An uncompressed true-colour TGA that declares width x height but carries
// only `pixelBytes` bytes of pixels: what a damaged or hostile file in the
// assets folder looks like.
std::string tgaDeclaring(int width, int height, int pixelBytes) {
    std::string file(18, '\0');
    file[2] = 2;  // uncompressed true colour
    file[12] = static_cast<char>(width & 0xff);
    file[13] = static_cast<char>(width >> 8);
    file[14] = static_cast<char>(height & 0xff);
    file[15] = static_cast<char>(height >> 8);
    file[16] = 24;  // bits per pixel
    return file + std::string(static_cast<size_t>(pixelBytes), '\x40');
}

// A run-length coded true-colour TGA of width x height pixels, all alike, in
// runs of up to 128: the fewest bytes such a picture can take.
std::string tgaRunLength(int width, int height) {
    std::string file = tgaDeclaring(width, height, 0);
    file[2] = 10;  // run-length coded true colour
    for (long left = static_cast<long>(width) * height; left > 0; left -= 128) {
        const long run = left < 128 ? left : 128;
        file += static_cast<char>(0x80 | (run - 1));
        file += "\x10\x20\x30";
    }
    return file;
}

// A PNG of nothing but its signature and header chunk: the declared size is
// all a reader can learn from it.
std::string pngDeclaring(int width, int height) {
    std::string file = "\x89PNG\r\n\x1a\n";
    auto be32 = [&file](unsigned v) {
        for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>((v >> shift) & 0xff);
    };
    be32(13);
    file += "IHDR";
    be32(static_cast<unsigned>(width));
    be32(static_cast<unsigned>(height));
    file += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    be32(0);                                          // checksum, not checked
    return file;
}

TEST(ImageDecoderTest, UsableSizes) {
    struct Row {
        const char* name;
        int width, height;
        bool usable;
    };
    const std::vector<Row> rows = {
        {"one pixel", 1, 1, true},
        {"largest square", 4096, 4096, true},
        {"one column past the square", 4097, 4096, false},
        {"longest strip", 16384, 1, true},
        {"strip too long", 16385, 1, false},
        {"tall strip too long", 1, 16385, false},
        {"long strip at the pixel budget", 16384, 1024, true},
        {"long strip past the pixel budget", 16384, 1025, false},
        {"declared seventeen thousand square", 17000, 17000, false},
        {"no width", 0, 1, false},
        {"negative height", 4, -1, false},
    };
    for (const Row& r : rows) EXPECT_EQ(ImageDecoder::isUsableSize(r.width, r.height), r.usable) << r.name;
}

class OversizedImageTest : public TempFolderTest {
protected:
    std::string images() const { return root + "/assets/images/"; }
    void put(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(images());
        writeFile(images() + name, bytes);
    }
    // Puts the file and decodes it with four channels; whether it was
    // refused for running past its end, as logged.
    bool refusedAsCutShort(const std::string& name, const std::string& bytes, ImageData& image, int& channels) const {
        put(name, bytes);
        testing::internal::CaptureStderr();
        channels = ImageDecoder::decodeFile(images() + name, 4, image);
        const std::string err = testing::internal::GetCapturedStderr();
        return err.find("runs past the end of the file") != std::string::npos;
    }
};

TEST_F(OversizedImageTest, PicturesLargerThanTheGameCanUseAreRefusedFromTheirHeader) {
    struct Row {
        const char* name;
        std::string file;
        bool loads;
        const char* logged;  // the size named in the refusal, or null
    };
    const std::vector<Row> rows = {
        // 35 bytes that would decode to about 870 MB of pixels.
        {"huge.tga", tgaDeclaring(17000, 17000, 17), false, "17000 x 17000"},
        {"wide.tga", tgaDeclaring(16385, 1, 17), false, "16385 x 1"},
        {"square.tga", tgaDeclaring(4097, 4096, 3), false, "4097 x 4096"},
        {"huge.png", pngDeclaring(17000, 17000), false, "17000 x 17000"},
        {"strip.tga", tgaDeclaring(16384, 1, 3 * 16384), true, nullptr},
        {"small.tga", tgaDeclaring(3, 2, 18), true, nullptr},
    };
    for (const Row& r : rows) put(r.name, r.file);
    DesktopAppPlatform platform(root + "/assets");
    ASSERT_EQ(rows[0].file.size(), 35u);
    for (const Row& r : rows) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const TextureData t = platform.loadTexture(r.name, false);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(static_cast<bool>(t.pixels), r.loads) << r.name;
        if (r.logged != nullptr) {
            // Refused before decoding, and then treated as a missing picture.
            EXPECT_EQ(t.width, 0) << r.name;
            EXPECT_EQ(t.height, 0) << r.name;
            EXPECT_NE(err.find(images() + r.name), std::string::npos) << r.name << ": " << err;
            EXPECT_NE(err.find(r.logged), std::string::npos) << r.name << ": " << err;
            EXPECT_NE(err.find("larger than the game can use"), std::string::npos) << r.name;
        } else {
            EXPECT_EQ(err, "") << r.name;
        }
        // The PNG loader names a picture it could not load, whatever the cause.
        const bool png = std::string(r.name).ends_with(".png");
        EXPECT_EQ(out.find("failed to load " + images() + r.name) != std::string::npos, png && !r.loads) << r.name;
    }
}

TEST_F(OversizedImageTest, DecodeFileLeavesTheImageAloneWhenItRefuses) {
    put("huge.tga", tgaDeclaring(17000, 17000, 17));
    ImageData image;
    image.width = 7;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ImageDecoder::decodeFile(images() + "huge.tga", 0, image), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(image.width, 7);
    EXPECT_FALSE(image.pixels);
}

TEST_F(OversizedImageTest, AnEmptyDataChunkBeforeThePixelsDecodesAsTheFileWithout) {
    // Empty data chunks are legal; the decoder copies zero bytes for them
    // into a buffer it has not yet made (the sanitizer build once stopped
    // there).
    const int w = 4, h = 3;
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 7);
    std::string plain;
    auto append = [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<size_t>(size)); };
    ASSERT_NE(stbi_write_png_to_func(append, &plain, w, h, 4, px.data(), w * 4), 0);
    const size_t afterHeader = 8 + 8 + 13 + 4;  // signature, IHDR chunk
    ASSERT_EQ(plain.substr(12, 4), "IHDR");
    std::string empty("\0\0\0\0IDAT", 8);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4);
    for (int shift = 24; shift >= 0; shift -= 8) empty += static_cast<char>((crc >> shift) & 0xff);
    put("plain.png", plain);
    put("empty-chunk.png", plain.substr(0, afterHeader) + empty + plain.substr(afterHeader));

    ImageData expected, image;
    ASSERT_EQ(ImageDecoder::decodeFile(images() + "plain.png", 4, expected), 4);
    ASSERT_EQ(ImageDecoder::decodeFile(images() + "empty-chunk.png", 4, image), 4);
    EXPECT_EQ(image.width, w);
    EXPECT_EQ(image.height, h);
    EXPECT_EQ(std::memcmp(image.pixels.get(), expected.pixels.get(), px.size()), 0);
    EXPECT_EQ(std::memcmp(image.pixels.get(), px.data(), px.size()), 0);
}

// A damaged PNG whose data chunk declares far more bytes than the file holds
// is refused before the decoder makes room for them (about 700 MB for this
// 100-byte file, found by the fuzzer); chunks that fit still decode.
TEST_F(OversizedImageTest, ChunksLongerThanTheFileAreRefusedBeforeDecoding) {
    const int w = 4, h = 3;
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 4), 200);
    std::string plain;
    auto append = [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<size_t>(size)); };
    ASSERT_NE(stbi_write_png_to_func(append, &plain, w, h, 4, px.data(), w * 4), 0);
    const size_t afterHeader = 8 + 8 + 13 + 4;
    auto withDataLength = [&](uint32_t length) {
        std::string bytes = plain.substr(0, afterHeader);
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((length >> shift) & 0xff);
        return bytes + "IDAT" + std::string(16, 'x');
    };
    struct Row {
        const char* name;
        std::string file;
        bool loads;
        bool logged;
    };
    const std::vector<Row> rows = {
        {"whole.png", plain, true, false},
        {"cut-in-its-data.png", plain.substr(0, plain.size() - 20), false, true},
        {"chunk-of-700mb.png", withDataLength(0x2A494441u), false, true},
        {"chunk-of-4gb.png", withDataLength(0xFFFFFFF0u), false, true},
        {"chunk-one-byte-over.png", withDataLength(17), false, true},
    };
    for (const Row& r : rows) {
        ImageData image;
        int channels = 0;
        EXPECT_EQ(refusedAsCutShort(r.name, r.file, image, channels), r.logged) << r.name;
        EXPECT_EQ(channels != 0, r.loads) << r.name;
    }
}

// A TGA shorter than its declared pixels need is refused before decoding:
// the decoder would read zeros past its end and make up the rest, slowly for
// a large one (the fuzzer's 35 bytes declaring 1026 x 13315 took seconds).
TEST_F(OversizedImageTest, TgaFilesShorterThanTheirPixelsAreRefusedBeforeDecoding) {
    const std::string plain = tgaDeclaring(5, 3, 5 * 3 * 3);
    const std::string runs = tgaRunLength(300, 2);  // five runs
    std::string withId = tgaDeclaring(2, 2, 4 * 3);
    withId[0] = 4;  // an image id of four bytes before the pixels
    struct Row {
        const char* name;
        std::string file;
        bool loads;
        int topLeftRed;
    };
    const std::vector<Row> rows = {
        {"whole.tga", plain, true, 0x40},
        {"one-byte-short.tga", plain.substr(0, plain.size() - 1), false, 0},
        {"runs.tga", runs, true, 0x30},
        {"runs-one-byte-short.tga", runs.substr(0, runs.size() - 1), false, 0},
        {"runs-of-nothing.tga", tgaRunLength(1026, 13315).substr(0, 35), false, 0},
        {"id-counted.tga", withId, false, 0},
        // Rows stored bottom first: the top left pixel is the last row's
        // first, blue '@', green '@', red 'a' once the id is skipped.
        {"id-and-pixels.tga", withId + "abcd", true, 'a'},
    };
    for (const Row& r : rows) {
        ImageData image;
        int channels = 0;
        EXPECT_EQ(refusedAsCutShort(r.name, r.file, image, channels), !r.loads) << r.name;
        EXPECT_EQ(channels != 0, r.loads) << r.name;
        if (r.loads) {
            EXPECT_GT(image.width, 0) << r.name;
            EXPECT_EQ(image.pixels.get()[0], r.topLeftRed) << r.name;
        } else {
            EXPECT_EQ(image.pixels, nullptr) << r.name;
        }
    }
}

}  // namespace
