#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "client/User.h"
#include "client/gamemode/CreativeMode.h"
#include "client/gamemode/SurvivalMode.h"
#include "client/gui/components/ImageButton.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/ArmorScreen.h"
#include "client/gui/screens/CreativeInventoryScreen.h"
#include "client/gui/screens/IngameBlockSelectionScreen.h"
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/support/RecordingEffects.h"
#include "client/support/RecordingSession.h"
#include "network/NetEventCallback.h"
#include "window/support/GameScreenDrawTest.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/MemoryLevelStorage.h"
#include "world/support/GeneratorLog.h"
#include "world/support/RealRegistry.h"
#include "world/support/TestDimension.h"
#include "world/tile/Tile.h"

namespace {

// The inventory screens over a stone world with a local player holding a
// few stacks, drawn with the frame's GUI projection (depth 2000 to 3000).
class InventoryScreensDrawTest : public GameScreenDrawTest {
protected:
    static void SetUpTestSuite() { testworld::RealRegistry::build(); }
    static void TearDownTestSuite() { testworld::RealRegistry::tearDown(); }

    void SetUp() override {
        GameScreenDrawTest::SetUp();
        if (HasFatalFailure()) return;
        gen.groundHeight = 64;
        level = std::make_unique<Level>(&storage, "inventory", LevelSettings(12345, 0), false, 1,
                                        new testworld::TestDimension(&gen));
        game.level = level.get();
        game.user = std::make_unique<User>("Tester", "");
        game.soundEngine = std::make_unique<RecordingSoundEngine>();
        game.raknetInstance = std::make_unique<RecordingSession>();
        game.netCallback = std::make_unique<NetEventCallback>();
        game.gui.onConfigChanged(Config{});
        EntityRenderDispatcher* entities = EntityRenderDispatcher::getInstance();
        entities->textures = game.textures.get();
        entities->setCubeshire(&game);
        entities->options = &game.options;
        useMode(false);
    }
    void TearDown() override {
        game.setScreen(nullptr);
        game.player = nullptr;
        player.reset();
        game.level = nullptr;
        level.reset();
        EntityRenderDispatcher::destroy();
        GameScreenDrawTest::TearDown();
    }

    void useMode(bool creative) {
        game.setScreen(nullptr);
        game.player = nullptr;
        player.reset();
        game.creativeMode = creative;
        if (creative) game.gameMode = std::make_unique<CreativeMode>(&game);
        else game.gameMode = std::make_unique<SurvivalMode>(&game);
        player.reset(game.gameMode->createPlayer(level.get()));
        game.gameMode->initPlayer(player.get());
        player->setPos(8.5f, 64.0f + player->positionHeight, 8.5f);
        game.player = player.get();
    }
    // A few stacks in storage, the first two shown in the hotbar.
    void giveStacks() {
        Inventory& inv = *player->inventory;
        const ItemInstance stacks[] = {ItemInstance(Tile::rock, 32, 0), ItemInstance(Tile::wood, 12, 0),
                                       ItemInstance(Item::sword_iron), ItemInstance(Tile::glass, 3, 0),
                                       ItemInstance(Item::chestplate_iron), ItemInstance(Item::boots_iron)};
        int slot = Inventory::SELECTION_SIZE;
        for (const ItemInstance& s : stacks) {
            ItemInstance copy = s;
            inv.setItem(slot++, &copy);
        }
        inv.linkSlot(0, 9);
        inv.linkSlot(1, 10);
    }
    // The projection and depth range the frame draws screens with.
    void drawAsTheFrame(Screen& screen) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, GuiWidth, GuiHeight, 0.0, 2000.0, 3000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.0f, 0.0f, -2000.0f);
        glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DEPTH_TEST);
        screen.render(0, 0, 0.0f);
        glDisable(GL_DEPTH_TEST);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // How many window pixels in the GUI rectangle differ from the colour.
    int pixelsOtherThan(int x0, int y0, int x1, int y1, unsigned colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += rgb(at(x, y)) != colour ? 1 : 0;
        return n;
    }

    // A sum over the GUI rectangle's pixels that tells different drawings apart.
    unsigned long long checksum(int x0, int y0, int x1, int y1) {
        unsigned long long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum = sum * 31 + rgb(at(x, y));
        return sum;
    }
    static int channel(unsigned rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xff); }

    testworld::GeneratorLog gen;
    MemoryLevelStorage storage{nullptr};
    std::unique_ptr<Level> level;
    std::unique_ptr<LocalPlayer> player;
};

TEST_F(InventoryScreensDrawTest, TheBlockSelectionGridShowsTheStacksOverTheHotbar) {
    giveStacks();
    auto* screen = open(new Touch::IngameBlockSelectionScreen());
    drawAsTheFrame(*screen);
    gl.keepScreenshot("inventory-block-selection.png");
    // Cells of 32 units from (21, 30): stacks in the first six, the rest empty.
    auto cell = [](int i, int& x, int& y) {
        x = 21 + 32 * (i % 12);
        y = 30 + 32 * (i / 12);
    };
    int x = 0, y = 0;
    cell(20, x, y);
    const unsigned empty = rgb(at(x + 16, y + 16));
    EXPECT_EQ(pixelsOtherThan(x + 6, y + 6, x + 26, y + 26, empty), 0) << "an empty cell is plain";
    for (int i : {0, 1, 3}) {
        cell(i, x, y);
        EXPECT_GT(pixelsOtherThan(x + 6, y + 6, x + 26, y + 26, empty), 40) << "the icon of cell " << i;
    }
    // The hotbar lies below the grid, in the strip the world shows through.
    EXPECT_GT(pixelsOtherThan(150, 218, 280, 240, rgb(at(2, 235))), 100);
}

