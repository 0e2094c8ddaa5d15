/*
 * Draws item icons, durability bars and dropped sprites through ItemRenderer into the shared
 * Tesselator and checks the positions, texture coordinates and colours of the vertices that come
 * out. The helpers icon, chunk and bar each open a fresh batch, make one draw and return its
 * vertices, so a count of 4 means one quad. The tesselator, the registries and the apple's icon
 * are shared between tests, which is why the fixture puts them in a known state before a test and
 * restores them after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/support/BatchVertices.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"
#include "client/renderer/tile/TileRenderer.h"
#include "math/Mth.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealRegistry.h"
#include "world/tile/Tile.h"

namespace {

using batchread::Vertex;

// The game's registries and an override batch on the shared tesselator, as
// the HUD and panes draw icons: every begin and draw joins it, so the tests
// read back what the renderer emitted without a GL context.
class ItemRendererTest : public ::testing::Test {
protected:
    // The registries are built once for the whole suite, so a change a test makes to an Item or
    // Tile lasts into the next test unless it is undone.
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        Tesselator::instance.offset(0, 0, 0);
        Tesselator::instance.beginOverride();
        // A recognisable icon for the flat item, away from the atlas corner.
        savedIcon = Item::apple->icon;
        // The icon covers 0.0625 of a 256 pixel atlas each way, which is 16 pixels. These
        // fractions are exact in binary, so the tests can compare them with EXPECT_EQ.
        Item::apple->setIcon(TextureUVCoordinateSet(0.25f, 0.5f, 0.3125f, 0.5625f, 256, 256));
    }
    void TearDown() override {
        // Item::apple outlives the test, so its own icon has to go back before another test reads
        // it.
        Item::apple->setIcon(savedIcon);
        Tesselator::instance.voidBeginAndEndCalls(false);
        Tesselator::instance.cancel();
        Tesselator::instance.offset(0, 0, 0);
    }
    // Drops what the batch holds and opens a fresh override batch.
    void fresh() {
        Tesselator::instance.voidBeginAndEndCalls(false);
        Tesselator::instance.cancel();
        Tesselator::instance.beginOverride();
    }

    struct Extent {
        // The bounds start inside out so that the first vertex sets all four. An empty list leaves
        // them that way and gives a negative width, so callers check the vertex count first where
        // it matters.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        float width() const { return x1 - x0; }
        float height() const { return y1 - y0; }
    };
    // Only x and y are measured; the depth of a tilted cube does not enter the extent.
    static Extent extentOf(const std::vector<Vertex>& v) {
        Extent e;
        for (const Vertex& p : v) {
            e.x0 = std::min(e.x0, p.x), e.y0 = std::min(e.y0, p.y);
            e.x1 = std::max(e.x1, p.x), e.y1 = std::max(e.y1, p.y);
        }
        return e;
    }
    std::vector<Vertex> icon(const ItemInstance& stack, float x, float y, float brightness = 1.0f,
                             float scale = 1.0f) {
        fresh();
        ItemRenderer::renderGuiItemNew(nullptr, &stack, 0, x, y, 1.0f, brightness, scale);
        return batchread::vertices();
    }
    // The draw is always placed at (20, 40), and the expected corners in the tests rest on that.
    std::vector<Vertex> chunk(ItemRenderChunkType type, const ItemInstance& stack, float scale = 1.0f) {
        fresh();
        ItemRenderer::renderGuiItemInChunk(type, nullptr, &stack, 20.0f, 40.0f, 1.0f, 1.0f, scale);
        return batchread::vertices();
    }
    // The stack's corner is fixed at (10, 30); the bar lies 2 to the right of it and 13 below,
    // hence the 12 and 43 expected of its quads.
    std::vector<Vertex> bar(const ItemInstance& stack) {
        fresh();
        ItemRenderer::tesselateDecorations(&stack, 10.0f, 30.0f);
        return batchread::vertices();
    }
    // A vertex of the next batch lands where it is put: nothing of the
    // last draw's tesselator transform is left.
    void expectTransformReset(const char* what) {
        // fresh makes no offset call of its own, so a translation, tilt or scale the last draw
        // left behind would move this vertex away from (1, 2, 3).
        fresh();
        Tesselator::instance.vertex(1.0f, 2.0f, 3.0f);
        const Vertex after = batchread::vertices().at(0);
        EXPECT_EQ(after.x, 1.0f) << what;
        EXPECT_EQ(after.y, 2.0f) << what;
        EXPECT_EQ(after.z, 3.0f) << what;
    }
    // Packs the colour as 0xRRGGBB and leaves out alpha, which the tests compare separately.
    static int rgb(const Vertex& v) { return v.r << 16 | v.g << 8 | v.b; }

    TextureUVCoordinateSet savedIcon;
};

TEST_F(ItemRendererTest, DroppedStacksShowOneToFourCopiesByCount) {
    struct Case {
        // The counts sit on both sides of each step: 2 to 5 show two copies, 6 to 20 three, and 21
        // or more four. Zero and negative counts still show one.
        int count, copies;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 2}, {6, 3}, {20, 3}, {21, 4}, {64, 4}, {-3, 1}};
    for (const Case& c : cases) EXPECT_EQ(ItemRenderer::copiesFor(c.count), c.copies) << "count " << c.count;
}

TEST_F(ItemRendererTest, ADroppedItemBobsBetweenItsPlaceAndTwoTenthsAbove) {
    // Both start outside the bob's range of 0 to 0.2, so the first sample replaces them.
    float low = 1.0f, high = -1.0f;
    for (int tick = 0; tick < 200; ++tick) {
        // The time runs to 199 * 0.7 = 139.3, which is 13.93 radians after the division by 10.
        // That is more than two full turns of the sine, so the samples come close to both its
        // lowest and highest point.
        const float t = static_cast<float>(tick) * 0.7f;
        const float b = ItemRenderer::bobHeight(t, 1.3f);
        EXPECT_NEAR(b, 0.1f + 0.1f * Mth::sin(t / 10.0f + 1.3f), 1e-6f) << t;
        low = std::min(low, b), high = std::max(high, b);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 0.2f + 1e-6f);
    EXPECT_LT(low, 0.01f) << "it reaches the ground";
    EXPECT_GT(high, 0.19f) << "and the top of its bob";
}

TEST_F(ItemRendererTest, FurtherCopiesOfAFlatItemAreJitteredUpToThreeTenths) {
    ItemRenderer renderer; // fills the jitter table once
    for (float r : ItemRenderer::rndFloats) {
        EXPECT_GE(r, -1.0f);
        EXPECT_LT(r, 1.0f);
    }
    const TextureUVCoordinateSet uv(0.25f, 0.5f, 0.3125f, 0.5625f, 256, 256);
    for (int n = 1; n <= 4; ++n) {
        fresh();
        ItemRenderer::spriteCopies(Tesselator::instance, uv, n);
        const std::vector<Vertex> v = batchread::vertices();
        ASSERT_EQ(v.size(), size_t(4 * n)) << n << " copies";
        for (int k = 0; k < n; ++k) {
            // Copy k takes its x, y and z shift from three entries starting at 3 * k; copy 2 reads
            // entries 6 to 8. Copy 0 stays unshifted, so entries 0 to 2 move nothing.
            const float* r = &ItemRenderer::rndFloats[3 * k];
            const float dx = k == 0 ? 0.0f : r[0] * 0.3f, dy = k == 0 ? 0.0f : r[1] * 0.3f;
            const float dz = k == 0 ? 0.0f : r[2] * 0.3f;
            // Vertices 0 and 2 are opposite corners, bottom left and top right, so together they
            // fix the whole quad: one unit wide and high, from -0.25 to 0.75 in y before the
            // shift.
            const Vertex& first = v[size_t(4 * k)];
            const Vertex& third = v[size_t(4 * k + 2)];
            EXPECT_NEAR(first.x, -0.5f + dx, 1e-5f) << "copy " << k;
            EXPECT_NEAR(first.y, -0.25f + dy, 1e-5f) << "copy " << k;
            EXPECT_NEAR(first.z, dz, 1e-5f) << "copy " << k;
            EXPECT_NEAR(third.x, 0.5f + dx, 1e-5f) << "copy " << k;
            EXPECT_NEAR(third.y, 0.75f + dy, 1e-5f) << "copy " << k;
            // The icon upright: its bottom edge (v1) at the quad's bottom.
            EXPECT_EQ(first.u, uv.u0);
            EXPECT_EQ(first.v, uv.v1);
            EXPECT_EQ(third.u, uv.u1);
            EXPECT_EQ(third.v, uv.v0);
        }
    }
    expectTransformReset("the last copy's jitter");
}

TEST_F(ItemRendererTest, TheJitterIsDrawnOnceForTheWholeRun) {
    ItemRenderer first;
    // kept must be as long as rndFloats, since the copy and the comparison both run over a whole
    // array.
    float kept[16];
    std::copy(std::begin(ItemRenderer::rndFloats), std::end(ItemRenderer::rndFloats), kept);
    // A second renderer must find inited set and leave the table alone; drawing new numbers would
    // make the copies of items already lying about jump.
    ItemRenderer second;
    EXPECT_TRUE(ItemRenderer::inited);
    EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(ItemRenderer::rndFloats)));
}

TEST_F(ItemRendererTest, AFlatIconIsSixteenUnitsOneLeftAndOneBelowTheCorner) {
    const ItemInstance apple(Item::apple, 1, 0);
    const std::vector<Vertex> v = icon(apple, 100.0f, 50.0f, 0.5f);
    ASSERT_EQ(v.size(), 4u);
    const Extent e = extentOf(v);
    // The icon is asked for at (100, 50) and lands at (99, 51), so its bottom edge is at 51 + 16 =
    // 67.
    EXPECT_EQ(e.x0, 99.0f);
    EXPECT_EQ(e.y0, 51.0f);
    EXPECT_EQ(e.width(), 16.0f);
    EXPECT_EQ(e.height(), 16.0f);
    // Bottom-left first, with the icon's bottom-left texel; y grows down.
    EXPECT_EQ(v[0].x, 99.0f);
    EXPECT_EQ(v[0].y, 67.0f);
    EXPECT_EQ(v[0].u, 0.25f);
    EXPECT_EQ(v[0].v, 0.5625f);
    EXPECT_EQ(v[2].u, 0.3125f);
    EXPECT_EQ(v[2].v, 0.5f);
    for (const Vertex& p : v) {
        EXPECT_EQ(p.z, 0.0f);
        // Half of 255 is 127.5, so either rounding is accepted.
        EXPECT_NEAR(p.r, 128, 1) << "an item is tinted by brightness alone";
        EXPECT_EQ(p.r, p.g);
        EXPECT_EQ(p.g, p.b);
        EXPECT_EQ(p.a, 255) << "flat icons are opaque";
    }
}

TEST_F(ItemRendererTest, AnEnlargedFlatIconGrowsAboutItsCellsCentre) {
    const ItemInstance apple(Item::apple, 1, 0);
    const Extent e = extentOf(icon(apple, 100.0f, 50.0f, 1.0f, 1.5f));
    EXPECT_EQ(e.width(), 24.0f);
    EXPECT_EQ(e.height(), 24.0f);
    // Growing from 16 to 24 adds 4 on each side: the icon spans 95 to 119 across and 47 to 71
    // down, and its centre stays at (107, 59).
    EXPECT_EQ((e.x0 + e.x1) / 2.0f, 99.0f + 8.0f);
    EXPECT_EQ((e.y0 + e.y1) / 2.0f, 51.0f + 8.0f);
}

TEST_F(ItemRendererTest, AFlatTileIconIsTintedByTheTilesColourTimesBrightness) {
    const ItemInstance grass(Tile::tallgrass, 1, 1);
    // The flat path is taken only for tiles whose shape cannot be rendered as a block, so this
    // guards the case the test is about.
    ASSERT_FALSE(TileRenderer::canRender(Tile::tallgrass->getRenderShape()));
    const int colour = Tile::tallgrass->getColor(1);
    // A colour of -1 has 255 in every channel and would look the same as no tint at all.
    ASSERT_NE(colour, -1);
    const std::vector<Vertex> v = icon(grass, 0.0f, 0.0f, 0.5f);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].r, ((colour >> 16) & 255) * 0.5, 1);
    EXPECT_NEAR(v[0].g, ((colour >> 8) & 255) * 0.5, 1);
    EXPECT_NEAR(v[0].b, (colour & 255) * 0.5, 1);
    EXPECT_EQ(v[0].a, 255);
    // A bright flash is clamped, not wrapped.
    const std::vector<Vertex> bright = icon(grass, 0.0f, 0.0f, 4.0f);
    // At brightness 4 a channel of 64 or more passes 255. Kept to its low eight bits it would come
    // out dark, for example 100 * 4 = 400 would become 144.
    EXPECT_EQ(bright[0].r, 255);
    EXPECT_EQ(bright[0].g, 255);
}

TEST_F(ItemRendererTest, ABlockIconIsATiltedCubeInItsCell) {
    const ItemInstance stone(Tile::rock, 1, 0);
    ASSERT_TRUE(TileRenderer::canRender(Tile::rock->getRenderShape()));
    const std::vector<Vertex> v = icon(stone, 20.0f, 40.0f);
    // Three faces of four vertices each; the faces turned away from the viewer are not emitted.
    ASSERT_EQ(v.size(), 12u) << "top, south and west faces";
    const Extent e = extentOf(v);
    // The tilt gives no round numbers, so the corners are held to within 0.3 of a unit.
    EXPECT_NEAR(e.x0, 21.0f, 0.3f);
    EXPECT_NEAR(e.x1, 33.7f, 0.3f);
    EXPECT_NEAR(e.y0, 42.0f, 0.3f);
    EXPECT_NEAR(e.y1, 56.2f, 0.3f);
    // Enlarged, it stays nearly centred.
    const Extent big = extentOf(icon(stone, 20.0f, 40.0f, 1.0f, 2.0f));
    EXPECT_NEAR(big.width(), e.width() * 2.0f, 0.1f);
    EXPECT_NEAR((big.x0 + big.x1) / 2.0f, (e.x0 + e.x1) / 2.0f, 1.0f);
    EXPECT_NEAR((big.y0 + big.y1) / 2.0f, (e.y0 + e.y1) / 2.0f, 1.0f);
    expectTransformReset("the icon's tilt, scale and offset");
}

TEST_F(ItemRendererTest, EachChunkTypeBakesOnlyItsOwnIcons) {
    const ItemInstance block(Tile::rock, 1, 0);
    const ItemInstance flatTile(Tile::sapling, 1, 0);
    const ItemInstance item(Item::apple, 1, 0);
    // Each stack belongs to exactly one of the three kinds and must also appear under
    // ITEM_CHUNK_ALL. If a kind let in another's icons, a pane that bakes the kinds separately
    // would show them twice.
    struct Case {
        const char* name;
        const ItemInstance* stack;
        ItemRenderChunkType type;
        size_t vertices;
    } cases[] = {
        {"block in blocks", &block, ITEM_CHUNK_BLOCK_TILES, 12}, {"block in flat tiles", &block, ITEM_CHUNK_FLAT_TILES, 0},
        {"block in items", &block, ITEM_CHUNK_ITEMS, 0},         {"block in all", &block, ITEM_CHUNK_ALL, 12},
        {"sapling in blocks", &flatTile, ITEM_CHUNK_BLOCK_TILES, 0},
        {"sapling in flat tiles", &flatTile, ITEM_CHUNK_FLAT_TILES, 4},
        {"sapling in items", &flatTile, ITEM_CHUNK_ITEMS, 0},    {"sapling in all", &flatTile, ITEM_CHUNK_ALL, 4},
        {"apple in blocks", &item, ITEM_CHUNK_BLOCK_TILES, 0},   {"apple in flat tiles", &item, ITEM_CHUNK_FLAT_TILES, 0},
        {"apple in items", &item, ITEM_CHUNK_ITEMS, 4},          {"apple in all", &item, ITEM_CHUNK_ALL, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(chunk(c.type, *c.stack).size(), c.vertices) << c.name;
}

TEST_F(ItemRendererTest, ABakedFlatIconIgnoresScaleAndSitsOnItsCorner) {
    const ItemInstance apple(Item::apple, 1, 0);
    // The scale of 1.5 would make the icon 24 wide if it were used. Unlike renderGuiItemNew, this
    // path adds no shift of one left and one below, so the corner is exactly (20, 40).
    const Extent e = extentOf(chunk(ITEM_CHUNK_ITEMS, apple, 1.5f));
    EXPECT_EQ(e.x0, 20.0f);
    EXPECT_EQ(e.y0, 40.0f);
    EXPECT_EQ(e.width(), 16.0f);
    EXPECT_EQ(e.height(), 16.0f);
}

TEST_F(ItemRendererTest, StacksWithoutAnythingToShowDrawNothing) {
    const ItemInstance empty;        // valid, without item
    const ItemInstance invalid(false);
    for (const ItemInstance* stack : {&empty, &invalid}) {
        EXPECT_TRUE(icon(*stack, 0, 0).empty());
        EXPECT_TRUE(chunk(ITEM_CHUNK_ALL, *stack).empty());
        EXPECT_TRUE(bar(*stack).empty());
    }
    // The null calls share one batch, so a single vertex from any of them shows in the count
    // below.
    fresh();
    ItemRenderer::renderGuiItemNew(nullptr, nullptr, 0, 0, 0, 1, 1, 1);
    ItemRenderer::renderGuiItemInChunk(ITEM_CHUNK_ALL, nullptr, nullptr, 0, 0, 1, 1, 1);
    EXPECT_FALSE(ItemRenderer::tesselateDecorations(nullptr, 0, 0));
    ItemRenderer::renderGuiItemDecorations(nullptr, 0, 0);
    ItemRenderer::renderGuiItem(nullptr, nullptr, nullptr, 0, 0, 0);
    ItemRenderer::renderGuiItemCorrect(nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(Tesselator::instance.getVertexCount(), 0);
    EXPECT_EQ(ItemRenderer::getAtlasPos(nullptr), -1);
}

TEST_F(ItemRendererTest, TheDurabilityBarShrinksAndTurnsFromGreenToRed) {
    const int m = Item::pickAxe_iron->getMaxDamage();
    ASSERT_GT(m, 0);
    struct Case {
        const char* name;
        int damage;
        // Both values round to the nearest whole number by adding a half and taking the floor.
        // With a maximum of 250, damage 125 gives 13.5 - 6.5 = 7 for the length and 255.5 - 127.5
        // = 128 for the health. One use keeps the full 13 as long as the maximum is at least 26.
        int length, health;
    } cases[] = {
        {"one use", 1, 13, int(std::floor(255.5f - 255.0f / float(m)))},
        {"half worn", m / 2, int(std::floor(13.5f - float(m / 2) * 13.0f / float(m))),
         int(std::floor(255.5f - float(m / 2) * 255.0f / float(m)))},
        {"worn out", m, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemRenderer::barLength(c.damage, m), c.length) << c.name;
        EXPECT_EQ(ItemRenderer::barHealth(c.damage, m), c.health) << c.name;
        const std::vector<Vertex> v = bar(ItemInstance(Item::pickAxe_iron, 1, c.damage));
        // A worn-out tool still emits all three quads; the coloured one merely has width 0.
        ASSERT_EQ(v.size(), 12u) << c.name << ": black, dark and coloured quads";
        const int widths[3] = {13, 12, c.length};
        // The coloured bar moves from green to red as health falls: red is 255 - health and green
        // is health. The dark bar behind it has a quarter of that red and a fixed green of 0x3F.
        // At health 128 they are 0x7F8000 and 0x1F3F00.
        const int colours[3] = {0x000000, ((255 - c.health) / 4) << 16 | 0x3F00, (255 - c.health) << 16 | c.health << 8};
        for (int q = 0; q < 3; ++q) {
            const Extent e = extentOf({v.begin() + 4 * q, v.begin() + 4 * q + 4});
            EXPECT_EQ(e.x0, 12.0f) << c.name << " quad " << q;
            EXPECT_EQ(e.width(), float(widths[q])) << c.name << " quad " << q;
            EXPECT_EQ(e.y0, 43.0f) << c.name << " quad " << q;
            EXPECT_EQ(e.height(), 1.0f) << c.name << " quad " << q;
            EXPECT_EQ(rgb(v[size_t(4 * q)]), colours[q]) << c.name << " quad " << q;
            EXPECT_EQ(v[size_t(4 * q)].a, 255) << c.name << " quad " << q;
        }
    }
    EXPECT_EQ(((255 - 0) / 4) << 16 | 0x3F00, (63 << 16) | 0x3F00) << "the worn-out dark bar";
}

// A bar needs both a remaining item and wear on something that wears out, so the count of 0 hides
// it despite damage 10, and the apple's 3 is not taken for damage.
TEST_F(ItemRendererTest, ToolsInGoodRepairAndEmptyStacksShowNoBar) {
    const struct {
        const char* name;
        ItemInstance stack;
    } cases[] = {
        {"new pickaxe", ItemInstance(Item::pickAxe_iron, 1, 0)},
        {"no pickaxe left", ItemInstance(Item::pickAxe_iron, 0, 10)},
        {"an apple", ItemInstance(Item::apple, 1, 3)},
        {"a block", ItemInstance(Tile::rock, 1, 0)},
    };
    for (const auto& c : cases) EXPECT_TRUE(bar(c.stack).empty()) << c.name;
}

// Aux values are cut down to the bits that name the kind: wool 17 keeps 17 & 15 = 1 and shares
// orange's cell 59, and leaves 5 keep 5 & 3 = 1 and share the spruce cell. Kind 3 of the leaves
// has no cell and answers -1.
TEST_F(ItemRendererTest, ThePreRenderedSheetKnowsItsCells) {
    struct Case {
        const char* name;
        int id, aux, cell;
    } cases[] = {
        {"stone", 1, 0, 7},        {"grass", 2, 0, 9},         {"dirt", 3, 0, 8},
        {"cobblestone", 4, 0, 0},  {"planks", 5, 0, 5},        {"white wool", 35, 0, 52},
        {"orange wool", 35, 1, 59}, {"black wool", 35, 15, 60}, {"wool aux past 15", 35, 17, 59},
        {"oak leaves", 18, 0, 79}, {"birch leaves", 18, 2, 81}, {"leaves kind 3", 18, 3, -1},
        {"decaying spruce leaves", 18, 5, 80},
    };
    for (const Case& c : cases) {
        const ItemInstance stack(c.id, 1, c.aux);
        // Makes sure the stack kept the id it was built with, as the cell is looked up by it.
        ASSERT_EQ(stack.getId(), c.id) << c.name;
        EXPECT_EQ(ItemRenderer::getAtlasPos(&stack), c.cell) << c.name;
    }
    // An id past the sheet's list must answer -1 like an invalid stack, not read beyond the list.
    const ItemInstance beyond(407, 1, 0);
    EXPECT_EQ(ItemRenderer::getAtlasPos(&beyond), -1);
    const ItemInstance invalid(false);
    EXPECT_EQ(ItemRenderer::getAtlasPos(&invalid), -1);
}

// The sheet has ten cells to a row, each 0.09375 wide and high in texture space. Cell 59 is
// therefore column 9 of row 5, and its corner is at (0.84375, 0.46875). A count of 0 still draws,
// but with alpha 0x60 instead of 255.
TEST_F(ItemRendererTest, APreRenderedIconIsItsCellOfTheSheet) {
    struct Case {
        const char* name;
        ItemInstance stack;
        float u0, v0;
        int alpha;
    } cases[] = {
        {"stone, cell 7", ItemInstance(Tile::rock, 1, 0), 7 * 0.09375f, 0.0f, 255},
        {"orange wool, cell 59", ItemInstance(Tile::cloth, 3, 1), 9 * 0.09375f, 5 * 0.09375f, 255},
        {"an empty slot's ghost", ItemInstance(Tile::rock, 0, 0), 7 * 0.09375f, 0.0f, 0x60},
    };
    for (const Case& c : cases) {
        fresh();
        ItemRenderer::renderGuiItem(nullptr, nullptr, &c.stack, 5.0f, 6.0f, 0);
        const std::vector<Vertex> v = batchread::vertices();
        ASSERT_EQ(v.size(), 4u) << c.name;
        const Extent e = extentOf(v);
        EXPECT_EQ(e.x0, 5.0f) << c.name;
        EXPECT_EQ(e.y0, 6.0f) << c.name;
        EXPECT_EQ(e.width(), 16.0f) << c.name;
        EXPECT_EQ(e.height(), 16.0f) << c.name;
        // Bottom-left first: the cell's bottom-left corner.
        EXPECT_NEAR(v[0].u, c.u0, 1e-6f) << c.name;
        EXPECT_NEAR(v[0].v, c.v0 + 0.09375f, 1e-6f) << c.name;
        EXPECT_NEAR(v[2].u, c.u0 + 0.09375f, 1e-6f) << c.name;
        EXPECT_NEAR(v[2].v, c.v0, 1e-6f) << c.name;
        // The icon's colours are already in the sheet, so the vertices stay white and only alpha
        // varies.
        EXPECT_EQ(rgb(v[0]), 0xFFFFFF) << c.name;
        EXPECT_EQ(v[0].a, c.alpha) << c.name;
    }
}

} // namespace
