#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/I18n.h"
#include "client/gui/Gui.h"
#include "client/gui/screens/ArmorScreen.h"
#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/CreativeInventoryScreen.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/gui/screens/FurnaceScreen.h"
#include "client/gui/screens/IngameBlockSelectionScreen.h"
#include "client/gui/screens/StonecutterScreen.h"
#include "client/gui/screens/TextEditScreen.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"
#include "client/renderer/Font.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/item/crafting/FurnaceRecipes.h"
#include "world/item/crafting/Recipes.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

// The screens that hide the world, opened over a generated world in play
// and drawn by the game's own frame: with neither the world nor the HUD
// under them, each covers the whole window itself.
namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;
// What the window holds before the frame: a colour no screen draws.
constexpr unsigned MARKER = 0xff00ffu;

class HiddenWorldScreensDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        I18n::loadLanguage(&frames->platform, "en_US");
        game().setSize(WIDTH, HEIGHT);
        ASSERT_EQ(Gui::GuiScale, 3.0f);
        game().font =
            std::make_unique<Font>(&frames->platform, &game().options, "font/default8.png", game().textures.get());
        player()->setScreens(&game().playerScreens);
        Inventory& inventory = *player()->inventory;
        for (ItemInstance stack : {ItemInstance(Tile::treeTrunk, 3), ItemInstance(Tile::wood, 6),
                                   ItemInstance(Item::coal, 5, 0), ItemInstance(Tile::rock, 64)})
            inventory.add(&stack);
        frames->player->yaw = frames->player->prevYaw = 270.0f;
        frames->player->pitch = frames->player->prevPitch = 10.0f;
        frames->settle();
    }
    void TearDown() override {
        if (frames) {
            game().setScreen(nullptr);
            player()->setScreens(nullptr);
            game().font.reset();
        }
        frames.reset();
        FurnaceRecipes::teardownFurnaceRecipes();
        Recipes::teardownRecipes();
        gl.close();
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
    }

    framework::FrameGame& game() { return frames->game; }
    LocalPlayer* player() { return frames->player; }

    // Two frames over a window cleared to the marker: the second shows what
    // the first left behind, too, as a swap would.
    void twoFrames() {
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        frames->frame(0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        frames->frame(0.0f);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // Every window pixel's colour, 0xRRGGBB.
    std::vector<unsigned> pixels() const {
        const std::vector<unsigned char> px = gl.readPixels(0, 0, WIDTH, HEIGHT);
        std::vector<unsigned> out;
        out.reserve(px.size() / 4);
        for (size_t i = 0; i + 3 < px.size(); i += 4) out.push_back(unsigned(px[i]) << 16 | unsigned(px[i + 1]) << 8 | px[i + 2]);
        return out;
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

TEST_F(HiddenWorldScreensDrawTest, EachCoversTheWholeWindow) {
    // A chest, a furnace and a sign of the level, by the player.
    const int x = static_cast<int>(std::floor(player()->x)), z = static_cast<int>(std::floor(player()->z));
    const int y = static_cast<int>(std::floor(player()->y)) + 3;
    Level* level = game().level;
    level->setTileAndData(x, y, z, Tile::chest->id, 0, 3);
    level->setTileAndData(x + 1, y, z, Tile::furnace->id, 0, 3);
    level->setTileAndData(x + 2, y, z, Tile::sign->id, 0, 3);
    auto* chest = static_cast<ChestTileEntity*>(level->getTileEntity(x, y, z));
    auto* furnace = static_cast<FurnaceTileEntity*>(level->getTileEntity(x + 1, y, z));
    auto* sign = static_cast<SignTileEntity*>(level->getTileEntity(x + 2, y, z));
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(furnace, nullptr);
    ASSERT_NE(sign, nullptr);

    struct Case {
        const char* name;
        bool fancy;
        std::function<Screen*()> make;
    };
    LocalPlayer* p = player();
    const Case cases[] = {
        {"chest", true, [&] { return new ChestScreen(p, chest); }},
        {"furnace", true, [&] { return new FurnaceScreen(p, furnace); }},
        {"workbench", true, [] { return new WorkbenchScreen(3); }},
        {"stonecutter", true, [] { return new StonecutterScreen(); }},
        {"armour", true, [] { return new ArmorScreen(); }},
        {"block-grid-fancy", true, [] { return new IngameBlockSelectionScreen(); }},
        {"block-selection-fast", false, [] { return new Touch::IngameBlockSelectionScreen(); }},
        {"creative-fast", false, [] { return new CreativeInventoryScreen(); }},
        {"sign-fast", false, [&] { return new TextEditScreen(sign); }},
        {"disconnected-fast", false, [] { return new DisconnectionScreen("Lost the host"); }},
    };
    for (const Case& c : cases) {
        game().options.fancyGraphics = c.fancy;
        game().setScreen(c.make());
        ASSERT_NE(game().screen, nullptr) << c.name;
        ASSERT_FALSE(game().screen->renderGameBehind()) << c.name;
        twoFrames();
        gl.keepScreenshot(std::string("hidden-world-") + c.name + ".png");
        const std::vector<unsigned> all = pixels();
        size_t marked = 0, tinted = 0;
        std::set<unsigned> colours;
        for (unsigned px : all) {
            const unsigned r = px >> 16, g = (px >> 8) & 255, b = px & 255;
            if (px == MARKER) marked++;
            // The marker under something see-through.
            else if (g < 16 && r > 40 && r == b) tinted++;
            colours.insert(px);
        }
        EXPECT_EQ(marked, 0u) << c.name << ": pixels the frame left as they were";
        EXPECT_EQ(tinted, 0u) << c.name << ": pixels the frame only darkened";
        EXPECT_GT(colours.size(), 8u) << c.name << ": the screen draws its own picture";
        game().setScreen(nullptr);
    }
    game().options.fancyGraphics = true;
}

TEST_F(HiddenWorldScreensDrawTest, TheDepthsTheWorldLeftHideNothingOfTheScreen) {
    // Looking straight down at the ground at one's feet, the world leaves
    // the nearest depths there are in the window's depth buffer, and the
    // frames under these screens do not clear it. The desktop block grid
    // draws its hotbar's blocks with the depth test on (the armour screen
    // clears the depths for its preview itself).
    frames->player->pitch = frames->player->prevPitch = 90.0f;
    frames->settle();
    struct Case {
        const char* name;
        std::function<Screen*()> make;
    };
    const Case cases[] = {
        {"block-grid-fancy", [] { return new IngameBlockSelectionScreen(); }},
        {"workbench", [] { return new WorkbenchScreen(3); }},
    };
    for (const Case& c : cases) {
        game().setScreen(nullptr);
        frames->frame(0.0f);
        game().setScreen(c.make());
        ASSERT_FALSE(game().screen->renderGameBehind()) << c.name;
        frames->frame(0.0f);
        const std::vector<unsigned> overTheWorld = pixels();
        gl.keepScreenshot(std::string("hidden-world-depths-") + c.name + ".png");
        // The same screen over depths cleared to the farthest.
        glClear(GL_DEPTH_BUFFER_BIT);
        frames->frame(0.0f);
        const std::vector<unsigned> overNothing = pixels();
        size_t differ = 0;
        for (size_t i = 0; i < overNothing.size(); ++i) differ += overTheWorld[i] != overNothing[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u) << c.name << ": pixels the world's depths kept from the screen";
    }
    game().setScreen(nullptr);
}

} // namespace