TEST_F(InventoryScreensDrawTest, TheCreativeInventoryShowsEachTab) {
    useMode(true);
    auto* screen = open(new CreativeInventoryScreen());
    drawAsTheFrame(*screen);
    gl.keepScreenshot("inventory-creative-blocks.png");
    const IntRectangle grid = screen->panes[0]->getArea();
    const Touch::InventoryPane& pane = *screen->panes[0];
    // The dark strips beside the grid.
    EXPECT_EQ(rgb(at(grid.x - pane.borderX - 2, grid.y + 100)), 0x333333u);
    EXPECT_EQ(rgb(at(grid.x + grid.w + pane.borderX + 2, grid.y + 100)), 0x333333u);
    const unsigned long long blocks = checksum(grid.x, grid.y, grid.x + 26, grid.y + 26);
    // The current tab stands over the frame's edge, the others under it.
    const Button& current = *screen->tabs[0].button;
    const Button& other = *screen->tabs[1].button;
    const unsigned long long currentEdge = checksum(current.x + current.width - 3, current.y + 4,
                                                    current.x + current.width, current.y + current.height - 4);
    const unsigned long long otherEdge =
        checksum(other.x + other.width - 3, other.y + 4, other.x + other.width, other.y + other.height - 4);
    EXPECT_NE(currentEdge, otherEdge);

    screen->buttonClicked(screen->tabs[2].button.get());
    drawAsTheFrame(*screen);
    gl.keepScreenshot("inventory-creative-tools.png");
    EXPECT_NE(checksum(grid.x, grid.y, grid.x + 26, grid.y + 26), blocks) << "the tools tab shows its own stacks";
    // 19 tools: the second row ends after five cells.
    const int emptyX = grid.x + 26 * 6, emptyY = grid.y + 26;
    EXPECT_EQ(pixelsOtherThan(emptyX + 2, emptyY + 2, emptyX + 24, emptyY + 24, 0x333333u), 0);
}

TEST_F(InventoryScreensDrawTest, TheDesktopGridShowsRowsOfSlotsAndTheSelection) {
    giveStacks();
    // With fast graphics the world stays behind this screen.
    game.options.fancyGraphics = false;
    auto* screen = open(new IngameBlockSelectionScreen());
    drawAsTheFrame(*screen);
    gl.keepScreenshot("inventory-desktop.png");
    // The view behind is darkened to half: the clear colour (51, 76, 127).
    const unsigned behind = at(400, 150);
    EXPECT_NEAR(channel(behind, 24), 25, 3);
    EXPECT_NEAR(channel(behind, 16), 38, 3);
    EXPECT_NEAR(channel(behind, 8), 63, 3);
    // Slot 0 holds the selected stack: frame and icon; slot 8 is plain.
    const int left = screen->gridLeft();
    EXPECT_EQ(screen->selected, 0);
    const unsigned plain = rgb(at(left + 20 * 8 + 10, 5 + 11));
    EXPECT_GT(pixelsOtherThan(left, 6, left + 20, 26, plain), 60);
    EXPECT_EQ(pixelsOtherThan(left + 20 * 8 + 4, 10, left + 20 * 8 + 16, 22, plain), 0);
    // Four rows of the strip.
    EXPECT_NE(rgb(at(left + 10, 5 + 22 * 3 + 11)), rgb(behind));
    EXPECT_EQ(rgb(at(left + 10, 5 + 22 * 4 + 11)), rgb(behind));
}

TEST_F(InventoryScreensDrawTest, TheArmourScreenShowsTheGridSlotsAndPreview) {
    giveStacks();
    const ItemInstance helmet(Item::helmet_iron);
    player->setArmor(0, &helmet);
    auto* screen = open(new ArmorScreen());
    drawAsTheFrame(*screen);
    gl.keepScreenshot("inventory-armor.png");
    const IntRectangle preview = screen->previewArea;
    const unsigned panel = rgb(at(preview.x + 6, preview.y + 6));
    EXPECT_GT(pixelsOtherThan(preview.x, preview.y, preview.x + preview.w, preview.y + preview.h, panel), 1000)
        << "the player stands in the preview";
    // Each armour slot draws something of its own: the worn helmet's icon, or
    // the empty-slot icon of its kind.
    std::vector<unsigned long long> slots;
    for (const BlankButton& b : screen->armorSlots) slots.push_back(checksum(b.x + 2, b.y, b.x + 18, b.y + 16));
    for (size_t i = 0; i < slots.size(); ++i)
        for (size_t j = i + 1; j < slots.size(); ++j) EXPECT_NE(slots[i], slots[j]) << i << " " << j;
    // Two armour stacks in the grid: cells 0 and 1 differ from cell 2.
    const IntRectangle grid = screen->gridArea;
    const unsigned long long third = checksum(grid.x + 64 + 6, grid.y + 6, grid.x + 96 - 6, grid.y + 26);
    EXPECT_NE(checksum(grid.x + 6, grid.y + 6, grid.x + 26, grid.y + 26), third);
    EXPECT_NE(checksum(grid.x + 38, grid.y + 6, grid.x + 58, grid.y + 26), third);

    // The chest piece of cell 0 goes on and shows in its slot.
    ASSERT_TRUE(screen->addItem(screen->pane.get(), 0));
    screen->tick();
    drawAsTheFrame(*screen);
    gl.keepScreenshot("inventory-armor-chest-worn.png");
    EXPECT_NE(checksum(screen->armorSlots[1].x + 2, screen->armorSlots[1].y, screen->armorSlots[1].x + 18,
                       screen->armorSlots[1].y + 16),
              slots[1]);
}

} // namespace
