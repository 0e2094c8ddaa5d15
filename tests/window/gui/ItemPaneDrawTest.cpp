#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/components/IItemPaneCallback.h"
#include "client/gui/components/ItemPane.h"
#include "client/gui/components/touch/IInventoryPaneCallback.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/input/Mouse.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "math/Mth.h"
#include "util/AssetFile.h"
#include "window/support/GuiDrawTest.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/item/crafting/CItem.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

class CraftingList : public IItemPaneCallback {
public:
    void onItemSelected(const ItemPane*, int) override {}
    std::vector<CItem*>& getItems(const ItemPane*) override { return entries; }
    std::vector<CItem*> entries;
};

class Chest : public Touch::IInventoryPaneCallback {
public:
    bool addItem(const Touch::InventoryPane*, int) override { return true; }
    bool isAllowed(int index) override { return disallowed.count(index) == 0; }
    std::vector<const ItemInstance*> getItems(const Touch::InventoryPane*) override { return stacks; }
    std::vector<const ItemInstance*> stacks;
    std::set<int> disallowed;
};

// GUI space at two pixels a unit with the game's tiles and items over the
// generated atlases, and a main game object holding the fixture's texture
// cache and font (the inventory pane reaches them through it).
class ItemPaneDrawTest : public GuiDrawTest {
protected:
    void SetUp() override {
        GuiDrawTest::SetUp();
        if (HasFatalFailure()) return;
        savedScale = Gui::GuiScale;
        savedInverse = Gui::InvGuiScale;
        Gui::GuiScale = static_cast<float>(Scale);
        Gui::InvGuiScale = 1.0f / static_cast<float>(Scale);
        Mouse::feed(1, 0, 0, 0);
        Mouse::reset();

        Mth::init();
        Material::initMaterials();
        terrain = loadAtlas("images/terrain.meta");
        items = loadAtlas("images/items.meta");
        std::streambuf* quiet = std::cout.rdbuf(nullptr);
        Item::teardownItems();
        Tile::initTiles(terrain);
        Item::initItems(items);
        std::cout.rdbuf(quiet);

        game = std::make_unique<Cubeshire>();
        game->width = gl.width;
        game->height = gl.height;
        game->textures = std::move(textures);
        game->font = std::move(font);
    }
    void TearDown() override {
        game.reset(); // its textures go while the context is there
        Item::teardownItems();
        Tile::teardownTiles();
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = savedInverse;
        GuiDrawTest::TearDown();
    }
    std::shared_ptr<TextureAtlas> loadAtlas(const std::string& name) {
        auto atlas = std::make_shared<TextureAtlas>(name);
        AssetFile file = platform->readAssetFile(name);
        if (file.data != nullptr && file.size > 0) {
            atlas->loadFromText(std::string(reinterpret_cast<const char*>(file.data), static_cast<size_t>(file.size)));
        }
        delete[] file.data;
        return atlas;
    }
    Textures* cache() { return game->textures.get(); }
    bool blackAt(int x, int y) const { return rgb(at(x, y)) == 0; }

    float savedScale = 1.0f, savedInverse = 1.0f;
    std::shared_ptr<TextureAtlas> terrain, items;
    std::unique_ptr<Cubeshire> game;
};

