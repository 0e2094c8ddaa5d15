/*
 * Loads texture atlas metadata from JSON text and checks the rectangles that come back by name,
 * including variants, repeated names, unknown names and unusable input. Loading fills the atlas,
 * getTextureItem finds an item, and getUV picks one of its rectangles by a clamped index. The last
 * test covers the separate path that turns an old sheet cell number into a rectangle without any
 * atlas.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/renderer/texture/TextureAtlas.h"

namespace {

// The key "additonal_textures" has to keep this spelling, since it is the one under which wheat's
// two extra rectangles are found. The repeated "stone" and the text in place of odd's array are
// deliberate cases.
const char* const kMeta = R"([
  {"name": "stone", "uv": [0, 0, 0.0625, 0.0625, 256, 256]},
  {"name": "wheat", "uv": [0, 0.5, 0.0625, 0.5625, 256, 256],
   "additonal_textures": [[0.0625, 0.5, 0.125, 0.5625, 256, 256],
                          [0.125, 0.5, 0.1875, 0.5625, 256, 256]]},
  {"name": "stone", "uv": [0.5, 0.5, 0.5625, 0.5625, 256, 256]},
  {"name": "odd", "uv": "not an array"}
])";

TEST(TextureAtlas, ReadsRectanglesPulledInByTwoTenthsOfAPercent) {
    TextureAtlas atlas("images/terrain.meta");
    ASSERT_TRUE(atlas.loadFromText(R"([{"name": "a", "uv": [0, 0, 0.0625, 0.0625, 256, 256]}])"));
    const TextureUVCoordinateSet& uv = atlas.getTextureItem("a").getUV(0);
    // The edges move inward by 0.0625 * 0.002 = 0.000125: the low edge rises from 0 and the high
    // one drops to 0.062375. The last two numbers of the array are taken over unchanged.
    EXPECT_FLOAT_EQ(uv.u0, 0.000125f);
    EXPECT_FLOAT_EQ(uv.v0, 0.000125f);
    EXPECT_FLOAT_EQ(uv.u1, 0.062375f);
    EXPECT_FLOAT_EQ(uv.v1, 0.062375f);
    EXPECT_EQ(uv.width, 256.0f);
    EXPECT_EQ(uv.height, 256.0f);
}

TEST(TextureAtlas, VariantsAreClampedAndLaterEntriesReplaceEarlier) {
    TextureAtlas atlas("images/terrain.meta");
    ASSERT_TRUE(atlas.loadFromText(kMeta));
    const TextureAtlasTextureItem wheat = atlas.getTextureItem("wheat");
    // One rectangle from "uv" and two extra ones.
    ASSERT_EQ(wheat.getUVCount(), 3);
    struct Case { int index; float u0; };
    // Indices are clamped to 0..2, so -4 reads the first rectangle and 3 and 99 the last. Index 1
    // starts at 0.0625 + 0.000125 = 0.062625.
    const Case cases[] = {{-4, 0.000125f}, {0, 0.000125f}, {1, 0.0626250f},
                          {2, 0.1251250f}, {3, 0.1251250f}, {99, 0.1251250f}};
    for (const Case& c : cases) EXPECT_NEAR(wheat.getUV(c.index).u0, c.u0, 1e-6f) << c.index;

    const TextureAtlasTextureItem& stone = atlas.getTextureItem("stone");
    // A count of 1 shows that the second stone replaced the first and was not added to it as a
    // variant.
    EXPECT_EQ(stone.getUVCount(), 1);
    EXPECT_NEAR(stone.getUV(5).u0, 0.500125f, 1e-6f);
    // A "uv" of the wrong type reads as six zeros.
    EXPECT_EQ(atlas.getTextureItem("odd").getUV(0).width, 0.0f);
}

// Tiles and items copy their items around; a moved-from one must still
// answer getUV for every index its count allows.
TEST(TextureAtlas, AMovedFromItemKeepsItsSetsAndLosesItsName) {
    TextureAtlas atlas("images/terrain.meta");
    ASSERT_TRUE(atlas.loadFromText(kMeta));
    // A copy, so that moving from it leaves the atlas's own item alone.
    TextureAtlasTextureItem source = atlas.getTextureItem("wheat");
    const TextureAtlasTextureItem taken(std::move(source));
    TextureAtlasTextureItem assigned;
    TextureAtlasTextureItem again = taken;
    assigned = std::move(again);
    // Reading after the move is the point here: source went through the move constructor and again
    // through move assignment, and both must behave alike.
    for (const TextureAtlasTextureItem* moved : {&source, &again}) {
        EXPECT_EQ(moved->getName(), "");
        ASSERT_EQ(moved->getUVCount(), 3);
        // Runs one index past the last, so clamping is checked on the moved-from items too.
        for (int i = 0; i < 4; i++) EXPECT_EQ(moved->getUV(i).u0, taken.getUV(i).u0) << i;
    }
    EXPECT_EQ(taken.getName(), "wheat");
    EXPECT_EQ(assigned.getName(), "wheat");
    EXPECT_NEAR(assigned.getUV(2).u0, 0.1251250f, 1e-6f);
}

TEST(TextureAtlas, UnknownNamesAndBadFilesGiveTheErrorItem) {
    TextureAtlas atlas("images/items.meta");
    EXPECT_FALSE(atlas.loadFromText("{ not json"));
    // Valid JSON, but an object where the loader needs an array.
    EXPECT_FALSE(atlas.loadFromText(R"({"name": "x"})"));
    EXPECT_EQ(atlas.size(), 0u);
    const TextureAtlasTextureItem& missing = atlas.getTextureItem("nothing");
    EXPECT_EQ(missing.getName(), "error");
    EXPECT_EQ(missing.getUVCount(), 1);
    EXPECT_EQ(missing.getUV(0).u0, -1.0f);
    EXPECT_EQ(missing.getUV(0).v0, 0.0f);
    EXPECT_EQ(missing.getUV(0).v1, -1.0f);
    // Looking up an unknown name leaves an entry behind: the atlas was empty before the call and
    // now holds one.
    EXPECT_EQ(atlas.size(), 1u);
}

TEST(TextureAtlas, MetadataNestedTooDeepIsABadFileNotACrash) {
    TextureAtlas atlas("images/terrain.meta");
    // The brackets balance, so the text is well-formed JSON and only its depth can make the load
    // fail.
    const std::string nested = std::string(5000, '[') + std::string(5000, ']');
    // Starts as true so that the check below fails if the call never assigns a result.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = atlas.loadFromText(nested));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(atlas.size(), 0u);
}

TEST(TextureUVCoordinateSet, OldSystemCellsUseTheSheetFactor) {
    struct Case { int cell; float u0, v0, u1, v1; };
    // A cell is 16 * row + column, and each edge is its column or row times 0.0624992, just under
    // 1/16. Cell 17 is row 1, column 1; cell 255 starts at 15 * 0.0624992 = 0.937488.
    const Case cases[] = {
        {0, 0.0f, 0.0f, 0.0624992f, 0.0624992f},
        {17, 0.0624992f, 0.0624992f, 0.1249984f, 0.1249984f},
        {255, 0.9374880f, 0.9374880f, 0.9999872f, 0.9999872f},
        // Cell -1 is the column left of cell 0, in row 0.
        {-1, -0.0624992f, 0.0f, 0.0f, 0.0624992f},
    };
    for (const Case& c : cases) {
        const TextureUVCoordinateSet uv = TextureUVCoordinateSet::fromOldSystem(c.cell);
        // The tolerance has to stay this tight: a plain 1/16 differs from the factor by only 8e-7
        // and would pass a looser check.
        EXPECT_NEAR(uv.u0, c.u0, 1e-7f) << c.cell;
        EXPECT_NEAR(uv.v0, c.v0, 1e-7f) << c.cell;
        EXPECT_NEAR(uv.u1, c.u1, 1e-7f) << c.cell;
        EXPECT_NEAR(uv.v1, c.v1, 1e-7f) << c.cell;
        EXPECT_EQ(uv.width, 256.0f);
    }
}

}  // namespace
