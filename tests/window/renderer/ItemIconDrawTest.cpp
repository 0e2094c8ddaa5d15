/*
 * Draws item icons, damage bars, an arrow and dropped stacks in a real GL window and judges them
 * by reading pixels back. The fixture opens the context, builds the game world in it and sets a
 * GUI view; the two entity tests then replace its matrices with a small side view. Positions are
 * given in GUI units and turned into window pixels by two helpers, one sampling a point and one
 * counting pixels that differ from the clear colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/DisableState.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/ArrowRenderer.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/projectile/Arrow.h"

// Item icons drawn as the HUD draws them, in GUI units of four window
// pixels over a blue clear colour, with the game's own atlases; the picture
// is kept as window-shots/item-icons.png. And the arrow's mesh, which is
// dropped on a suspension and made again on the next draw.
namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;
constexpr int SCALE = 4; // window pixels per GUI unit
// Packed with red in the top byte and alpha in the lowest, so this is opaque blue. It has to match
// the glClearColor call in guiView and the bytes compared in covered.
constexpr unsigned CLEAR = 0x0000FFFFu;

class ItemIconDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(1, WIDTH, HEIGHT, 0);
        textures = frames->game.textures.get();
        guiView();
    }
    void TearDown() override {
        // The world goes before the context, so that GL objects released by its destructors still
        // have a context to be released in.
        frames.reset();
        gl.close();
    }
    // The GUI's projection: origin top left, y down, depth test off.
    void guiView() {
        glViewport(0, 0, WIDTH, HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, WIDTH, HEIGHT, 0, -2000, 2000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glScalef(SCALE, SCALE, 1);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glDisable(GL_FOG);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.1f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glColor4f(1, 1, 1, 1);
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The window pixel at the centre of a GUI point.
    unsigned at(float x, float y) const {
        return gl.pixelFromTop(static_cast<int>(x * SCALE) + SCALE / 2, static_cast<int>(y * SCALE) + SCALE / 2);
    }
    // Window pixels that are not the clear colour in a GUI rectangle.
    int covered(float x, float y, float w, float h) const {
        const int x0 = static_cast<int>(x * SCALE), y0 = static_cast<int>(y * SCALE);
        const int pw = static_cast<int>(w * SCALE), ph = static_cast<int>(h * SCALE);
        // Rows are counted from the bottom of the window here but from the top in GUI units, so
        // the read starts at the rectangle's lower edge. For covered(12, 23, 13, 1) that is x 48,
        // row 360 - 92 - 4 = 264, and 52 by 4 pixels.
        const std::vector<unsigned char> px = gl.readPixels(x0, HEIGHT - y0 - ph, pw, ph);
        int n = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            if (!(px[i] == 0 && px[i + 1] == 0 && px[i + 2] == 255)) ++n;
        return n;
    }
    static int red(unsigned p) { return static_cast<int>(p >> 24); }
    static int green(unsigned p) { return static_cast<int>((p >> 16) & 255u); }
    static int blue(unsigned p) { return static_cast<int>((p >> 8) & 255u); }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
    // Borrowed from the game inside frames; valid only until frames is reset.
    Textures* textures = nullptr;
};

TEST_F(ItemIconDrawTest, IconsFillTheirCellsAndTheBarShowsWear) {
    const ItemInstance apple(Item::apple, 1, 0);
    const ItemInstance stone(Tile::rock, 1, 0);
    const ItemInstance sapling(Tile::sapling, 1, 0);
    const int maxDamage = Item::pickAxe_iron->getMaxDamage();
    const ItemInstance pickaxe(Item::pickAxe_iron, 1, maxDamage / 2);
    const float row = 10.0f;
    const float xs[] = {10.0f, 40.0f, 70.0f, 100.0f};
    const ItemInstance* stacks[] = {&apple, &stone, &sapling, &pickaxe};
    for (int i = 0; i < 4; ++i) ItemRenderer::renderGuiItemNew(textures, stacks[i], 0, xs[i], row, 1, 1, 1);
    {
        // The block ends this object's life right after the bar's draw, so it is gone before the
        // textured icons below are drawn.
        DisableState texturing(GL_TEXTURE_2D);
        Tesselator::instance.beginOverride();
        ItemRenderer::renderGuiItemDecorations(&pickaxe, xs[3], row);
        Tesselator::instance.endOverrideAndDraw();
    }
    // The same items baked by category into one batch each, a row lower,
    // as the inventory pane bakes them.
    const float baked = 40.0f;
    struct Chunk {
        ItemRenderChunkType type;
        const char* atlas;
    } chunks[] = {{ITEM_CHUNK_BLOCK_TILES, "terrain-atlas.tga"},
                  {ITEM_CHUNK_FLAT_TILES, "terrain-atlas.tga"},
                  {ITEM_CHUNK_ITEMS, "items-opaque.png"}};
    for (const Chunk& c : chunks) {
        // The atlas has to be bound before the batch is closed, because the draw happens there.
        // All four stacks are offered in each pass, with the category passed along.
        textures->loadAndBindTexture(c.atlas);
        Tesselator::instance.beginOverride();
        for (int i = 0; i < 4; ++i)
            ItemRenderer::renderGuiItemInChunk(c.type, textures, stacks[i], xs[i], baked, 1.0f, 1.0f, 1.0f);
        Tesselator::instance.endOverrideAndDraw();
    }
    ASSERT_TRUE(gl.keepScreenshot("item-icons.png"));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // A cell is 64 by 64 window pixels, 4096 in all, and an icon has to colour more than a fifth
    // of them, 819.
    for (int i = 0; i < 4; ++i) {
        // A flat icon sits one unit left of and below the corner; a block
        // stands in the cell.
        EXPECT_GT(covered(xs[i] - 1, row + 1, 16, 16), 16 * 16 * SCALE * SCALE / 5) << "icon " << i;
        EXPECT_GT(covered(xs[i], baked, 16, 16), 16 * 16 * SCALE * SCALE / 5) << "baked icon " << i;
        // Nothing strays far outside the cell.
        EXPECT_EQ(covered(xs[i] - 6, row - 4, 4, 24), 0) << "left of icon " << i;
        // The strips stop short of the neighbours: for the icon at 10 this one spans 28 to 32, and
        // the next cell starts at 40. They end at height 30, above the baked row at 40.
        EXPECT_EQ(covered(xs[i] + 18, row - 4, 4, 24), 0) << "right of icon " << i;
    }

    // The bar, half worn: yellowish for 7 units, dark olive to 12, black to 13.
    const int health = ItemRenderer::barHealth(maxDamage / 2, maxDamage);
    const int length = ItemRenderer::barLength(maxDamage / 2, maxDamage);
    // An ASSERT, because the sample points below suit only a bar 7 units long: offset 1 lies in
    // the coloured part, 9 in the dark part and 12 in the last, black unit.
    ASSERT_EQ(length, 7);
    const float barY = row + 13.0f;
    const unsigned worn = at(xs[3] + 2 + 1, barY);
    EXPECT_NEAR(red(worn), 255 - health, 2);
    EXPECT_NEAR(green(worn), health, 2);
    EXPECT_EQ(blue(worn), 0);
    const unsigned dark = at(xs[3] + 2 + 9, barY);
    EXPECT_NEAR(red(dark), (255 - health) / 4, 2);
    EXPECT_NEAR(green(dark), 0x3F, 2);
    EXPECT_EQ(blue(dark), 0);
    const unsigned black = at(xs[3] + 2 + 12, barY);
    EXPECT_EQ(black, 0x000000FFu);
}

TEST_F(ItemIconDrawTest, ANewToolDrawsNoBarAndAWornOneLeavesTheColourWhite) {
    DisableState texturing(GL_TEXTURE_2D);
    const ItemInstance fresh(Item::pickAxe_iron, 1, 0);
    ItemRenderer::renderGuiItemDecorations(&fresh, 10, 10);
    EXPECT_EQ(covered(0, 0, WIDTH / SCALE, HEIGHT / SCALE), 0);

    const ItemInstance worn(Item::pickAxe_iron, 1, Item::pickAxe_iron->getMaxDamage());
    ItemRenderer::renderGuiItemDecorations(&worn, 10, 10);
    // With damage at the maximum no coloured part is left. The bar starts 2 units right of and 13
    // below the icon's corner, and its 13 by 1 units make 208 window pixels.
    EXPECT_EQ(covered(12, 23, 13, 1), 13 * SCALE * SCALE) << "the black and dark bars, drawn at once";
    const unsigned dark = at(12 + 5, 23);
    EXPECT_NEAR(red(dark), 63, 2) << "worn out: the dark bar is (63 << 16) | 0x3F00";
    EXPECT_NEAR(green(dark), 63, 2);
    float colour[4];
    // The current colour is global GL state; a later draw without a colour array would take it on
    // and come out tinted.
    glGetFloatv(GL_CURRENT_COLOR, colour);
    for (float c : colour) EXPECT_EQ(c, 1.0f);
}

TEST_F(ItemIconDrawTest, TheArrowsMeshIsMadeAgainAfterASuspend) {
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    auto* arrows = dynamic_cast<ArrowRenderer*>(dispatcher->getRenderer(Arrow::RENDERER_ID));
    ASSERT_NE(arrows, nullptr);
    Arrow arrow(frames->game.level);
    arrow.yaw = arrow.prevYaw = 90.0f; // the shaft along x
    // Across the view, seen from the side.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.6, 1.6, -0.9, 0.9, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The first turn ends with a suspend, so the second starts without a vertex buffer and has to
    // build one to pass the same checks.
    for (const char* moment : {"first draw", "after a suspend"}) {
        glClear(GL_COLOR_BUFFER_BIT);
        dispatcher->render(&arrow, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_NE(arrows->mesh.getVertexBuffer(), 0u) << moment;
        EXPECT_EQ(arrows->mesh.getVertexCount(), ArrowRenderer::VERTICES) << moment;
        // The shaft crosses the middle of the window.
        int drawn = 0;
        // Samples 80 points along the middle half of the row, x 160 to 476; more than 25 must be
        // covered.
        for (int x = WIDTH / 4; x < WIDTH * 3 / 4; x += 4) drawn += gl.pixelFromTop(x, HEIGHT / 2) != CLEAR;
        EXPECT_GT(drawn, 25) << moment;
        // guiView set these two the other way round, so on the first turn it is the draw that
        // switched the alpha test off and culling on.
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST)) << moment;
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << moment;
        frames->platform._fireAppSuspended();
        EXPECT_EQ(arrows->mesh.getVertexBuffer(), 0u) << "released on " << moment;
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ItemIconDrawTest, DroppedStacksWithNothingToShowDrawNothing) {
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    dispatcher->playerRotY = 180.0f; // the sprite's face towards +z, the viewer
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.6, 1.6, -0.9, 0.9, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_ALPHA_TEST);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    struct Case {
        const char* name;
        ItemInstance stack;
        bool drawn;
    } cases[] = {
        {"an apple", ItemInstance(Item::apple, 1, 0), true},
        {"a sapling", ItemInstance(Tile::sapling, 1, 0), true},
        {"no item", ItemInstance(), false},
        {"an invalid stack", ItemInstance(false), false},
    };
    for (const Case& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        ItemEntity dropped(frames->game.level, 0, 0, 0, c.stack);
        dispatcher->render(&dropped, 0.0f, -0.2f, 0.0f, 0.0f, 0.0f);
        // The count over the whole window becomes a yes or no: up to 200 pixels passes for nothing
        // drawn, more for a visible sprite.
        EXPECT_EQ(covered(0, 0, float(WIDTH) / SCALE, float(HEIGHT) / SCALE) > 200, c.drawn) << c.name;
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST)) << c.name;
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
