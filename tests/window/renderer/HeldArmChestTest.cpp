#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/EntityTileRenderer.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "platform/DesktopAppPlatform.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDrawTest.h"
#include "world/inventory/Inventory.h"

// The first-person hand when it is empty (the player model's own arm) and
// when it holds a chest (the chest model), drawn in game frames.
namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
constexpr long long SEED = 20261227;

int channel(unsigned rgba, int shift) { return static_cast<int>((rgba >> shift) & 255u); }

class HeldArmChestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        frames->player->yaw = frames->player->prevYaw = 270.0f;
        // Frames are compared pixel for pixel: the far chunks are shared
        // with the second drawing thread the same way in each.
        frames->game.levelRenderer->culling.farShare = 0.5;
    }
    void TearDown() override {
        frames.reset();
        gl.close();
    }
    void hold(const ItemInstance& stack) {
        Inventory& inventory = *frames->player->inventory;
        ItemInstance copy = stack;
        const int slot = inventory.getFreeSlot();
        ASSERT_GE(slot, 0);
        inventory.setItem(slot, &copy);
        inventory.linkSlot(inventory.selectedSlot, slot);
    }
    // The frame once the item is raised and the hand's sway has caught up.
    std::vector<unsigned char> settledFrame() {
        frames->settle();
        for (int i = 0; i < 20; i++) frames->frame(0.0f);
        return gl.readPixels(0, 0, WIDTH, HEIGHT);
    }
    // The same frame with the hand hidden. The option that hides it hides
    // the HUD too, so the HUD is drawn over it again as the frame draws it.
    std::vector<unsigned char> frameWithoutHand() {
        frames->game.options.hideGui = true;
        frames->frame(0.0f);
        frames->game.options.hideGui = false;
        frames->game.gameRenderer->setupGuiScreen(false);
        frames->game.gui.render(0.0f, false, 0, 0);
        return gl.readPixels(0, 0, WIDTH, HEIGHT);
    }
    // Where the two pictures differ: the count per quadrant (0 lower left,
    // 1 lower right, 2 upper left, 3 upper right) and the mean colour there.
    struct Difference {
        int perQuadrant[4] = {0, 0, 0, 0};
        double r = 0, g = 0, b = 0;
    };
    static Difference differences(const std::vector<unsigned char>& with, const std::vector<unsigned char>& without) {
        Difference d;
        int n = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const size_t i = static_cast<size_t>((y * WIDTH + x) * 4);
                if (with[i] == without[i] && with[i + 1] == without[i + 1] && with[i + 2] == without[i + 2]) continue;
                d.perQuadrant[(y >= HEIGHT / 2 ? 2 : 0) + (x >= WIDTH / 2 ? 1 : 0)]++;
                d.r += with[i], d.g += with[i + 1], d.b += with[i + 2];
                n++;
            }
        }
        if (n > 0) d.r /= n, d.g /= n, d.b /= n;
        return d;
    }
    // Puts the right half of a kept frame into the left half of the window.
    void drawRightHalfOnTheLeft(const std::vector<unsigned char>& frame) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_FOG);
        glDisable(GL_LIGHTING);
        glDisable(GL_ALPHA_TEST);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, WIDTH);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, WIDTH / 2);
        glWindowPos2i(0, 0);
        glDrawPixels(WIDTH / 2, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

TEST_F(HeldArmChestTest, TheBareArmAndAHeldChestShowInTheLowerRightOfTheFrame) {
    ItemInHandRenderer& hand = *frames->game.gameRenderer->itemInHandRenderer;

    const std::vector<unsigned char> armFrame = settledFrame();
    ASSERT_EQ(hand.heldItem.item, nullptr) << "an empty hand";
    const Difference arm = differences(armFrame, frameWithoutHand());
    EXPECT_GT(arm.perQuadrant[1], WIDTH * HEIGHT / 4 / 20) << "the arm fills part of the lower right";
    EXPECT_EQ(arm.perQuadrant[0] + arm.perQuadrant[2] + arm.perQuadrant[3], 0) << "and nothing else";
    // The skin's arm, not the untextured white of a missing bind.
    EXPECT_GT(arm.r, arm.b + 20) << "skin coloured";
    EXPECT_LT(arm.g, 230);

    hold(ItemInstance(Tile::chest, 1, 0));
    const std::vector<unsigned char> chestFrame = settledFrame();
    ASSERT_EQ(hand.heldItem.tile, Tile::chest);
    EXPECT_TRUE(hand.cache.empty()) << "the chest model draws it; nothing is meshed for it";
    const Difference chest = differences(chestFrame, frameWithoutHand());
    EXPECT_GT(chest.perQuadrant[1], WIDTH * HEIGHT / 4 / 20) << "the chest fills part of the lower right";
    EXPECT_EQ(chest.perQuadrant[0] + chest.perQuadrant[2], 0) << "nothing in the left half";
    EXPECT_GT(chest.r, chest.b + 20) << "wooden";
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The kept picture: the arm's half on the left, the chest's on the right.
    frames->frame(0.0f);
    drawRightHalfOnTheLeft(armFrame);
    gl.keepScreenshot("held-arm-chest.png");
}

// A chest drawn in the hand before any level has been drawn: the tile-entity
// side has neither the game nor a texture cache yet.
class HeldChestBeforeALevelTest : public PixelDrawTest {
protected:
    void SetUp() override {
        PixelDrawTest::SetUp();
        TileEntityRenderDispatcher::destroy();
        textures = std::make_unique<Textures>(nullptr, &platform);
        EntityRenderDispatcher::getInstance()->textures = textures.get();
    }
    void TearDown() override {
        EntityRenderDispatcher::destroy();
        TileEntityRenderDispatcher::destroy();
        textures.reset();
        PixelDrawTest::TearDown();
    }

    DesktopAppPlatform platform{framework::assetRoot()};
    std::unique_ptr<Textures> textures;
};

TEST_F(HeldChestBeforeALevelTest, ItIsDrawnPlainWithTheGamesTexturesAndLeavesNothingSet) {
    // Side on, 200 pixels to a block, the chest's origin in the middle.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-WIDTH / 400.0, WIDTH / 400.0, -HEIGHT / 400.0, HEIGHT / 400.0, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(30.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-35.0f, 0.0f, 1.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);

    TileEntityRenderDispatcher* dispatcher = TileEntityRenderDispatcher::getInstance();
    EXPECT_FALSE(dispatcher->fancy()) << "no game yet: plain graphics";
    EntityTileRenderer::instance.render(Tile::chest, 0, 1.0f);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(dispatcher->textures, nullptr) << "the borrowed cache is not kept";
    EXPECT_EQ(dispatcher->level, nullptr);

    int drawn = 0, white = 0, brown = 0;
    for (int y = 0; y < HEIGHT; y += 3) {
        for (int x = 0; x < WIDTH; x += 3) {
            const unsigned p = gl.pixelFromTop(x, y);
            if (p == CLEAR) continue;
            drawn++;
            const int r = channel(p, 24), g = channel(p, 16), b = channel(p, 8);
            white += r > 240 && g > 240 && b > 240 ? 1 : 0;
            brown += r > b + 30 && g > b ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 500) << "a chest of about a block";
    EXPECT_GT(brown, drawn / 2) << "in the chest's wood, not untextured";
    EXPECT_LT(white, drawn / 10);
}

} // namespace