TEST_F(ItemPaneDrawTest, ItemPaneAndInventoryPaneDrawTheirStacks) {
    // A crafting list: a few recipes, the second chosen, the last not craftable.
    struct Entry {
        ItemInstance stack;
        const char* name;
        int owned;
        bool canCraft;
    } entries[] = {
        {ItemInstance(Tile::wood, 4), "Wooden Planks", 12, true},
        {ItemInstance(Item::stick, 4), "Stick", 3, true},
        {ItemInstance(Tile::torch, 4), "Torch", 0, true},
        {ItemInstance(Tile::workBench, 1), "Crafting Table", 1, true},
        {ItemInstance(Item::pickAxe_iron, 1), "Iron Pickaxe", 0, false},
    };
    std::vector<std::unique_ptr<CItem>> owned;
    CraftingList list;
    for (const Entry& e : entries) {
        owned.push_back(std::make_unique<CItem>(e.stack, nullptr, e.name));
        owned.back()->ownedCount = e.owned;
        owned.back()->canCraft = e.canCraft;
        list.entries.push_back(owned.back().get());
    }
    ItemPane recipes(&list, cache(), {20, 30, 150, 100}, static_cast<int>(list.entries.size()), GuiHeight, gl.height,
                     true);
    recipes.font = game->font.get();
    recipes.setSelected(1, true);

    // A chest's grid of six columns: counts, a worn pickaxe, an empty cell,
    // one that may not be taken, and the item being held with its bar.
    const ItemInstance cobble(Tile::stoneBrick, 64), dirt(Tile::dirt, 7), apples(Item::apple, 2);
    const ItemInstance coal(Item::coal, 30), glass(Tile::glass, 1);
    ItemInstance pick(Item::pickAxe_iron, 1);
    pick.setAuxValue(Item::pickAxe_iron->getMaxDamage() / 2);
    Chest chest;
    chest.stacks = {&cobble, &dirt, nullptr, &pick, &apples, &coal, &glass, &cobble, &dirt};
    chest.disallowed = {4};
    Touch::InventoryPane grid(&chest, game.get(), {200, 40, 192, 96}, 192, 4.0f,
                              static_cast<int>(chest.stacks.size()), 32, 4, false);
    grid.progressItem = 1;
    grid.progress = 0.5f;
    grid.progressStyle = 0;

    glClear(GL_COLOR_BUFFER_BIT);
    recipes.render(0, 0, 0.0f);
    grid.render(0, 0, 0.0f);
    gl.keepScreenshot("item-pane.png");

    // Item pane: frames and icons inside the area, nothing below it (the
    // last row is clipped), no frame of its own beyond the rows it has.
    int lit = 0;
    for (int y = 30; y < 30 + 5 * 22; ++y)
        for (int x = 20; x < 170; ++x) lit += blackAt(x, y) ? 0 : 1;
    EXPECT_GT(lit, 150 * 5 * 22 / 3);
    for (int x = 20; x < 170; x += 5) EXPECT_TRUE(blackAt(x, 30 + 100 + 1)) << x;
    // The icon of row 0 sits at the right end of its cell.
    int iconPixels = 0;
    for (int y = 32; y < 48; ++y)
        for (int x = 155; x < 170; ++x) iconPixels += blackAt(x, y) ? 0 : 1;
    EXPECT_GT(iconPixels, 100);
    // The selected row's frame differs from the others'.
    EXPECT_NE(rgb(at(24, 30 + 22 + 11)), rgb(at(24, 30 + 11)));

    // Inventory pane: the dark background in its border.
    EXPECT_EQ(rgb(at(200 - 2, 40 - 3)), 0x333333u);
    // The progress bar over cell 1: 8 of its 16 units filled dark green.
    const int barX = 200 + 32 + 4 + 4, barY = 40 + 4 + 4 - 5;
    EXPECT_EQ(rgb(at(barX + 3, barY)), 0x476543u);
    EXPECT_EQ(rgb(at(barX + 12, barY)), 0x606060u);
    // An icon covers part of its slot; an empty slot is plain.
    const auto slotPixels = [&](int cell) {
        std::set<unsigned> colours;
        const int x0 = 200 + (cell % 6) * 32, y0 = 40 + (cell / 6) * 32;
        for (int y = y0 + 8; y < y0 + 24; ++y)
            for (int x = x0 + 8; x < x0 + 24; ++x) colours.insert(rgb(at(x, y)));
        return colours.size();
    };
    EXPECT_GT(slotPixels(0), slotPixels(2));
    EXPECT_GT(slotPixels(3), slotPixels(2));
}

TEST_F(ItemPaneDrawTest, AnItemPaneWithAnEmptyListDrawsNothing) {
    CraftingList list;
    ItemPane empty(&list, cache(), {20, 30, 150, 100}, 0, GuiHeight, gl.height, true);
    empty.font = game->font.get();
    glClear(GL_COLOR_BUFFER_BIT);
    empty.render(0, 0, 0.0f);
    int lit = 0;
    for (int y = 0; y < GuiHeight; y += 2)
        for (int x = 0; x < GuiWidth; x += 2) lit += blackAt(x, y) ? 0 : 1;
    EXPECT_EQ(lit, 0);
}

