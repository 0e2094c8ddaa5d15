/*
 * These tests open the creative screen over a game with a real registry and drive it by clicks, by
 * fed mouse presses or by direct calls. Opening a screen fills two static lists, the whole
 * catalogue and its four tabs, which outlive the screen and are shared by the tests. A chosen
 * stack travels from a tab through addItem into the player's inventory, where hotbar slots are
 * links to storage slots. The tests therefore check the static lists, the layout of the open
 * screen, and the inventory after a choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/CreativeInventoryScreen.h"
#include "client/gui/screens/InventoryScreensFixture.h"

namespace {

using inventoryscreens::InventoryScreensTest;

// Holds each aux value from 0 to 15 once, in the order expected for wool, carpet and dye alike. It
// ends on 6, which is why the tabs closing with carpet and dye end on aux 6.
constexpr int ColourOrder[16] = {0, 8, 7, 15, 12, 14, 1, 4, 5, 13, 9, 3, 11, 10, 2, 6};

// The stacks of one tab that hold a given tile or item, as their aux values.
std::vector<int> auxesOf(const std::vector<ItemInstance>& tab, int id) {
    std::vector<int> out;
    for (const ItemInstance& s : tab) {
        if (s.getId() == id) out.push_back(s.getAuxValue());
    }
    // The values stay in tab order, so comparing the result checks order as well as content. An id
    // that is not in the tab gives an empty list.
    return out;
}

class CreativeInventoryScreenTest : public InventoryScreensTest {
protected:
    void SetUp() override {
        InventoryScreensTest::SetUp();
        useMode(true);
    }
    CreativeInventoryScreen* openCreative() { return open(new CreativeInventoryScreen()); }
    // Returns the live static list, not a copy, so a reference held by a test sees any rebuild. k
    // must be 0 to 3; it is not checked here.
    static const std::vector<ItemInstance>& tab(int k) {
        return CreativeInventoryScreen::filteredItems[static_cast<size_t>(k)];
    }
};

TEST_F(CreativeInventoryScreenTest, TheCatalogueHoldsItsStacksInFourTabsAndIsBuiltOnce) {
    // Opening again must not append to the static lists: a second filling without a clear would
    // give 364 stacks instead of 182. The tab sizes add up to the same total, 58 + 80 + 19 + 25 =
    // 182.
    for (int round = 0; round < 3; ++round) {
        CreativeInventoryScreen* screen = openCreative();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(CreativeInventoryScreen::items.size(), 182u) << "opening " << round;
        const size_t sizes[4] = {58, 80, 19, 25};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(tab(k).size(), sizes[k]) << "tab " << k << " opening " << round;
        game.setScreen(nullptr);
    }
    // The tabs keep the catalogue's order, first and last stack of each.
    struct End {
        int tab;
        int firstId;
        int lastId;
        int lastAux;
    } ends[] = {{0, Tile::stoneBrick->id, Tile::snow->id, 0},
                {1, Tile::cobbleWall->id, Tile::woolCarpet->id, 6},
                {2, Tile::rail->id, Item::mobPlacer->id, 13},
                {3, Item::reeds->id, Item::dye_powder->id, 6}};
    for (const End& e : ends) {
        EXPECT_EQ(tab(e.tab).front().getId(), e.firstId) << "tab " << e.tab;
        EXPECT_EQ(tab(e.tab).back().getId(), e.lastId) << "tab " << e.tab;
        EXPECT_EQ(tab(e.tab).back().getAuxValue(), e.lastAux) << "tab " << e.tab;
    }
}

TEST_F(CreativeInventoryScreenTest, NoCatalogueIsMadeBeforeTheRegistriesAndARebuiltRegistryGetsAFreshOne) {
    openCreative();
    game.setScreen(nullptr);
    // The order matters: the screen is closed first, then the game's pointer to the player is
    // cleared before the player itself goes, and the registries are torn down last. Nothing in use
    // may still point at a tile or item when those are freed.
    game.player = nullptr;
    player.reset();
    testworld::RealRegistry::tearDown();
    {
        // Constructed directly rather than opened, as there is no player now. The earlier opening
        // had filled the static lists, so they must be empty again here, not merely never filled.
        // The block ends this screen before the registries are rebuilt.
        CreativeInventoryScreen bare;
        EXPECT_TRUE(CreativeInventoryScreen::items.empty()) << "no registries: no stacks of freed tiles";
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(tab(k).empty()) << k;
    }
    testworld::RealRegistry::build();
    // The player was dropped above, so the mode is set up again before a screen is opened.
    useMode(true);
    openCreative();
    ASSERT_EQ(CreativeInventoryScreen::items.size(), 182u);
    // Compares pointers, not ids: a stack left from the old registry could carry the right id and
    // still point at a freed tile.
    EXPECT_EQ(CreativeInventoryScreen::items.front().tile, Tile::stoneBrick);
    EXPECT_EQ(tab(3).back().item, Item::dye_powder);
}

TEST_F(CreativeInventoryScreenTest, TheCatalogueListsColoursSlabsBucketsAndCountsAsBuilt) {
    openCreative();
    const std::vector<int> colours(std::begin(ColourOrder), std::end(ColourOrder));
    // For buckets the aux value is the id of the liquid's tile, with 0 for the empty one, so those
    // expectations are read from the registry.
    struct Run {
        const char* name;
        int tab;
        int id;
        std::vector<int> auxes;
    } runs[] = {
        {"wool", 1, Tile::cloth->id, colours},
        {"carpet", 1, Tile::woolCarpet->id, colours},
        {"dye", 3, Item::dye_powder->id, colours},
        {"stone slabs around the wooden ones", 0, Tile::stoneSlabHalf->id, {0, 3, 4, 1, 5, 6}},
        {"buckets: empty, water, lava", 2, Item::bucket->id, {0, Tile::water->id, Tile::lava->id}},
        {"spawn eggs", 2, Item::mobPlacer->id, {10, 11, 12, 13}},
        {"quartz", 0, Tile::quartzBlock->id, {0, 2, 1}},
    };
    // Vector equality covers length and order: quartz listed as 0, 1, 2 would fail against 0, 2,
    // 1.
    for (const Run& r : runs) EXPECT_EQ(auxesOf(tab(r.tab), r.id), r.auxes) << r.name;

    // The wooden slabs lie between the two groups of stone slabs.
    const std::vector<ItemInstance>& blocks = tab(0);
    std::vector<int> slabOrder;
    for (const ItemInstance& s : blocks) {
        if (s.getId() == Tile::stoneSlabHalf->id) slabOrder.push_back(0);
        if (s.getId() == Tile::woodSlabHalf->id) slabOrder.push_back(1);
    }
    // 0 marks a stone slab and 1 a wooden one; other tiles are skipped. Read with the six stone
    // values above, aux 0 and 3 come before the four wooden slabs, and 4, 1, 5 and 6 after them.
    EXPECT_EQ(slabOrder, (std::vector<int>{0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));

    // Exactly ten stacks have five items; all others one.
    std::vector<std::string> fives;
    for (const ItemInstance& s : CreativeInventoryScreen::items) {
        if (s.count == 5) fives.push_back(std::to_string(s.getId()) + ":" + std::to_string(s.getAuxValue()));
        else EXPECT_EQ(s.count, 1) << s.getId();
    }
    const std::string sand = std::to_string(Tile::sandStone->id), trunk = std::to_string(Tile::treeTrunk->id);
    const std::string wall = std::to_string(Tile::cobbleWall->id), grass = std::to_string(Tile::tallgrass->id);
    // Written as id:aux in catalogue order: three sandstones, four trunks, one wall and two
    // grasses make the ten.
    EXPECT_EQ(fives, (std::vector<std::string>{sand + ":0", sand + ":1", sand + ":2", trunk + ":0", trunk + ":1",
                                               trunk + ":2", trunk + ":3", wall + ":1", grass + ":1", grass + ":2"}));
}

TEST_F(CreativeInventoryScreenTest, TabsStandLeftOfTheFrameWithTheCloseButtonOnTopAndMoveRightWhenLeftHanded) {
    struct Case {
        const char* name;
        bool leftHanded;
        int frameX;
        int tabX;
    } cases[] = {{"right-handed", false, 32, 5}, {"left-handed", true, 2, 2 + 393 - 2}};
    for (const Case& c : cases) {
        // Set before the screen is opened, because the positions checked below belong to a freshly
        // opened screen.
        game.options.isLeftHanded = c.leftHanded;
        ASSERT_EQ(game.options.getBooleanValue(&Options::Option::LEFT_HANDED), c.leftHanded);
        CreativeInventoryScreen* screen = openCreative();
        EXPECT_EQ(screen->tabSize, 30) << c.name;
        // The frame is 393 wide. Right-handed it spans 32 to 425 and the tabs, 5 to 35, reach 3
        // units into it; left-handed it spans 2 to 395 and the tabs start at 393, 2 units inside
        // its right edge.
        EXPECT_EQ(screen->frameX, c.frameX) << c.name;
        EXPECT_EQ(screen->frameY, 2) << c.name;
        EXPECT_EQ(screen->closeButton->x, c.tabX) << c.name;
        EXPECT_EQ(screen->closeButton->y, 2) << c.name;
        EXPECT_EQ(screen->closeButton->height, 29) << c.name;
        ASSERT_EQ(screen->tabs.size(), 4u) << c.name;
        // The first tab is the lowest, each next one 32 units higher.
        for (int k = 0; k < 4; ++k) {
            const Button& b = *screen->tabs[static_cast<size_t>(k)].button;
            // Three numberings run side by side: index 0 to 3, meta 1 to 4 and button id 6 to 9.
            EXPECT_EQ(b.id, 6 + k) << c.name;
            EXPECT_EQ(screen->tabs[static_cast<size_t>(k)].meta, k + 1) << c.name;
            EXPECT_EQ(b.x, c.tabX) << c.name;
            // Gives 185, 153, 121 and 89 for the four tabs. The highest still lies well below the
            // close button, which ends at 2 + 29 = 31.
            EXPECT_EQ(b.y, 215 - 30 - 32 * k) << c.name;
            EXPECT_EQ(b.width, 30) << c.name;
            EXPECT_TRUE(b.isOverrideScreenRendering()) << c.name;
        }
        EXPECT_EQ(screen->buttons.size(), 5u) << c.name;
        EXPECT_EQ(screen->buttons.back(), screen->closeButton.get()) << c.name;
        EXPECT_EQ(screen->currentTab, screen->tabs[0].button.get()) << c.name;
        // 393 − 14 = 379 = 14 × 26 + 15: margin 7, 14 columns.
        const IntRectangle& grid = screen->panes[0]->getArea();
        EXPECT_EQ(screen->paneMargin, 7) << c.name;
        EXPECT_EQ(grid.x, c.frameX + 14) << c.name;
        EXPECT_EQ(grid.y, 10) << c.name;
        // 14 columns of 26 units. Of the 15 units left over, 7 go to each side and the odd one
        // stays on the right: right-handed the grid runs from 46 to 410 in a frame ending at 425.
        EXPECT_EQ(grid.w, 364) << c.name;
        EXPECT_EQ(grid.h, 199) << c.name;
        EXPECT_EQ(screen->panes[0]->getColumns(), 14) << c.name;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(screen->panes[static_cast<size_t>(k)]->getNumItems(), static_cast<int>(tab(k).size()));
        }
        game.setScreen(nullptr);
    }
}

TEST_F(CreativeInventoryScreenTest, TheTabSizeShrinksOnlyBelowAHeightOf185) {
    struct Case {
        int height;
        int size;
    } cases[] = {{480, 30}, {240, 30}, {185, 30}, {184, 29}, {160, 25}};
    // 185 and 184 pin both sides of the limit, and the larger heights show that the size stays at
    // 30. Below the limit the size falls more slowly than the height: 24 units less, from 184 to
    // 160, cost 4.
    for (const Case& c : cases) EXPECT_EQ(CreativeInventoryScreen::tabSizeFor(c.height), c.size) << c.height;
}

TEST_F(CreativeInventoryScreenTest, ATabShowsItsOwnPaneKeepsTheOthersAndOnlyItsPaneTicks) {
    CreativeInventoryScreen* screen = openCreative();
    Touch::InventoryPane* first = screen->panes[0].get();
    first->setContentOffset(0.0f, -40.0f);
    click(*screen->tabs[2].button);
    ASSERT_EQ(game.screen, screen);
    EXPECT_EQ(screen->selectedTab, 2);
    EXPECT_EQ(screen->currentTab, screen->tabs[2].button.get());
    EXPECT_FALSE(screen->tabs[2].button->pressed);
    EXPECT_EQ(screen->getItems(screen->panes[2].get()).size(), 19u);
    // Compares addresses: the pane lists the catalogue's own stacks, not copies of them.
    EXPECT_EQ(screen->getItems(screen->panes[2].get())[0], &tab(2)[0]);
    click(*screen->tabs[0].button);
    EXPECT_EQ(screen->panes[0].get(), first) << "a tab keeps its pane and its scroll position";
    EXPECT_FLOAT_EQ(first->getContentOffset()->y, -40.0f);

    // Both counters start equal, so one tick tells the shown pane, which drops to 4, from a hidden
    // one, which stays at 5.
    first->flashTicks = 5;
    screen->panes[1]->flashTicks = 5;
    screen->tick();
    EXPECT_EQ(first->flashTicks, 4);
    EXPECT_EQ(screen->panes[1]->flashTicks, 5);
}

TEST_F(CreativeInventoryScreenTest, AChosenStackGoesUnderTheSelectedSlotUnlessTheHotbarShowsItAlready) {
    CreativeInventoryScreen* screen = openCreative();
    Inventory& inv = inventory();
    Touch::InventoryPane* decoration = screen->panes[1].get();
    const std::vector<ItemInstance>& decorations = tab(1);
    // Gives -1 for a stack that is not in the list. addItem refuses that index, so a choice
    // expected to succeed fails its assertion if the stack is missing.
    auto indexOf = [&](const std::vector<ItemInstance>& list, int id, int aux) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].getId() == id && list[i].getAuxValue() == aux) return static_cast<int>(i);
        }
        return -1;
    };

    // The palette shows wood aux 1 in hotbar slot 4: choosing it only selects that slot.
    inv.selectSlot(2);
    ASSERT_TRUE(screen->addItem(screen->panes[0].get(), indexOf(tab(0), Tile::wood->id, 1)));
    EXPECT_EQ(inv.selectedSlot, 4);
    // Hotbar slot n is linked to storage slot 9 + n here, so 4 keeps 13. Below, slot 2 keeps its
    // link to 11 while the stack stored there is replaced.
    EXPECT_EQ(inv.getLinkedSlot(4), 13);
    EXPECT_EQ(game.gui.flashingSlot, 4);

    // Another wool colour than any shown replaces the selected slot's stack.
    inv.selectSlot(2);
    // Set to a non-zero value so that the reset to 0 by addItem can be seen.
    game.gui.itemNameTime = 1.5f;
    ASSERT_TRUE(screen->addItem(decoration, indexOf(decorations, Tile::cloth->id, 14)));
    EXPECT_EQ(inv.selectedSlot, 2);
    EXPECT_EQ(inv.getLinkedSlot(2), 11);
    ASSERT_NE(inv.getSelected(), nullptr);
    EXPECT_EQ(inv.getSelected()->getId(), Tile::cloth->id);
    EXPECT_EQ(inv.getSelected()->getAuxValue(), 14);
    EXPECT_FLOAT_EQ(game.gui.itemNameTime, 0.0f);
    EXPECT_EQ(game.gui.flashingSlot, 2);
    ASSERT_TRUE(screen->addItem(decoration, indexOf(decorations, Tile::cloth->id, 1)));
    EXPECT_EQ(inv.getSelected()->getAuxValue(), 1);

    // The stack keeps the catalogue's count.
    ASSERT_TRUE(screen->addItem(screen->panes[0].get(), indexOf(tab(0), Tile::treeTrunk->id, 2)));
    EXPECT_EQ(inv.getSelected()->count, 5);
    EXPECT_TRUE(uiSounds().empty()) << "no sound is played";

    // Indexes outside the tab change nothing.
    for (int bad : {-1, static_cast<int>(decorations.size()), 1 << 30}) {
        EXPECT_FALSE(screen->addItem(decoration, bad)) << bad;
        EXPECT_EQ(inv.getSelected()->getId(), Tile::treeTrunk->id) << bad;
    }
    // A selection outside the hotbar has no storage slot under it: nothing is stored.
    const int glass = indexOf(decorations, Tile::glass->id, 0);
    for (int bad : {-1, Inventory::SELECTION_SIZE, 40}) {
        // Written directly, so the out-of-range value is in place when addItem runs. A valid slot
        // is restored after the loop, before getSelected is used again.
        inv.selectedSlot = bad;
        EXPECT_FALSE(screen->addItem(decoration, glass)) << bad;
    }
    inv.selectedSlot = 2;
    EXPECT_EQ(inv.getSelected()->getId(), Tile::treeTrunk->id);
    EXPECT_EQ(inv.getContainerSize(), 18);
    // Searches the whole storage, since a stack written to a wrong slot would not show in the
    // selected one.
    for (int slot = 0; slot < inv.getContainerSize(); ++slot) {
        const ItemInstance* stack = inv.getItem(slot);
        EXPECT_TRUE(stack == nullptr || stack->getId() != Tile::glass->id) << slot;
    }
}

TEST_F(CreativeInventoryScreenTest, TheBackKeyAndTheCloseButtonCloseTheScreen) {
    CreativeInventoryScreen* screen = openCreative();
    // Both halves of the key press are reported as handled, but the close waits for the release.
    EXPECT_TRUE(screen->handleBackEvent(true));
    EXPECT_EQ(game.screen, screen) << "the key going down closes nothing";
    EXPECT_TRUE(screen->handleBackEvent(false));
    EXPECT_EQ(game.screen, nullptr);

    screen = openCreative();
    click(*screen->closeButton);
    EXPECT_EQ(game.screen, nullptr);
}

TEST_F(CreativeInventoryScreenTest, AHotbarPressSelectsItsSlotAndTheLastSlotClosesTheScreen) {
    CreativeInventoryScreen* screen = openCreative();
    int x = 0, y = 0;
    game.gui.getSlotPos(3, x, y);
    // The offset of 4 lands inside the slot, and the factor 2 turns GUI units into window pixels.
    // The press takes effect in tickInput; no release is fed, so the press alone must act.
    Mouse::feed(1, 1, (x + 4) * 2, (y + 4) * 2);
    game.tickInput();
    EXPECT_EQ(game.screen, screen);
    EXPECT_EQ(inventory().selectedSlot, 3);
    game.gui.getSlotPos(game.gui.getNumSlots() - 1, x, y);
    Mouse::feed(1, 1, (x + 4) * 2, (y + 4) * 2);
    game.tickInput();
    EXPECT_EQ(game.screen, nullptr);
}

} // namespace
