/*
 * Checks the arithmetic and the ownership of texture pixels in plain memory. Colour blends and the
 * mip halving are compared with numbers worked out by hand, and an animated frame is followed from
 * tick() through its upload region to the bytes given for the upload. The atlas cells for those
 * frames go through the metadata reader, so they carry its inset. The last test counts releases to
 * show when an image frees its pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/MipReduction.h"
#include "client/renderer/texture/PlaceholderTexture.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/Textures.h"
#include "platform/ImageData.h"

namespace {

// Colours are compared as eight hex digits so that a failed row shows its channels; the cast to
// unsigned is what %X expects and keeps an alpha above 7F from being a negative number.
std::string hex(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(v));
    return text;
}

TEST(TextureBlend, SmoothAndCrispBlendsOfTwoColours) {
    struct Row {
        const char* name;
        int (*blend)(int, int);
        unsigned a, b, expected;
    };
    // The smooth blend halves each colour channel before adding: blue FF and 01 give 7F + 0 = 7F,
    // though their mean is 80, and two whites give FE. The weighted crisp row has alphas 64 and
    // 192, so red is 255 * 64 / 256 = 63 (3F) and blue 255 * 192 / 256 = 191 (BF).
    const std::vector<Row> rows = {
        {"smooth: a blue of 1 loses its low bit", Textures::smoothBlend, 0xFF0000FF, 0x00000001, 0x7F00007F},
        {"smooth: every channel alike", Textures::smoothBlend, 0x80FF4020, 0x40012345, 0x607F3132},
        {"smooth: two whites", Textures::smoothBlend, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFEFEFE},
        {"crisp: two clear colours give their mean, clear", Textures::crispBlend, 0x00FF0010, 0x00010203, 0x00800109},
        {"crisp: opaque over clear is the opaque colour", Textures::crispBlend, 0xFF123456, 0x00FFFFFF, 0xFF123456},
        {"crisp: clear over opaque too", Textures::crispBlend, 0x00FFFFFF, 0xFF123456, 0xFF123456},
        {"crisp: weighted by alpha", Textures::crispBlend, 0x40FF0000, 0xC00000FF, 0xFF3F00BF},
    };
    for (const Row& r : rows) {
        const int got = r.blend(static_cast<int>(r.a), static_cast<int>(r.b));
        EXPECT_EQ(hex(got), hex(static_cast<int>(r.expected))) << r.name;
    }
}

// A test animation whose frame holds its pixel numbers.
class NumberedTexture : public DynamicTexture {
public:
    NumberedTexture(const TextureUVCoordinateSet& uv, int replicate) : DynamicTexture(uv, replicate) {}
    void tick() override {
        // Red holds the column and green the row of a frame 16 pixels wide: pixel 35 gets red 3
        // and green 2, so a misplaced pixel tells where it came from.
        for (int i = 0; i < SIZE * SIZE; i++)
            setPixel(i, {static_cast<unsigned char>(i & 15), static_cast<unsigned char>(i >> 4), 7, 255});
    }
};

// An atlas cell as the metadata gives it, with its 0.2 % inset.
TextureUVCoordinateSet cell(float x, float y, float size, float atlas) {
    TextureAtlas meta("unused");
    // The numbers are the near corner, the far corner and the atlas size. cell(16, 32, 16, 256)
    // writes 0.0625, 0.125, 0.125, 0.1875, 256, 256; sixteenths need four decimals, so the six
    // that to_string writes lose nothing.
    const std::string json = "[{\"name\": \"c\", \"uv\": [" + std::to_string(x / atlas) + ", " +
                             std::to_string(y / atlas) + ", " + std::to_string((x + size) / atlas) + ", " +
                             std::to_string((y + size) / atlas) + ", " + std::to_string(atlas) + ", " +
                             std::to_string(atlas) + "]}]";
    // ASSERT_TRUE returns without a value and so cannot stand in a function that has a result; a
    // failed parse is recorded here and the lookup still runs.
    EXPECT_TRUE(meta.loadFromText(json));
    return meta.getTextureItem("c").getUV(0);
}

TEST(DynamicTextureUpload, RegionsOfTheAtlasAFrameCovers) {
    struct Row {
        const char* name;
        TextureUVCoordinateSet uv;
        int replicate;
        DynamicTexture::Region expected;
    };
    // A region is the frame's 16 pixels times the replicate value, whatever the size of the cell.
    // Tiled at 240 the block would end at 240 + 32 = 272, past the 256 of the atlas, so the region
    // is empty and not cut short.
    const std::vector<Row> rows = {
        {"an inset 16-pixel cell", cell(16, 32, 16, 256), 1, {16, 32, 16, 16, 16}},
        {"the flowing block, tiled two by two", cell(0, 224, 16, 256), 2, {0, 224, 32, 32, 32}},
        {"a larger picture gets the frame in its corner", cell(64, 64, 32, 256), 1, {64, 64, 16, 16, 16}},
        {"the error entry lies outside the atlas", TextureAtlasTextureItem().getUV(0), 1, {}},
        {"no rectangle at all", TextureUVCoordinateSet(), 1, {}},
        {"a tiled block running off the atlas", cell(240, 240, 16, 256), 2, {}},
        {"an unknown replicate value", cell(16, 32, 16, 256), 3, {}},
    };
    for (const Row& r : rows) {
        const DynamicTexture::Region got = NumberedTexture(r.uv, r.replicate).getUploadRegion();
        const std::string text = std::to_string(got.x) + "," + std::to_string(got.y) + " " + std::to_string(got.width) +
                                 "x" + std::to_string(got.height) + " /" + std::to_string(got.rowLength);
        // For a refused upload only emptiness counts; the single fields are not compared.
        if (r.expected.empty()) {
            EXPECT_TRUE(got.empty()) << r.name << ": " << text;
            continue;
        }
        EXPECT_EQ(got.x, r.expected.x) << r.name << ": " << text;
        EXPECT_EQ(got.y, r.expected.y) << r.name << ": " << text;
        EXPECT_EQ(got.width, r.expected.width) << r.name << ": " << text;
        EXPECT_EQ(got.height, r.expected.height) << r.name << ": " << text;
        EXPECT_EQ(got.rowLength, r.expected.rowLength) << r.name << ": " << text;
    }
}

TEST(DynamicTextureUpload, ReplicateTwoTilesTheFrameTwoByTwo) {
    NumberedTexture texture(cell(0, 224, 16, 256), 2);
    // The frame gets its numbers in tick(), so it has to run before the pixels are fetched.
    texture.tick();
    std::vector<unsigned char> out(32 * 32 * 4, 0);
    // A tiled frame is built in the caller's buffer, which must hold 32 * 32 pixels of four bytes,
    // and that same pointer comes back.
    ASSERT_EQ(texture.uploadSource(out.data()), out.data());
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++) {
            const unsigned char* p = &out[static_cast<size_t>(y * 32 + x) * 4];
            // Pixel (20, 3) lies in the second tile and must show column 4, row 3.
            ASSERT_EQ(p[0], x % 16) << x << "," << y;
            ASSERT_EQ(p[1], y % 16) << x << "," << y;
            ASSERT_EQ(p[2], 7);
        }
    }
    NumberedTexture single(cell(16, 32, 16, 256), 1);
    // Without tiling nothing needs building: the texture's own pixels are returned instead of the
    // buffer.
    EXPECT_EQ(single.uploadSource(out.data()), single.getPixels());
}

TEST(MipReduction, EachPixelIsTheRoundedMeanOfItsBlock) {
    // 4 x 2 source inside rows of 6 pixels; the last two columns are never read.
    std::vector<unsigned char> src(6 * 2 * 4, 99);
    // The left block sums to 5, 8, 510 and 510, so its means are 1.25, 2, 127.5 and 127.5. The
    // halves must round up to 128, where plain integer division would give 127.
    const unsigned char block[2][4][4] = {
        {{0, 0, 0, 0}, {4, 8, 255, 255}, {10, 1, 1, 1}, {10, 1, 1, 1}},
        {{0, 0, 0, 0}, {1, 0, 255, 255}, {10, 1, 1, 1}, {11, 2, 2, 2}},
    };
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 4; x++)
            for (int c = 0; c < 4; c++) src[static_cast<size_t>((y * 6 + x) * 4 + c)] = block[y][x][c];
    unsigned char dst[2 * 4];
    // The row length of 6 is separate from the width of 4; stepping by the width would pull the
    // 99s of the padding into the second row.
    MipReduction::halve(src.data(), 4, 2, 6, dst);
    const unsigned char expected[2 * 4] = {1, 2, 128, 128, 10, 1, 1, 1};
    for (int i = 0; i < 8; i++) EXPECT_EQ(dst[i], expected[i]) << "byte " << i;
}

TEST(PlaceholderTexture, AnOpaqueMagentaAndBlackCheckerboard) {
    const unsigned char* p = PlaceholderTexture::pixels();
    struct Row {
        int x, y;
        bool magenta;
    };
    // The squares are 8 pixels wide, and a pixel is magenta when x / 8 and y / 8 are both even or
    // both odd. (7, 7) and (8, 8) are the pixels on either side of a corner where squares meet.
    const std::vector<Row> rows = {{0, 0, true}, {7, 7, true}, {8, 0, false}, {0, 8, false}, {8, 8, true}, {15, 15, true}};
    for (const Row& r : rows) {
        const unsigned char* px = p + (r.y * PlaceholderTexture::SIZE + r.x) * 4;
        EXPECT_EQ(px[0], r.magenta ? 255 : 0) << r.x << "," << r.y;
        EXPECT_EQ(px[1], 0) << r.x << "," << r.y;
        EXPECT_EQ(px[2], r.magenta ? 255 : 0) << r.x << "," << r.y;
    }
    for (int i = 0; i < PlaceholderTexture::SIZE * PlaceholderTexture::SIZE; i++) ASSERT_EQ(p[i * 4 + 3], 255);
}

// An image owns its pixels: a move hands them over, and the one owner left
// frees them with the allocator that made them.
TEST(ImageDataOwnership, MovesHandThePixelsOver) {
    // Static, so the release lambda can count without capturing anything.
    static int released = 0;
    ImageData image;
    image.width = image.height = 1;
    image.pixels = PixelBuffer(static_cast<unsigned char*>(std::malloc(4)), PixelRelease{[](void* p) {
                                   released++;
                                   std::free(p);
                               }});
    const unsigned char* bytes = image.pixels.get();
    {
        ImageData moved(std::move(image));
        EXPECT_EQ(moved.pixels.get(), bytes);
        // The source must be left null, or both destructors would free the same bytes.
        EXPECT_EQ(image.pixels, nullptr);
        std::vector<ImageData> levels;
        levels.push_back(std::move(moved));
        // Two moves later the vector holds the pixels and nothing has been freed; leaving the
        // scope destroys the vector's image and the emptied one, which makes one release.
        EXPECT_EQ(released, 0);
    }
    EXPECT_EQ(released, 1);
    // Borrowed pixels are never freed by the image.
    unsigned char borrowed[4] = {};
    { ImageData view; view.pixels = PixelBuffer(borrowed, PixelRelease{nullptr}); }
    EXPECT_EQ(released, 1);
}

}  // namespace
