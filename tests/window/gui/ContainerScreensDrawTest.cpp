/*
 * Opens the workbench, chest and furnace screens over real tiles, items and recipes, draws them,
 * and checks chosen rectangles of the result for pixels that differ from a background colour
 * sampled in the same picture. The fixture builds the shared game data and a player with known
 * stacks before each test and takes them down in dependency order afterwards. The tests set the
 * state of screens and tile entities directly, so what they draw doesn't depend on input events.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <iostream>
#include <memory>
#include <string>

#include "client/User.h"
#include "client/gui/components/ItemPane.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/FurnaceScreen.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "math/Mth.h"
#include "util/AssetFile.h"
#include "window/support/GameScreenDrawTest.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/crafting/CItem.h"
#include "world/item/crafting/FurnaceRecipes.h"
#include "world/item/crafting/Recipes.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"

namespace {

// The game's tiles, items and recipes over the generated atlases, and a
// survival player of this machine (in no level) holding a few stacks.
class ContainerScreensDrawTest : public GameScreenDrawTest {
protected:
    // The order matters: tiles are made from the terrain atlas and items from the items atlas, so
    // both are loaded first, and the stacks come last because they read the static Tile and Item
    // pointers.
    void SetUp() override {
        GameScreenDrawTest::SetUp();
        if (HasFatalFailure()) return;
        Mth::init();
        Material::initMaterials();
        terrain = loadAtlas("images/terrain.meta");
        items = loadAtlas("images/items.meta");
        // Despite its name, quiet holds the stream's real buffer. With a null buffer cout drops
        // what is written and goes into a failed state; handing the buffer back with rdbuf also
        // clears that state, so later output works again.
        std::streambuf* quiet = std::cout.rdbuf(nullptr);
        Item::teardownItems();
        Tile::initTiles(terrain);
        Item::initItems(items);
        std::cout.rdbuf(quiet);
        player = std::make_unique<LocalPlayer>(&game, nullptr, nullptr, 0, false);
        game.player = player.get();
        // The workbench test counts on exactly these three trunks as the available ingredient.
        give(ItemInstance(Tile::treeTrunk, 3));
        give(ItemInstance(Tile::wood, 6));
        give(ItemInstance(Item::stick, 2));
        give(ItemInstance(Item::coal, 5, 0));
        give(ItemInstance(Tile::ironOre, 12));
        give(ItemInstance(Tile::rock, 64));
    }
    // Users go before what they use: the screen first, then the game's raw pointer to the player,
    // then the player itself, and only then the recipes, items and tiles.
    void TearDown() override {
        game.setScreen(nullptr);
        game.player = nullptr;
        player.reset();
        FurnaceRecipes::teardownFurnaceRecipes();
        Recipes::teardownRecipes();
        Item::teardownItems();
        Tile::teardownTiles();
        GameScreenDrawTest::TearDown();
    }
    // An asset that is absent or empty gives an atlas with no text loaded, not a failure here. The
    // bytes are copied into a string, so the buffer, which this method must free, can go at once;
    // delete[] on null does nothing.
    std::shared_ptr<TextureAtlas> loadAtlas(const std::string& name) {
        auto atlas = std::make_shared<TextureAtlas>(name);
        AssetFile file = platform->readAssetFile(name);
        if (file.data != nullptr && file.size > 0)
            atlas->loadFromText(std::string(reinterpret_cast<const char*>(file.data), static_cast<size_t>(file.size)));
        delete[] file.data;
        return atlas;
    }
    // The inventory gets the address of a local copy, so the caller's stack stays unchanged.
    void give(const ItemInstance& stack) {
        ItemInstance copy = stack;
        player->inventory->add(&copy);
    }
    // Whether any pixel of the GUI rectangle differs from the colour.
    bool anyOtherThan(int x0, int y0, int x1, int y1, unsigned colour) const {
        // The right and bottom edges are exclusive: 6 to 62 covers 56 units. An empty rectangle
        // yields false.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (rgb(at(x, y)) != colour) return true;
        return false;
    }

    std::shared_ptr<TextureAtlas> terrain, items;
    std::unique_ptr<LocalPlayer> player;
};

TEST_F(ContainerScreensDrawTest, DrawsTheWorkbenchWithTabsListAndIngredients) {
    auto* screen = open(new WorkbenchScreen(1));
    // Choose the oak planks as a tap would: the ingredient cell shows "3/1"
    // over the button and the description below it.
    bool chosen = false;
    for (size_t k = 0; k < screen->categoryItems.size() && !chosen; ++k) {
        const auto& list = screen->categoryItems[k];
        for (size_t i = 0; i < list.size() && !chosen; ++i) {
            if (list[i]->item.getId() != Tile::wood->id || list[i]->item.getAuxValue() != 0) continue;
            // The index i counts within category k's list, so that category's button is pressed
            // before the row is selected.
            screen->buttonClicked(screen->categoryButtons[k].get());
            screen->onItemSelected(screen->itemPane.get(), static_cast<int>(i));
            screen->_resortRecipes(); // the pane marks the chosen row
            chosen = true;
        }
    }
    ASSERT_TRUE(chosen);
    ASSERT_EQ(screen->selectedItem->neededItems.size(), 1u);
    EXPECT_EQ(screen->selectedItem->neededItems[0].available, 3);
    draw(*screen);
    gl.keepScreenshot("crafting-workbench.png");
    // The reference colour is taken near the bottom of the screen; the checks below mean something
    // only while this point shows bare panel.
    const unsigned panel = rgb(at(200, 235));
    EXPECT_NE(panel, 0u) << "the background panel covers the screen";
    EXPECT_TRUE(anyOtherThan(6, 6, 6 + 56, 6 + 56, panel)) << "the first tab";
    EXPECT_TRUE(anyOtherThan(screen->paneArea.x, screen->paneArea.y, screen->paneArea.x + 100,
                             screen->paneArea.y + 22, panel))
        << "the first row of the list";
    EXPECT_TRUE(anyOtherThan(screen->craftButton.x + 10, screen->craftButton.y + 6, screen->craftButton.x + 40,
                             screen->craftButton.y + 30, panel))
        << "the ingredient over the craft button";
}

TEST_F(ContainerScreensDrawTest, DrawsTheChestWithBothPanesAndAFlight) {
    ChestTileEntity chest;
    ItemInstance glass(Tile::glass, 20);
    chest.setItem(0, &glass);
    auto* screen = open(new ChestScreen(player.get(), &chest));
    screen->hold.holdMillis = 50;
    screen->addItem(screen->inventoryPane.get(), 0);
    draw(*screen);
    draw(*screen);
    gl.keepScreenshot("chest.png");
    const IntRectangle& left = screen->inventoryPane->getArea();
    const IntRectangle& right = screen->chestPane->getArea();
    // Each pane supplies its own reference, 2 units in and 40 down, below the 24-unit square being
    // compared.
    EXPECT_TRUE(anyOtherThan(left.x + 4, left.y + 4, left.x + 28, left.y + 28, rgb(at(left.x + 2, left.y + 40))));
    EXPECT_TRUE(anyOtherThan(right.x + 4, right.y + 4, right.x + 28, right.y + 28,
                             rgb(at(right.x + 2, right.y + 40))));
    // The chest is a local that dies before TearDown runs, so the screen holding its address is
    // closed here.
    game.setScreen(nullptr);
}

TEST_F(ContainerScreensDrawTest, DrawsTheFurnaceSlotsPreviewAndProgress) {
    FurnaceTileEntity furnace;
    ItemInstance ore(Tile::ironOre, 3), coal(Item::coal, 2, 0);
    furnace.setItem(FurnaceTileEntity::SLOT_INPUT, &ore);
    furnace.setItem(FurnaceTileEntity::SLOT_FUEL, &coal);
    // Set by hand to freeze the furnace midway: 800 of 1600 is half the burn, and cookTime is half
    // of COOK_TIME.
    furnace.litTime = 800;
    furnace.litDuration = 1600;
    furnace.cookTime = FurnaceTileEntity::COOK_TIME / 2;
    auto* screen = open(new FurnaceScreen(player.get(), &furnace));
    draw(*screen);
    gl.keepScreenshot("furnace.png");
    EXPECT_EQ(screen->preview.getId(), Item::ironIngot->id);
    // The arrow and flame are located by the input button's column and the result button's row.
    const int ix = screen->inputButton.x, ry = screen->resultButton.y;
    const unsigned panel = rgb(at(2, 235));
    EXPECT_TRUE(anyOtherThan(ix + 40, ry + 8, ix + 52, ry + 24, panel)) << "the half-grown arrow";
    EXPECT_TRUE(anyOtherThan(ix + 8, ry + 8, ix + 24, ry + 24, panel)) << "the flame";
    EXPECT_TRUE(anyOtherThan(screen->inputButton.x + 7, screen->inputButton.y + 8, screen->inputButton.x + 23,
                             screen->inputButton.y + 24, panel))
        << "the ore in the input slot";
    // As with the chest, the screen must go before the local furnace does.
    game.setScreen(nullptr);
}

} // namespace
