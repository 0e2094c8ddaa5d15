/*
 * Opens the workbench and stonecutter screens over a test inventory and checks which recipes they
 * list, how the entries are ordered and what a craft takes and gives. A test usually gives items
 * first, opens a screen, finds an entry with entryFor, chooses it with select and crafts with
 * press; held and dropped then show the result. The screen owns its entries in allItems, while
 * categoryItems and selectedItem only point to them. An entry's canCraft and counts are a
 * snapshot, so an inventory changed from outside shows in them only after a recheck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/ItemPane.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/screens/InventoryWorld.h"
#include "client/gui/screens/StonecutterScreen.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "world/item/Item.h"
#include "world/item/crafting/CItem.h"
#include "world/item/crafting/CraftingFilters.h"
#include "world/item/crafting/Recipe.h"
#include "world/item/crafting/Recipes.h"
#include "world/tile/Tile.h"

namespace {

class CraftingScreensTest : public InventoryWorldTest {
protected:
    // The game takes over the new screen and lets go of the one before, so a returned pointer, and
    // the entries found through it, must not be used after the next open or setScreen.
    template <typename S, typename... Args>
    S* open(Args... args) {
        auto* screen = new S(args...);
        game.setScreen(screen);
        return screen;
    }
    // The entry whose first result is the stack's kind.
    static CItem* entryFor(PaneCraftingScreen& screen, int id, int aux = 0) {
        // Id and aux value must both match, with aux 0 unless given. Null means that the screen
        // lists no such entry, which the test of the 3x3 recipe relies on.
        for (auto& entry : screen.allItems)
            if (entry->item.getId() == id && entry->item.getAuxValue() == aux) return entry.get();
        return nullptr;
    }
    // Selects the entry as a tap in its list would (tabs chosen as needed).
    static void select(PaneCraftingScreen& screen, CItem* entry) {
        for (size_t k = 0; k < screen.categoryItems.size(); ++k) {
            auto& list = screen.categoryItems[k];
            auto at = std::find(list.begin(), list.end(), entry);
            if (at == list.end()) continue;
            // The tab is pressed before the entry is chosen because the index counts within the
            // current tab's list. The press may also put up another pane, so itemPane is read only
            // afterwards.
            screen.buttonClicked(screen.categoryButtons[k].get());
            screen.onItemSelected(screen.itemPane.get(), static_cast<int>(at - list.begin()));
            return;
        }
        // Reached only for an entry that no tab holds; it becomes the selection without going
        // through the pane.
        screen.selectedItem = entry;
    }
    static void press(PaneCraftingScreen& screen, int times = 1) {
        // Calls the handler directly, so a press arrives even when the entry can't be crafted; the
        // tests with more presses than ingredients depend on that.
        for (int i = 0; i < times; ++i) screen.buttonClicked(&screen.craftButton);
    }
};

TEST_F(CraftingScreensTest, EachScreenListsTheRecipesOfItsSizeAndKind) {
    int small = 0, workbench = 0, stonecutter = 0;
    // The expected counts come from the recipe list itself, so adding recipes doesn't break the
    // test. The first result decides the kind: a stonecutter recipe counts only there, while a 2x2
    // recipe of the other kind counts twice, once for the workbench and once for crafting by hand.
    for (Recipe* recipe : Recipes::getInstance()->getRecipes()) {
        const bool stone = CraftingFilters::isStonecutterItem(recipe->getResultItem()[0]);
        if (stone) {
            stonecutter++;
        } else {
            workbench++;
            if (recipe->getCraftingSize() == Recipe::SIZE_2X2) small++;
        }
    }
    struct Case {
        const char* name;
        PaneCraftingScreen* screen;
        int entries;
        size_t tabs;
    };
    WorkbenchScreen* hand = open<WorkbenchScreen>(0);
    Case handCase{"by hand", hand, small, 4};
    // Each case opens its own screen; the previous one is gone by then.
    const int handCount = static_cast<int>(hand->allItems.size());
    for (auto& entry : hand->allItems) EXPECT_EQ(entry->recipe->getCraftingSize(), Recipe::SIZE_2X2);
    EXPECT_EQ(handCount, handCase.entries) << handCase.name;

    WorkbenchScreen* bench = open<WorkbenchScreen>(1);
    EXPECT_EQ(static_cast<int>(bench->allItems.size()), workbench);
    EXPECT_EQ(bench->categoryButtons.size(), 4u);
    for (auto& entry : bench->allItems) EXPECT_FALSE(CraftingFilters::isStonecutterItem(entry->item));

    StonecutterScreen* cutter = open<StonecutterScreen>();
    EXPECT_EQ(static_cast<int>(cutter->allItems.size()), stonecutter);
    ASSERT_EQ(cutter->categoryButtons.size(), 1u);
    for (auto& entry : cutter->allItems) EXPECT_TRUE(CraftingFilters::isStonecutterItem(entry->item));
    // The single tab shows icon 5 of the sheet.
    EXPECT_EQ(cutter->categoryButtons[0]->image.sourceX, 64);
    EXPECT_EQ(cutter->categoryButtons[0]->image.sourceY, 96);
    EXPECT_FALSE(cutter->renderGameBehind());
    EXPECT_TRUE(cutter->closeOnPlayerHurt());
}

TEST_F(CraftingScreensTest, OpeningChoosesTheFirstTabAndItsFirstEntry) {
    WorkbenchScreen* screen = open<WorkbenchScreen>(1);
    EXPECT_EQ(screen->currentCategory, 0);
    ASSERT_FALSE(screen->categoryItems[0].empty());
    ASSERT_NE(screen->itemPane, nullptr);
    EXPECT_EQ(screen->selectedItem, screen->categoryItems[0][0]);
    EXPECT_EQ(screen->itemPane->getNumItems(), static_cast<int>(screen->categoryItems[0].size()));
    EXPECT_EQ(screen->currentCategoryButton, screen->categoryButtons[0].get());
    // Tabs split the height: (240 - 16) / 4 = 56 units each.
    EXPECT_EQ(screen->categoryButtons[1]->y, 6 + 57);
    // The pane starts at 68 and takes what is left of a width of 427 after those 68 units and
    // another 100, which is 259.
    EXPECT_EQ(screen->paneArea.x, 56 + 12);
    EXPECT_EQ(screen->paneArea.w, 427 - 68 - 100);
}

TEST_F(CraftingScreensTest, CraftsPlanksThenAWorkbenchThenAPickaxeFromCountedIngredients) {
    // The numbers form one chain: 2 logs give 2 * 4 = 8 planks, the workbench takes 4 and leaves
    // 4, the sticks take 2 and leave 2. One more plank makes 3, and the pickaxe uses all 3
    // together with 2 of the 4 sticks.
    give(ItemInstance(Tile::treeTrunk, 2));
    WorkbenchScreen* hand = open<WorkbenchScreen>(0);
    CItem* planks = entryFor(*hand, Tile::wood->id);
    ASSERT_NE(planks, nullptr);
    EXPECT_TRUE(planks->canCraft);
    ASSERT_EQ(planks->neededItems.size(), 1u);
    EXPECT_EQ(planks->neededItems[0].available, 2);
    select(*hand, planks);
    press(*hand, 2);
    EXPECT_EQ(held(Tile::treeTrunk->id), 0);
    EXPECT_EQ(held(Tile::wood->id), 8);
    // Counts follow every craft.
    EXPECT_EQ(planks->ownedCount, 8);
    EXPECT_FALSE(planks->canCraft);
    EXPECT_EQ(planks->neededItems[0].available, 0);

    CItem* bench = entryFor(*hand, Tile::workBench->id);
    ASSERT_NE(bench, nullptr);
    select(*hand, bench);
    press(*hand);
    EXPECT_EQ(held(Tile::workBench->id), 1);
    EXPECT_EQ(held(Tile::wood->id), 4);
    EXPECT_EQ(entryFor(*hand, Item::pickAxe_wood->id), nullptr) << "a 3x3 recipe by hand";

    CItem* sticks = entryFor(*hand, Item::stick->id);
    ASSERT_NE(sticks, nullptr);
    select(*hand, sticks);
    press(*hand);
    EXPECT_EQ(held(Item::stick->id), 4);
    EXPECT_EQ(held(Tile::wood->id), 2);

    // Given before the second screen opens, so that the counts taken on opening already see 3
    // planks. From there on, the entries of the first screen are no longer touched.
    give(ItemInstance(Tile::wood, 1));
    WorkbenchScreen* table = open<WorkbenchScreen>(1);
    CItem* pick = entryFor(*table, Item::pickAxe_wood->id);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(pick->canCraft);
    select(*table, pick);
    press(*table);
    EXPECT_EQ(held(Item::pickAxe_wood->id), 1);
    EXPECT_EQ(held(Tile::wood->id), 0);
    EXPECT_EQ(held(Item::stick->id), 2);
}

TEST_F(CraftingScreensTest, CraftableEntriesComeFirstThenBySortTextWithWoolAndDyesGrouped) {
    // This log makes the planks craftable, which has to lift them to the top of each tab that
    // lists them.
    give(ItemInstance(Tile::treeTrunk, 1));
    WorkbenchScreen* screen = open<WorkbenchScreen>(1);
    for (size_t k = 0; k < screen->categoryItems.size(); ++k) {
        const auto& list = screen->categoryItems[k];
        for (size_t i = 1; i < list.size(); ++i) {
            // Asks whether the later entry belongs before its neighbour. Two entries that compare
            // equal pass, since neither goes before the other; asking whether the earlier one
            // comes first would fail on them.
            EXPECT_FALSE(PaneCraftingScreen::compareCItems(list[i], list[i - 1]))
                << "tab " << k << " " << list[i - 1]->sortText << " / " << list[i]->sortText;
        }
    }
    CItem* planks = entryFor(*screen, Tile::wood->id);
    ASSERT_NE(planks, nullptr);
    for (const auto& list : screen->categoryItems) {
        if (std::find(list.begin(), list.end(), planks) != list.end()) {
            EXPECT_EQ(list[0], planks);
        }
    }
    // The prefix in the sort text brings the cloth together under W and the dyes under Z, whatever
    // the entry's own text begins with.
    for (auto& entry : screen->allItems) {
        if (entry->item.tile == Tile::cloth) {
            EXPECT_EQ(entry->sortText, "Wool " + entry->text);
        }
        if (entry->item.item == Item::dye_powder) {
            EXPECT_EQ(entry->sortText, "ZDye " + entry->text);
        }
    }
    struct Case {
        const char* name;
        std::string a, b;
        bool aFirst;
    } cases[] = {
        {"plain order", "Boat", "Bowl", true},
        {"prefix shorter first", "Wool", "Wool Red", true},
        {"longer after", "Wool Red", "Wool", false},
        {"byte order, capitals first", "Zebra", "apple", true},
    };
    for (const Case& c : cases) {
        // The two entries are built alike except for their text, so the text alone decides. Bytes
        // are compared, which puts \"Zebra\" before \"apple\": Z is 90 and a is 97.
        CItem a(ItemInstance(), nullptr, c.a), b(ItemInstance(), nullptr, c.b);
        EXPECT_EQ(PaneCraftingScreen::compareCItems(&a, &b), c.aFirst) << c.name;
    }
}

TEST_F(CraftingScreensTest, AResultThatDoesNotFitIsDroppedAtThePlayersFeet) {
    struct Case {
        const char* name;
        int logs;
        int keptPlanks;
        int droppedPlanks;
    } cases[] = {
        // The last log frees its slot, which takes the planks.
        {"the ingredient's slot empties", 1, 4, 0},
        // Two logs: one stays, so no slot is free for the planks.
        {"no slot frees up", 2, 0, 4},
    };
    for (const Case& c : cases) {
        // Refilling at the start of each pass also has to push out the 4 planks that the first
        // case leaves behind, as the second expects to hold none.
        fillInventory(Tile::rock);
        // Both cases run in the same level, so drops are measured as a difference and not as a
        // total.
        const int droppedBefore = dropped(Tile::wood->id);
        ItemInstance log(Tile::treeTrunk, c.logs);
        // Slots below getLinkedSlotsCount() are hotbar links, so this index is the first slot that
        // holds items itself. The logs replace the rock there and every other such slot stays
        // full.
        inventory().setItem(inventory().getLinkedSlotsCount(), &log);
        WorkbenchScreen* screen = open<WorkbenchScreen>(0);
        CItem* planks = entryFor(*screen, Tile::wood->id);
        ASSERT_NE(planks, nullptr) << c.name;
        select(*screen, planks);
        press(*screen);
        // One press uses one log: with 1 log the stack is gone and its slot is free, with 2 logs a
        // stack of 1 still blocks it and the 4 planks fall to the ground.
        EXPECT_EQ(held(Tile::treeTrunk->id), c.logs - 1) << c.name;
        EXPECT_EQ(held(Tile::wood->id), c.keptPlanks) << c.name;
        EXPECT_EQ(dropped(Tile::wood->id) - droppedBefore, c.droppedPlanks) << c.name;
    }
}

TEST_F(CraftingScreensTest, EveryResultOfARecipeIsGiven) {
    // The cake: its milk buckets come back empty next to the cake.
    Recipe* cake = nullptr;
    for (Recipe* r : Recipes::getInstance()->getRecipes())
        if (r->getResultItem()[0].getId() == Item::cake->id) cake = r;
    ASSERT_NE(cake, nullptr);
    ASSERT_GE(cake->getResultItem().size(), 2u);
    for (const ItemInstance& need : cake->getItemPack().getItemInstances()) {
        // An ingredient that accepts any kind has aux value -1, which is no real kind to hand out;
        // the max turns it into the plain kind 0. Units are given one at a time, need.count of
        // them.
        for (int n = 0; n < need.count; ++n) give(ItemInstance(need.getId(), 1, std::max(0, need.getAuxValue())));
    }
    WorkbenchScreen* screen = open<WorkbenchScreen>(1);
    CItem* entry = entryFor(*screen, Item::cake->id);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->canCraft);
    EXPECT_EQ(entry->ownedCount, 0);
    select(*screen, entry);
    press(*screen);
    // Held and dropped are added up because the rule under test is that each result is given, not
    // where it ends up.
    for (const ItemInstance& result : cake->getResultItem())
        EXPECT_EQ(held(result.getId()) + dropped(result.getId()), result.count) << result.toString();
    for (const ItemInstance& need : cake->getItemPack().getItemInstances()) {
        bool alsoResult = false;
        // Compared by id alone. An ingredient whose id is also among the results may rightly still
        // be held after the craft, so it is left out of the check that ingredients are used up.
        for (const ItemInstance& result : cake->getResultItem()) alsoResult |= result.getId() == need.getId();
        if (!alsoResult) {
            EXPECT_EQ(held(need.getId()), 0) << need.toString();
        }
    }
}

TEST_F(CraftingScreensTest, AnySandstoneCountsEveryKindAndIsTakenPlainFirst) {
    // Find a recipe that wants sandstone of any kind.
    Recipe* wanted = nullptr;
    // An aux value of -1 in an ingredient means any kind. If several recipes ask for that, the
    // last one in the list is used.
    for (Recipe* r : Recipes::getInstance()->getRecipes()) {
        for (const ItemInstance& g : r->getItemPack().getItemInstances())
            if (g.getId() == Tile::sandStone->id && g.getAuxValue() == -1) wanted = r;
    }
    if (wanted == nullptr) GTEST_SKIP() << "no recipe takes any sandstone";
    int need = 0;
    for (const ItemInstance& g : wanted->getItemPack().getItemInstances())
        if (g.getId() == Tile::sandStone->id) need = g.count;
    // The other kind is given before the plain one, so taking plain sandstone first can't come
    // merely from the order in which the stacks arrived.
    give(ItemInstance(Tile::sandStone, need, 1));
    give(ItemInstance(Tile::sandStone, need, 0));
    StonecutterScreen* screen = open<StonecutterScreen>();
    CItem* entry = nullptr;
    // Looked up by recipe and not through entryFor, since the result's kind isn't known here. The
    // recipe has to be one that the stonecutter lists, or the assertion below fails.
    for (auto& e : screen->allItems)
        if (e->recipe == wanted) entry = e.get();
    ASSERT_NE(entry, nullptr);
    for (const CItem::ReqItem& r : entry->neededItems) {
        if (r.item.getId() == Tile::sandStone->id) {
            // Both kinds count towards the ingredient: a recipe that needs 4 finds 4 of kind 1 and
            // 4 of kind 0, so 8 are available.
            EXPECT_EQ(r.available, 2 * need);
        }
    }
    select(*screen, entry);
    if (!entry->canCraft) GTEST_SKIP() << "the recipe needs more than sandstone";
    press(*screen);
    // One craft uses exactly the amount of one stack: the plain stack is gone and the other is
    // untouched.
    EXPECT_EQ(held(Tile::sandStone->id, 0), 0);
    EXPECT_EQ(held(Tile::sandStone->id, 1), need);
}

TEST_F(CraftingScreensTest, HotbarLinksAreNotCountedTwice) {
    give(ItemInstance(Tile::treeTrunk, 3));
    // The hotbar slot has to link to a real slot, or the test would prove nothing. A count that
    // went through the links as well as the slots would find the 3 logs twice and report 6.
    ASSERT_GE(inventory().getLinkedSlot(0), inventory().getLinkedSlotsCount()) << "the log shows in the hotbar";
    WorkbenchScreen* screen = open<WorkbenchScreen>(0);
    CItem* planks = entryFor(*screen, Tile::wood->id);
    ASSERT_NE(planks, nullptr);
    EXPECT_EQ(planks->neededItems[0].available, 3);
}

TEST_F(CraftingScreensTest, AnEmptyTabBecomesCurrentButKeepsThePaneAndSelection) {
    WorkbenchScreen* screen = open<WorkbenchScreen>(0);
    int empty = -1;
    for (size_t k = 0; k < screen->categoryItems.size(); ++k)
        if (screen->categoryItems[k].empty()) empty = static_cast<int>(k);
    // With no naturally empty tab, the last one is emptied by hand. That only clears pointers; the
    // entries stay alive in allItems, so the selection remembered below remains valid.
    if (empty < 0) {
        screen->categoryItems[3].clear();
        empty = 3;
    }
    CItem* before = screen->selectedItem;
    ItemPane* pane = screen->itemPane.get();
    screen->buttonClicked(screen->categoryButtons[static_cast<size_t>(empty)].get());
    EXPECT_EQ(screen->currentCategory, empty);
    EXPECT_EQ(screen->selectedItem, before);
    // The pane is compared by address: the very same object has to stay, not an equal one built
    // anew.
    EXPECT_EQ(screen->itemPane.get(), pane);
}

TEST_F(CraftingScreensTest, EscapeIsIgnoredAndTheCloseButtonCloses) {
    struct Case {
        const char* name;
        bool touch;
        int size;
        bool backToInventory;
    } cases[] = {
        {"desktop, by hand", false, 0, false},
        {"desktop, workbench", false, 1, false},
        {"touch, workbench", true, 1, false},
        {"touch, from the inventory", true, 0, true},
    };
    for (const Case& c : cases) {
        // The touch layout is in force when the game doesn't support anything but a touchscreen.
        game.supportsNonTouchscreen = !c.touch;
        WorkbenchScreen* screen = open<WorkbenchScreen>(c.size);
        // The back event is reported as handled although the screen stays open, so nothing else
        // acts on it.
        EXPECT_TRUE(screen->handleBackEvent(false)) << c.name;
        EXPECT_EQ(game.screen, screen) << c.name;
        screen->buttonClicked(&screen->closeButton);
        // Only crafting by hand on a touch device leads back to another screen. The check asks
        // just for some screen that isn't a crafting screen; in the other cases no screen is left.
        if (c.backToInventory) {
            EXPECT_NE(game.screen, nullptr) << c.name;
            EXPECT_EQ(dynamic_cast<PaneCraftingScreen*>(game.screen), nullptr) << c.name;
        } else {
            EXPECT_EQ(game.screen, nullptr) << c.name;
        }
    }
}

// Hostile input: stale counts, bad entry and tab indexes, rapid presses.
TEST_F(CraftingScreensTest, NoSequenceOfPressesDuplicatesOrLosesItems) {
    give(ItemInstance(Tile::treeTrunk, 3));
    WorkbenchScreen* screen = open<WorkbenchScreen>(0);
    CItem* planks = entryFor(*screen, Tile::wood->id);
    ASSERT_NE(planks, nullptr);
    select(*screen, planks);

    // Rapid presses: three logs make exactly twelve planks.
    press(*screen, 50);
    EXPECT_EQ(held(Tile::treeTrunk->id), 0);
    EXPECT_EQ(held(Tile::wood->id), 12);

    // Stale counts: the entry says craftable, the inventory no longer holds
    // the log (taken away behind the screen's back).
    give(ItemInstance(Tile::treeTrunk, 1));
    // Items given directly bypass the screen, so without the recheck canCraft would still be false
    // from the last press. The removal two lines down is deliberately not followed by one, which
    // leaves the entry stale.
    screen->recheckRecipes();
    ASSERT_TRUE(planks->canCraft);
    ASSERT_TRUE(inventory().removeResource(ItemInstance(Tile::treeTrunk, 1)));
    // A snapshot of the items is compared, so a press that took something without giving anything
    // would show up as well.
    const auto before = everything();
    press(*screen, 5);
    EXPECT_EQ(everything(), before) << "a stale entry makes nothing";
    // The failed press has to bring the entry up to date too, not just refuse.
    EXPECT_FALSE(planks->canCraft);

    struct Bad {
        const char* name;
        int index;
    } bad[] = {{"negative", -1}, {"one past", 1 << 20}, {"largest", INT_MAX}, {"smallest", INT_MIN}};
    CItem* selected = screen->selectedItem;
    for (const Bad& b : bad) {
        screen->onItemSelected(screen->itemPane.get(), b.index);
        EXPECT_EQ(screen->selectedItem, selected) << b.name;
        // The remainder keeps the sum from overflowing, and each offset falls outside the four
        // tabs 0 to 3: -1 gives 4, 1 << 20 gives 576 + 5 = 581, INT_MAX gives 652 and INT_MIN,
        // whose remainder is negative, gives -643.
        Button tab(PaneCraftingScreen::FirstCategoryId + b.index % 1000 + 5, "");
        screen->buttonClicked(&tab);
        EXPECT_GE(screen->currentCategory, 0) << b.name;
        EXPECT_LT(screen->currentCategory, 4) << b.name;
    }
    // Sets a tab that doesn't exist, past any check in the button handler. The list must then come
    // back empty, and choosing index 0 must leave the selection alone.
    screen->currentCategory = 7;
    EXPECT_TRUE(screen->getItems(nullptr).empty());
    screen->onItemSelected(nullptr, 0);
    EXPECT_EQ(screen->selectedItem, selected);
}

TEST_F(CraftingScreensTest, NothingIsCraftedWithoutAPlayer) {
    give(ItemInstance(Tile::treeTrunk, 1));
    WorkbenchScreen* screen = open<WorkbenchScreen>(0);
    CItem* planks = entryFor(*screen, Tile::wood->id);
    select(*screen, planks);
    // Only the game's pointer is cleared. The player lives on in the fixture with the log, so the
    // pointer can be put back and the log counted afterwards.
    game.player = nullptr;
    // The log is still there, so the missing player alone has to make the entry uncraftable.
    screen->recheckRecipes();
    EXPECT_FALSE(planks->canCraft);
    press(*screen);
    game.player = player.get();
    EXPECT_EQ(held(Tile::treeTrunk->id), 1);
}

TEST_F(CraftingScreensTest, AScreenOpenedOverAnotherKeepsItsOwnListFrame) {
    // The old screen goes away after the new one was set up; the frame of
    // the new one's list must not go with it.
    open<WorkbenchScreen>(1);
    WorkbenchScreen* second = open<WorkbenchScreen>(1);
    ASSERT_NE(second->paneFrameLayer, nullptr);
    // The frame is 2 units wider and 4 taller than the pane. Reading its size through the second
    // screen also shows that the layer outlived the first screen.
    EXPECT_EQ(second->paneFrameLayer->layerWidth, static_cast<float>(second->paneArea.w + 2));
    EXPECT_EQ(second->paneFrameLayer->layerHeight, static_cast<float>(second->paneArea.h + 4));
}

TEST_F(CraftingScreensTest, ThePlayerOfThisMachineOpensTheCraftingScreensOutsideCreative) {
    player->startCrafting(0, 0, 0, 1);
    auto* bench = dynamic_cast<WorkbenchScreen*>(game.screen);
    ASSERT_NE(bench, nullptr);
    // The last argument of startCrafting arrives as the screen's crafting size.
    EXPECT_EQ(bench->craftingSize, 1);
    player->startStonecutting(0, 0, 0);
    EXPECT_NE(dynamic_cast<StonecutterScreen*>(game.screen), nullptr);
    // Cleared so that a null screen at the end means that creative mode opened nothing.
    game.setScreen(nullptr);
    useMode(true);
    // Ties the player to the game's screens again after the mode change, so that the mode and not
    // an absent link explains why no screen opens.
    player->setScreens(&game.playerScreens);
    player->startCrafting(0, 0, 0, 1);
    EXPECT_EQ(game.screen, nullptr);
}

} // namespace
