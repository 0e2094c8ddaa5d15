/*
 * Checks the pixels of generated pictures against rules for alpha, colour and layout. Atlas tests
 * look up a cell by name and set in a meta file, turn it into an Area and count pixels there with
 * a small predicate; fixed sheets use Areas written into the tests. Colour tests average a cell
 * with meanColour() and compare channels with margins instead of exact values. A failed lookup
 * gives an Area of zero size, so tests check its width or use a count that such an Area cannot
 * meet. Nothing is cached: a lookup parses its meta file again.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "assets/AssetImage.h"

namespace {
// Covers x to x + w - 1 and y to y + h - 1 in pixels from the top-left corner; a zero width marks
// a cell that was not found.
struct Area {
    int x, y, w, h;
};

// Pixel rectangle of set `set` of a terrain entry, read from the meta file.
Area terrainCell(const std::string& name, int set) {
    const std::string text = AssetImage::readFile(AssetImage::assetRoot() + "/images/terrain.meta");
    Json::Value root;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, in, &root, &errors)) return Area{0, 0, 0, 0};
    for (const Json::Value& e : root) {
        if (e["name"].asString() != name) continue;
        // Set 0 lives in uv and set n in entry n - 1 of the extra list, so set 3 reads index 2.
        // The key must be spelled as the meta file has it.
        const Json::Value& uv = set == 0 ? e["uv"] : e["additonal_textures"][set - 1];
        // uv holds fractions of the 256-pixel atlas: 0.0625 gives 16. Rounding matters because a
        // stored 0.0624999 would truncate to 15. Only the corner is read; the cell size is fixed
        // at 16.
        return Area{static_cast<int>(std::lround(uv[0].asDouble() * 256)), static_cast<int>(std::lround(uv[1].asDouble() * 256)),
                    16, 16};
    }
    return Area{0, 0, 0, 0};
}

// The predicate's bool adds 0 or 1 per pixel. The area is not clipped to the picture, so callers
// must keep it inside; a zero Area counts 0.
int countWhere(const AssetImage& img, const Area& a, bool (*pred)(const uint8_t*)) {
    int n = 0;
    for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) n += pred(img.at(x, y));
    return n;
}

bool opaque(const uint8_t* p) { return p[3] == 255; }
bool clear(const uint8_t* p) { return p[3] == 0; }
bool partialAlpha(const uint8_t* p) { return p[3] != 0 && p[3] != 255; }
// Exact comparison without tolerance: 120,120,120 is grey and 120,121,120 is coloured. Fully
// transparent pixels are left out because their colour does not show.
bool coloured(const uint8_t* p) { return p[3] != 0 && (p[0] != p[1] || p[1] != p[2]); }
// Alpha is ignored here and in white(), so these two judge colour even where a pixel is clear.
bool blackRgb(const uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }
bool white(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }
}  // namespace

TEST(ImagePixelRules, TintedTerrainCellsAreGreyAndPreColouredOnesAreNot) {
    const AssetImage terrain = AssetImage::load("images/terrain-atlas.tga");
    ASSERT_TRUE(terrain.ok());
    struct Row {
        std::string name;
        int set;
        bool grey;
    };
    const std::vector<Row> rows = {
        {"grass", 0, true},        {"grass", 1, false},       {"grass", 3, false},     {"tallgrass", 0, true},
        {"tallgrass", 2, true},    {"tallgrass", 1, false},   {"leaves", 0, true},     {"leaves", 3, true},
        {"leaves", 4, false},      {"leaves", 7, false},      {"leaves_opaque", 0, true}, {"leaves_opaque", 3, true},
        {"pumpkin_stem", 0, true}, {"pumpkin_stem", 1, true}, {"melon_stem", 0, true}, {"melon_stem", 1, true},
        {"tallgrass", 3, false},   {"tallgrass", 4, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + " set " + std::to_string(r.set));
        const Area a = terrainCell(r.name, r.set);
        // A cell that was not found would count no coloured pixels and let a grey row pass, so the
        // lookup is checked first.
        ASSERT_EQ(a.w, 16);
        const int colouredPixels = countWhere(terrain, a, coloured);
        if (r.grey) {
            EXPECT_EQ(colouredPixels, 0);
        } else {
            EXPECT_GT(colouredPixels, 20);
        }
    }
}

TEST(ImagePixelRules, AlphaIsBinaryWhereTheGameAlphaTests) {
    const AssetImage terrain = AssetImage::load("images/terrain-atlas.tga");
    const AssetImage items = AssetImage::load("images/items-opaque.png");
    const AssetImage particles = AssetImage::load("images/particles.png");
    const AssetImage fire = AssetImage::load("images/fire_atlas.png");
    ASSERT_TRUE(terrain.ok() && items.ok() && particles.ok() && fire.ok());
    EXPECT_EQ(countWhere(items, {0, 0, 256, 256}, partialAlpha), 0);
    EXPECT_EQ(countWhere(particles, {0, 0, 256, 256}, partialAlpha), 0);
    EXPECT_EQ(countWhere(fire, {0, 0, 16, 512}, partialAlpha), 0);
    // Cut-out tiles: binary alpha and some see-through pixels.
    for (const char* name : {"sapling", "tallgrass", "flower_dandelion", "flower_rose_blue", "mushroom_red", "torch_on",
                             "ladder", "rail_normal", "rail_normal_turned", "rail_golden_powered", "web", "iron_bars",
                             "glass", "glass_pane_top", "reeds", "wheat_stage_x", "leaves", "trapdoor"}) {
        SCOPED_TRACE(name);
        const Area a = terrainCell(name, 0);
        EXPECT_EQ(countWhere(terrain, a, partialAlpha), 0);
        // Also catches an unknown name, whose zero Area would satisfy the check above.
        EXPECT_GT(countWhere(terrain, a, clear), 0);
    }
    // Solid blocks and the crack stages are fully opaque.
    for (const char* name : {"stone", "dirt", "cobblestone", "planks", "log", "sand", "destroy_stage_x", "bookshelf"}) {
        SCOPED_TRACE(name);
        // 256 is the full 16 x 16 cell, which an unknown name cannot reach with its count of 0.
        EXPECT_EQ(countWhere(terrain, terrainCell(name, 0), opaque), 256);
    }
}

TEST(ImagePixelRules, TorchStickSitsWhereTheThreeDimensionalTorchSamplesIt) {
    const AssetImage terrain = AssetImage::load("images/terrain-atlas.tga");
    const Area a = terrainCell("torch_on", 0);
    ASSERT_EQ(a.w, 16);
    // Columns 7-8 from row 6 to the bottom are the stick and glowing head.
    EXPECT_EQ(countWhere(terrain, {a.x + 7, a.y + 6, 2, 10}, opaque), 20);
    // Together with the stick's two columns these 7 + 7 columns span the cell. The alpha test
    // above covers torch_on, so a pixel that is not opaque here is clear.
    EXPECT_EQ(countWhere(terrain, {a.x, a.y + 6, 7, 10}, opaque), 0);
    EXPECT_EQ(countWhere(terrain, {a.x + 9, a.y + 6, 7, 10}, opaque), 0);
}

TEST(ImagePixelRules, CrackStagesGrowOnWhite) {
    const AssetImage terrain = AssetImage::load("images/terrain-atlas.tga");
    int previous = 0;
    for (int stage = 0; stage < 10; ++stage) {
        SCOPED_TRACE(stage);
        const Area a = terrainCell("destroy_stage_x", stage);
        const int dark = 256 - countWhere(terrain, a, white);
        EXPECT_GT(dark, previous);
        // Leaves at least 57 white pixels in the last stage. A cell that was not found gives 256
        // dark pixels and fails here.
        EXPECT_LT(dark, 200);
        previous = dark;
    }
}

TEST(ImagePixelRules, CrosshairCellIsWhiteCrossOnBlack) {
    const AssetImage icons = AssetImage::load("images/gui/icons.png");
    ASSERT_TRUE(icons.ok());
    const int whites = countWhere(icons, {0, 0, 16, 16}, white);
    EXPECT_GT(whites, 8);
    // No pixel is both white and black, so a sum of 256 leaves no room for a third colour.
    EXPECT_EQ(whites + countWhere(icons, {0, 0, 16, 16}, blackRgb), 256);
}

TEST(ImagePixelRules, ReservedAndOpaqueAreasHoldTheirPictures) {
    struct Row {
        std::string file;
        Area area;
        // kOpaque and kClear apply to the whole area; kSomething asks for at least one opaque
        // pixel in it.
        enum { kOpaque, kClear, kSomething } want;
    };
    // Areas are absolute sheet pixels. On the particle sheet cells are 16 wide, so x 240 is cell
    // 15 in the top row and 0,48 is the first cell of the fourth row.
    const std::vector<Row> rows = {
        // Mob skins are drawn unblended: every used face is opaque.
        {"images/mob/char.png", {8, 0, 16, 8}, Row::kOpaque},
        {"images/mob/char.png", {0, 8, 32, 8}, Row::kOpaque},
        {"images/mob/char.png", {16, 20, 24, 12}, Row::kOpaque},
        {"images/mob/char.png", {40, 20, 16, 12}, Row::kOpaque},
        {"images/mob/char.png", {0, 20, 16, 12}, Row::kOpaque},
        {"images/mob/zombie.png", {8, 8, 8, 8}, Row::kOpaque},
        {"images/mob/cow.png", {18, 14, 44, 18}, Row::kOpaque},
        {"images/mob/pig.png", {28, 16, 36, 16}, Row::kOpaque},
        {"images/mob/sheep_5.png", {28, 46, 28, 16}, Row::kOpaque},
        {"images/mob/sheep_5.png", {6, 38, 6, 6}, Row::kOpaque},
        {"images/item/chest/normal.png", {0, 33, 56, 10}, Row::kOpaque},
        {"images/item/sign.png", {2, 2, 24, 12}, Row::kOpaque},
        // Layers drawn with blending or the alpha test keep everything else clear.
        {"images/mob/spider_eyes.png", {0, 0, 40, 32}, Row::kClear},
        {"images/mob/spider_eyes.png", {48, 0, 16, 32}, Row::kClear},
        {"images/mob/spider_eyes.png", {40, 12, 8, 8}, Row::kSomething},
        {"images/mob/saddle.png", {0, 0, 28, 32}, Row::kClear},
        {"images/mob/saddle.png", {54, 16, 10, 16}, Row::kSomething},
        {"images/mob/skeleton.png", {20, 20, 8, 12}, Row::kSomething},
        // Particle frame -1 wraps to cell 15: nothing may show there.
        {"images/particles.png", {240, 0, 16, 16}, Row::kClear},
        {"images/particles.png", {112, 0, 16, 16}, Row::kSomething},
        {"images/particles.png", {0, 48, 16, 16}, Row::kSomething},
        {"images/particles.png", {16, 48, 16, 16}, Row::kSomething},
        // Item frame: a border with a see-through middle.
        {"images/gui/itemframe.png", {10, 10, 195, 236}, Row::kClear},
        {"images/gui/itemframe.png", {0, 0, 215, 3}, Row::kOpaque},
        // Chat icons: rows 9-10 between the two keyboard icons stay empty.
        {"images/gui/spritesheet.png", {36, 9, 13, 2}, Row::kClear},
        {"images/gui/spritesheet.png", {0, 0, 16, 16}, Row::kOpaque},
        {"images/gui/gui.png", {0, 46, 200, 60}, Row::kOpaque},
        {"images/environment/sun.png", {0, 0, 32, 32}, Row::kOpaque},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file + " at " + std::to_string(r.area.x) + "," + std::to_string(r.area.y));
        const AssetImage img = AssetImage::load(r.file);
        ASSERT_TRUE(img.ok());
        const int total = r.area.w * r.area.h;
        switch (r.want) {
            case Row::kOpaque: EXPECT_EQ(countWhere(img, r.area, opaque), total); break;
            case Row::kClear: EXPECT_EQ(countWhere(img, r.area, clear), total); break;
            case Row::kSomething: EXPECT_GT(countWhere(img, r.area, opaque), 0); break;
        }
    }
}

TEST(ImagePixelRules, SkeletonRibcageHasGaps) {
    const AssetImage skeleton = AssetImage::load("images/mob/skeleton.png");
    const Area front{20, 20, 8, 12};
    // Both limits are out of 96 pixels, so neither a solid front nor an empty one passes.
    EXPECT_GT(countWhere(skeleton, front, clear), 10);
    EXPECT_GT(countWhere(skeleton, front, opaque), 10);
}

TEST(ImagePixelRules, HotbarCellsRepeatExactly) {
    // The hotbar is drawn as a prefix of n cells plus the end cap.
    const AssetImage gui = AssetImage::load("images/gui/gui.png");
    ASSERT_TRUE(gui.ok());
    // Cells 1 to 8 are compared with cell 0 over 20 x 22 pixels, so cell 8 ends at column 179 and
    // the end cap after it stays out. The four compared bytes include alpha, so hidden colour
    // under clear pixels must match too.
    for (int cell = 1; cell < 9; ++cell)
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(std::memcmp(gui.at(x, y), gui.at(cell * 20 + x, y), 4), 0) << "cell " << cell;
}

TEST(ImagePixelRules, PanoramaFacesMeetAtTheirEdges) {
    std::vector<AssetImage> faces;
    for (int i = 0; i < 6; ++i) faces.push_back(AssetImage::load("images/gui/background/panorama_" + std::to_string(i) + ".png"));
    for (const AssetImage& f : faces) ASSERT_TRUE(f.ok());
    // Face i's right column looks the same direction as face i+1's left one.
    auto columnDifference = [&](int a, int xa, int b, int xb) {
        // Average over 256 rows and 3 channels, on a scale of 0 to 255. Subtracting bytes promotes
        // them to int, so a negative difference survives until std::abs.
        double sum = 0;
        for (int y = 0; y < 256; ++y)
            for (int ch = 0; ch < 3; ++ch) sum += std::abs(faces[a].at(xa, y)[ch] - faces[b].at(xb, y)[ch]);
        return sum / (256.0 * 3);
    };
    // Faces 0 to 3 form a ring, and % 4 joins face 3 back to face 0. Faces 4 and 5 are only
    // required to load.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Flat, identical faces would pass this trivially; the sum below must exceed 1 so that
        // same-side columns differ between neighbours.
        EXPECT_LT(columnDifference(i, 255, (i + 1) % 4, 0), 12.0);
        // A wrong turn would pair unrelated directions.
        EXPECT_GT(columnDifference(i, 255, (i + 1) % 4, 255) + columnDifference(i, 0, (i + 1) % 4, 0), 1.0);
    }
}

TEST(ImagePixelRules, PaintingBackEdgesCarryTheFrameColour) {
    const AssetImage canvas = AssetImage::load("images/art/canvas.png");
    ASSERT_TRUE(canvas.ok());
    // Walks right along row 0 and down along column 192 for 16 pixels; both strips must equal the
    // corner pixel, alpha included.
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(std::memcmp(canvas.at(192 + k, 0), canvas.at(192, 0), 4), 0);
        EXPECT_EQ(std::memcmp(canvas.at(192, k), canvas.at(192, 0), 4), 0);
    }
}

TEST(ImagePixelRules, SkyPicturesSuitTheirBlending) {
    // Clouds are an on/off mask covering roughly a third of the sky.
    const AssetImage clouds = AssetImage::load("images/environment/clouds.png");
    ASSERT_TRUE(clouds.ok());
    const Area all{0, 0, 256, 256};
    const int cloud = countWhere(clouds, all, opaque);
    EXPECT_EQ(cloud + countWhere(clouds, all, clear), 256 * 256);
    // In pixels the open range is 16384 to 29491 of 65536; multiplying before dividing keeps
    // integer division from dropping the percentage.
    EXPECT_GT(cloud, 256 * 256 * 25 / 100);
    EXPECT_LT(cloud, 256 * 256 * 45 / 100);
    // Sun and moon are added to the sky: their backgrounds must be black.
    const AssetImage sun = AssetImage::load("images/environment/sun.png");
    const AssetImage moon = AssetImage::load("images/environment/moon_phases.png");
    ASSERT_TRUE(sun.ok() && moon.ok());
    EXPECT_TRUE(blackRgb(sun.at(0, 0)) && blackRgb(sun.at(31, 31)));
    EXPECT_GT(sun.at(16, 16)[0], 200);
    // Phases lie four to a row in 32-pixel cells: phase 6 starts at 64,32. A pixel is lit when its
    // red value is above 128.
    auto lit = [&](int phase) {
        int n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) n += moon.at((phase % 4) * 32 + x, (phase / 4) * 32 + y)[0] > 128;
        return n;
    };
    // Full at phase 0, new at phase 4, halves at 2 and 6, and symmetric waning and waxing.
    EXPECT_GT(lit(0), 150);
    EXPECT_EQ(lit(4), 0);
    // Phase p is paired with 8 - p, so 1 meets 7, 2 meets 6 and 3 meets 5. The pair may differ by
    // a tenth of the full moon's count: 20 pixels if that is 200. Phases 0 and 4 have no partner
    // and are checked above.
    for (int p = 1; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_LT(lit(p), lit(p - 1));
        EXPECT_NEAR(lit(p), lit(8 - p), lit(0) / 10);
    }
    EXPECT_TRUE(blackRgb(moon.at(0, 0)));
    // The vignette darkens towards the corners only.
    const AssetImage vignette = AssetImage::load("images/misc/vignette.png");
    ASSERT_TRUE(vignette.ok());
    // Strength sits in the colour: 0 at the centre, bright in the corner, with opaque alpha
    // throughout.
    EXPECT_EQ(vignette.at(128, 128)[0], 0);
    EXPECT_GT(vignette.at(0, 0)[0], 150);
    EXPECT_EQ(countWhere(vignette, all, opaque), 256 * 256);
}

namespace {
struct Mean {
    double r = 0, g = 0, b = 0;
    double luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

// Mean colour of the opaque pixels; with `inner` only of those whose four
// neighbours are opaque too, which skips a sprite's dark rim.
Mean meanColour(const AssetImage& img, const Area& a, bool inner = false) {
    Mean m;
    int n = 0;
    // Pixels outside the area count as not solid, so in an atlas a neighbouring sprite cannot make
    // an edge pixel look like an inner one. The bounds come first and stop the read outside the
    // area.
    auto solid = [&](int x, int y) {
        return x >= a.x && y >= a.y && x < a.x + a.w && y < a.y + a.h && img.at(x, y)[3] != 0;
    };
    for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) {
            const uint8_t* p = img.at(x, y);
            if (p[3] == 0) continue;
            if (inner && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))) continue;
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
            ++n;
        }
    // Without a counted pixel the sums stay at 0 and the division by zero is skipped.
    if (n > 0) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

// Pixel rectangle of an items-atlas entry set.
Area itemCell(const std::string& name, int set) {
    // Same lookup as terrainCell(), on the items meta file, with the same zero Area for a parse
    // failure or an unknown name.
    const std::string text = AssetImage::readFile(AssetImage::assetRoot() + "/images/items.meta");
    Json::Value root;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, in, &root, &errors)) return Area{0, 0, 0, 0};
    for (const Json::Value& e : root) {
        if (e["name"].asString() != name) continue;
        const Json::Value& uv = set == 0 ? e["uv"] : e["additonal_textures"][set - 1];
        return Area{static_cast<int>(std::lround(uv[0].asDouble() * 256)), static_cast<int>(std::lround(uv[1].asDouble() * 256)),
                    16, 16};
    }
    return Area{0, 0, 0, 0};
}
}  // namespace

TEST(ImagePixelRules, VariantSetsFollowTheDataOrder) {
    const AssetImage terrain = AssetImage::load("images/terrain-atlas.tga");
    const AssetImage items = AssetImage::load("images/items-opaque.png");
    ASSERT_TRUE(terrain.ok() && items.ok());
    enum Look { kWhite, kBlack, kRed, kYellow, kCyan, kBlue, kGreen, kOrange };
    // Checks one expected look and does not classify: the ranges overlap, so 220,130,40 satisfies
    // both kRed and kOrange. Margins between channels allow for shading; 40,60,160 is kBlue but
    // not kCyan, because green is not 40 above red.
    auto looks = [](const Mean& m, Look look) {
        switch (look) {
            case kWhite: return m.luma() > 190;
            case kBlack: return m.luma() < 50;
            case kRed: return m.r > m.g + 40 && m.r > m.b + 40;
            case kYellow: return m.r > m.b + 60 && m.g > m.b + 40;
            case kCyan: return m.b > m.r + 40 && m.g > m.r + 40;
            case kBlue: return m.b > m.r + 40 && m.b > m.g + 20;
            case kGreen: return m.g > m.r + 15 && m.g > m.b + 15;
            case kOrange: return m.r > m.g + 30 && m.g > m.b + 20;
        }
        return false;
    };
    struct Row {
        bool terrainAtlas;
        std::string name;
        int set;
        Look look;
    };
    // In these rows wool and dye_powder run in opposite order: wool set n has the look of dye set
    // 15 - n, so wool 11 and dye 4 are blue, wool 14 and dye 1 red.
    const std::vector<Row> rows = {
        {true, "wool", 0, kWhite},         {true, "wool", 1, kOrange},        {true, "wool", 4, kYellow},
        {true, "wool", 11, kBlue},         {true, "wool", 13, kGreen},        {true, "wool", 14, kRed},
        {true, "wool", 15, kBlack},        {true, "grass", 3, kGreen},        {true, "still_lava", 0, kOrange},
        {true, "still_water", 0, kBlue},   {true, "lapis_block", 0, kBlue},   {true, "gold_block", 0, kYellow},
        {true, "diamond_block", 0, kCyan}, {true, "coal_block", 0, kBlack},   {true, "snow", 0, kWhite},
        {false, "dye_powder", 0, kBlack},  {false, "dye_powder", 1, kRed},    {false, "dye_powder", 2, kGreen},
        {false, "dye_powder", 4, kBlue},   {false, "dye_powder", 11, kYellow}, {false, "dye_powder", 14, kOrange},
        {false, "dye_powder", 15, kWhite}, {false, "helmet", 3, kYellow},     {false, "helmet", 4, kCyan},
        {false, "sword", 4, kCyan},        {false, "pickaxe", 3, kYellow},    {false, "chestplate", 3, kYellow},
        {false, "apple", 0, kRed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + " set " + std::to_string(r.set));
        const Area a = r.terrainAtlas ? terrainCell(r.name, r.set) : itemCell(r.name, r.set);
        ASSERT_EQ(a.w, 16);
        // Item sprites are averaged without their rim; terrain tiles use their full cell.
        Mean m = meanColour(r.terrainAtlas ? terrain : items, a, !r.terrainAtlas);
        if (!r.terrainAtlas && (r.name == "helmet" || r.name == "sword" || r.name == "pickaxe" || r.name == "chestplate")) {
            // Tools and armour have handles and dark rims: judge the brightest third.
            Mean bright;
            int n = 0;
            for (int y = a.y; y < a.y + 16; ++y)
                for (int x = a.x; x < a.x + 16; ++x) {
                    const uint8_t* p = items.at(x, y);
                    // Luma is an integer with a fixed cut at 140: 250,220,60 gives 210 and stays,
                    // 105,78,40 gives 81 and is dropped.
                    if (p[3] == 0 || (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000 < 140) continue;
                    bright.r += p[0];
                    bright.g += p[1];
                    bright.b += p[2];
                    ++n;
                }
            ASSERT_GT(n, 0);
            m = Mean{bright.r / n, bright.g / n, bright.b / n};
        }
        EXPECT_TRUE(looks(m, r.look)) << "mean " << m.r << "," << m.g << "," << m.b;
    }
}

TEST(ImagePixelRules, PartialShapesShowSolidPixelsWhereTheySample) {
    const AssetImage terrain = AssetImage::load("images/terrain-atlas.tga");
    ASSERT_TRUE(terrain.ok());
    struct Row {
        std::string name;
        int set;
        Area inCell;
        bool opaqueWanted;
    };
    const std::vector<Row> rows = {
        // Bed sides show rows 7-15 (height 0.5625), drawn without the alpha test.
        {"bed", 1, {0, 7, 16, 9}, true},      {"bed", 2, {0, 7, 16, 9}, true},
        {"bed", 4, {0, 7, 16, 9}, true},      {"bed", 5, {0, 7, 16, 9}, true},
        // Cake sides: inset one texel, lower half.
        {"cake_side", 0, {1, 8, 14, 8}, true}, {"cake_inner", 0, {1, 8, 14, 8}, true},
        // Slabs, farmland and top snow show the lower rows of full tiles.
        {"stone_slab", 1, {0, 0, 16, 16}, true}, {"farmland", 0, {0, 0, 16, 16}, true},
        {"snow", 0, {0, 14, 16, 2}, true},
        // Glass: a frame around a clear pane.
        {"glass", 0, {2, 2, 12, 12}, false},
        {"glass", 0, {0, 0, 16, 1}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + " set " + std::to_string(r.set));
        const Area cell = terrainCell(r.name, r.set);
        ASSERT_EQ(cell.w, 16);
        const Area a{cell.x + r.inCell.x, cell.y + r.inCell.y, r.inCell.w, r.inCell.h};
        // The whole part must match: a bed side counts 16 x 9 = 144 pixels, and a single one that
        // differs fails the row.
        EXPECT_EQ(countWhere(terrain, a, r.opaqueWanted ? opaque : clear), a.w * a.h);
    }
}
