/*
 * Checks the shipped pictures against one hand-written list of paths and sizes. The list is
 * rebuilt by expectedImages() and used in two directions: tests load its entries to verify size
 * and PNG layout, and a folder walk rejects pictures outside the font folder that it does not
 * name. The terrain atlas has a test of its own because it is a TGA file whose raw header and
 * pixel order matter. A new picture therefore needs an entry here and a new total in the count
 * check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetImage.h"

namespace {
struct Expected {
    std::string path;  // below the asset root
    int width;
    int height;
};

// Paths use forward slashes and no leading slash, since the folder walk looks up relative paths in
// this exact form. The total comes from 29 fixed entries, 6 panorama faces, 11 mob skins, 16 sheep
// and 5 x 2 armour layers, which is 72.
std::vector<Expected> expectedImages() {
    std::vector<Expected> list = {
        {"images/terrain-atlas.tga", 256, 256},
        {"images/items-opaque.png", 256, 256},
        {"images/particles.png", 256, 256},
        {"images/fire_atlas.png", 16, 512},
        {"images/compass.png", 16, 512},
        {"images/watch-atlas.png", 128, 128},
        {"images/gui/gui.png", 256, 256},
        {"images/gui/icons.png", 256, 256},
        {"images/gui/spritesheet.png", 512, 512},
        {"images/gui/touchgui.png", 256, 256},
        {"images/gui/touchgui2.png", 256, 64},
        {"images/gui/background.png", 32, 32},
        {"images/gui/title.png", 256, 64},
        {"images/gui/itemframe.png", 256, 256},
        {"images/gui/default_world.png", 64, 64},
        {"images/gui/badge/fanfair140.png", 256, 256},
        {"images/misc/vignette.png", 256, 256},
        {"images/environment/sun.png", 32, 32},
        {"images/environment/moon_phases.png", 128, 64},
        {"images/environment/clouds.png", 256, 256},
        {"images/art/canvas.png", 256, 256},
        {"images/item/chest/normal.png", 64, 64},
        {"images/item/chest/double_normal.png", 128, 64},
        {"images/item/sign.png", 64, 32},
        {"images/item/arrows.png", 32, 32},
        {"images/item/camera.png", 64, 32},
        {"images/entity/minecart.png", 64, 32},
        {"images/mob/sheep.png", 64, 64},
        {"app/launch/Default-Landscape~ipad.png", 1024, 768},
    };
    for (int i = 0; i < 6; ++i) list.push_back({"images/gui/background/panorama_" + std::to_string(i) + ".png", 256, 256});
    for (const char* mob : {"char", "zombie", "pigzombie", "skeleton", "creeper", "spider", "spider_eyes", "cow", "pig",
                            "saddle", "chicken"})
        list.push_back({std::string("images/mob/") + mob + ".png", 64, 32});
    for (int i = 0; i < 16; ++i) list.push_back({"images/mob/sheep_" + std::to_string(i) + ".png", 64, 64});
    for (const char* m : {"cloth", "chain", "iron", "gold", "diamond"})
        for (const char* layer : {"_1", "_2"}) list.push_back({std::string("images/armor/") + m + layer + ".png", 64, 32});
    return list;
}

// A power of two has a single bit set: 64 & 63 is 0, but 768 & 767 is 512. The first test rules
// out 0, which the bit trick alone would accept.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
}  // namespace

TEST(ImageManifest, EveryImageIsPresentAtItsSize) {
    const std::vector<Expected> list = expectedImages();
    // 71 pictures below images/ (the font sheets are not drawn here) plus
    // the launch picture.
    ASSERT_EQ(list.size(), 72u);
    for (const Expected& e : list) {
        SCOPED_TRACE(e.path);
        const AssetImage image = AssetImage::load(e.path);
        ASSERT_TRUE(image.ok()) << "missing or undecodable";
        EXPECT_EQ(image.width, e.width);
        EXPECT_EQ(image.height, e.height);
        // The launch picture is exempt because its height, 768, is not a power of two.
        if (e.path.find("launch") == std::string::npos) {
            EXPECT_TRUE(isPowerOfTwo(image.width) && isPowerOfTwo(image.height));
        }
    }
}

TEST(ImageManifest, PngsAreEightBitRgbaWithoutInterlace) {
    for (const Expected& e : expectedImages()) {
        if (e.path.ends_with(".tga")) continue;
        SCOPED_TRACE(e.path);
        const AssetImage image = AssetImage::load(e.path);
        // An 8-byte signature, 4-byte length, 4-byte type and 13 data bytes make 29, so the
        // highest index read below, 28, is in range.
        ASSERT_GE(image.bytes.size(), 29u);
        // IHDR: bytes 24 bit depth, 25 colour type, 28 interlace method.
        EXPECT_EQ(image.bytes.substr(12, 4), "IHDR");
        EXPECT_EQ(static_cast<uint8_t>(image.bytes[24]), 8);
        EXPECT_EQ(static_cast<uint8_t>(image.bytes[25]), 6);
        EXPECT_EQ(static_cast<uint8_t>(image.bytes[28]), 0);
    }
}

TEST(ImageManifest, TerrainAtlasIsUncompressedTopLeftTgaWithAlpha) {
    const AssetImage tga = AssetImage::load("images/terrain-atlas.tga");
    ASSERT_TRUE(tga.ok());
    EXPECT_EQ(tga.channels, 4);
    // 18 header bytes plus 262144 pixel bytes: the exact size leaves no room for an image id, a
    // palette or a footer.
    ASSERT_EQ(tga.bytes.size(), 18u + 256u * 256u * 4u);
    EXPECT_EQ(tga.bytes[2], 2);  // uncompressed true colour
    EXPECT_EQ(static_cast<uint8_t>(tga.bytes[16]), 32);
    // 0x28 combines 0x20, the top-left origin flag, with 8 alpha bits.
    EXPECT_EQ(static_cast<uint8_t>(tga.bytes[17]), 0x28);
    // Top-left origin: the first stored pixel (BGRA) is decoded as pixel (0, 0).
    EXPECT_EQ(static_cast<uint8_t>(tga.bytes[18 + 2]), tga.at(0, 0)[0]);
    // Blue is stored first but decoded last of the three colours, hence 0 against 2.
    EXPECT_EQ(static_cast<uint8_t>(tga.bytes[18 + 0]), tga.at(0, 0)[2]);
}

TEST(ImageManifest, NoForbiddenOrStrayFileIsShipped) {
    namespace fs = std::filesystem;
    const std::string root = AssetImage::assetRoot();
    ASSERT_TRUE(fs::is_directory(root + "/images"));
    std::set<std::string> expected;
    for (const Expected& e : expectedImages()) expected.insert(e.path);
    // Matches _mip, one character and a dot, as in stone_mip1.png.
    const std::regex mip(R"(_mip.\.)");
    const std::set<std::string> forbidden = {"images/terrain.png", "images/gui/items.png", "images/gui/gui_blocks.png"};
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), root).string();
        SCOPED_TRACE(rel);
        EXPECT_FALSE(std::regex_search(entry.path().filename().string(), mip));
        EXPECT_EQ(forbidden.count(rel), 0u);
        EXPECT_FALSE(rel.starts_with("sounds/") || rel.starts_with("images/sounds/"));
        // Pictures outside the font folder must all be ones the game asks for.
        const bool picture = rel.ends_with(".png") || rel.ends_with(".tga");
        if (picture && !rel.starts_with("images/font/")) {
            EXPECT_EQ(expected.count(rel), 1u);
        }
    }
}