TEST_F(ItemPaneDrawTest, TheTakenItemFlashesDarkOverItselfAndBrightensBack) {
    const ItemInstance apple(Item::apple, 1); // one: no count over the icon
    Chest chest;
    chest.stacks = {&apple};
    Touch::InventoryPane grid(&chest, game.get(), {200, 40, 64, 64}, 64, 4.0f, 1, 32, 4, false);
    const auto iconBrightness = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        grid.render(0, 0, 0.0f);
        unsigned total = 0;
        for (int y = 48; y < 64; ++y)
            for (int x = 208; x < 224; ++x) {
                const unsigned p = rgb(at(x, y));
                total += (p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff);
            }
        return total;
    };
    const unsigned plain = iconBrightness();
    // A tap takes it (the screen's list stays as it is).
    Mouse::feed(1, 1, 215 * Scale, 55 * Scale);
    grid.render(0, 0, 0.0f);
    Mouse::feed(1, 0, 215 * Scale, 55 * Scale);
    grid.render(0, 0, 0.0f);
    ASSERT_EQ(grid.flashTicks, 7);
    const unsigned flashing = iconBrightness();
    for (int i = 0; i < 7; ++i) grid.tick();
    const unsigned after = iconBrightness();
    EXPECT_LT(flashing, plain);
    EXPECT_EQ(after, plain);
    Mouse::feed(1, 0, 0, 0);
    Mouse::reset();
}

TEST_F(ItemPaneDrawTest, IconsComeBackAfterTheApplicationResumes) {
    const ItemInstance stone(Tile::rock, 1), apple(Item::apple, 1);
    Chest chest;
    chest.stacks = {&stone, &apple};
    Touch::InventoryPane grid(&chest, game.get(), {200, 40, 64, 32}, 64, 4.0f, 2, 32, 4, false);
    const auto colours = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        grid.render(0, 0, 0.0f);
        std::set<unsigned> seen;
        for (int y = 48; y < 64; ++y)
            for (int x = 208; x < 256; ++x) seen.insert(rgb(at(x, y)));
        return seen;
    };
    const std::set<unsigned> baked = colours();
    grid.onAppSuspended(); // the meshes went with the context
    const std::set<unsigned> bare = colours();
    grid.onAppResumed();
    EXPECT_LT(bare.size(), baked.size());
    EXPECT_EQ(colours(), baked);
}

TEST_F(ItemPaneDrawTest, ACraftableNameIsBrightAndOneThatCannotBeMadeIsGreyedOneUnitLower) {
    // Rows 2 and 3 of six lie below the top edge's shadow.
    CItem planks(ItemInstance(Tile::wood, 4), nullptr, "Planks");
    CItem pick(ItemInstance(Item::pickAxe_iron, 1), nullptr, "Pickaxe");
    planks.canCraft = true;
    CraftingList list;
    list.entries = {&pick, &pick, &planks, &pick, &pick, &pick};
    ItemPane recipes(&list, cache(), {20, 30, 150, 200}, 6, GuiHeight, gl.height, true);
    recipes.font = game->font.get();
    glClear(GL_COLOR_BUFFER_BIT);
    recipes.render(0, 0, 0.0f);

    // The name's first letter: its top row is the first below the row's
    // frame whose colour differs from the frame's inside.
    struct Row {
        const char* name;
        int yf;
        int textTop;
        bool bright;
    } rows[] = {{"craftable", 30 + 44, 30 + 44 + 6, true}, {"cannot be made", 30 + 66, 30 + 66 + 7, false}};
    for (const Row& r : rows) {
        const unsigned inside = rgb(at(40, r.yf + 3));
        int top = -1;
        unsigned brightest = 0;
        for (int y = r.yf + 3; y < r.yf + 20 && top < 0; ++y)
            for (int x = 24; x < 30; ++x)
                if (rgb(at(x, y)) != inside) top = y;
        for (int y = r.yf + 3; y < r.yf + 20; ++y)
            for (int x = 24; x < 60; ++x) brightest = std::max(brightest, rgb(at(x, y)) & 0xff);
        EXPECT_EQ(top, r.textTop) << r.name;
        if (r.bright) {
            EXPECT_EQ(brightest, 0xF0u) << r.name;
        } else {
            EXPECT_LT(brightest, 0xC0u) << r.name;
        }
    }
}

TEST_F(ItemPaneDrawTest, InCreativeModeTheGridDrawsNoCounts) {
    const ItemInstance dirt(Tile::dirt, 42);
    Chest chest;
    chest.stacks = {&dirt};
    Touch::InventoryPane grid(&chest, game.get(), {200, 40, 64, 32}, 64, 4.0f, 1, 32, 4, false);
    const auto countPixels = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        grid.render(0, 0, 0.0f);
        int n = 0;
        for (int y = 40; y < 72; ++y)
            for (int x = 200; x < 232; ++x) n += rgb(at(x, y)) == 0xCCCCCCu ? 1 : 0;
        return n;
    };
    EXPECT_GT(countPixels(), 5);
    game->creativeMode = true;
    EXPECT_EQ(countPixels(), 0);
}

} // namespace
