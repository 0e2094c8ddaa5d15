/*
 * Checks the inventory grid screen: its layout, which slots its cells show, and what taps on
 * cells, hotbar places and buttons do. Cell i stands for inventory slot i + 9, since the hotbar
 * entries are left out. Hotbar places hold no stacks here but links to storage slots, so choosing
 * a cell moves the selection or changes a link and leaves the stacks where they are. The game's
 * gui object is shared state: the tests read the flash and the item-name timer from it to see
 * whether a tap was accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/ArmorScreen.h"
#include "client/gui/screens/WorkbenchScreen.h"
#include "client/gui/screens/InventoryScreensFixture.h"
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"

namespace {

using inventoryscreens::InventoryScreensTest;
using Touch::IngameBlockSelectionScreen;

class BlockSelectionScreenTest : public InventoryScreensTest {
protected:
    IngameBlockSelectionScreen* openGrid() { return open(new IngameBlockSelectionScreen()); }
    // A snapshot of the slot each hotbar place shows. Two equal snapshots prove that a tap left
    // the links alone.
    std::vector<int> links() {
        std::vector<int> out;
        for (int h = 0; h < Inventory::SELECTION_SIZE; ++h) out.push_back(inventory().getLinkedSlot(h));
        return out;
    }
};

TEST_F(BlockSelectionScreenTest, ASurvivalInventoryGivesThirtySixCellsInTwelveColumnsOnA427UnitScreen) {
    IngameBlockSelectionScreen* screen = openGrid();
    ASSERT_NE(screen->getPane(), nullptr);
    EXPECT_EQ(screen->columns, 12);
    const IntRectangle& grid = screen->getPane()->getArea();
    // Twelve columns of 32 units make 384; the remaining 43 units, halved in whole numbers, put 21
    // on the left.
    EXPECT_EQ(grid.x, 21);
    EXPECT_EQ(grid.y, 30);
    EXPECT_EQ(grid.w, 384);
    EXPECT_EQ(grid.h, 240 - 56);
    EXPECT_EQ(screen->getPane()->getNumItems(), 36);
    EXPECT_EQ(screen->getPane()->getColumns(), 12);
    EXPECT_EQ(screen->getPane()->getRows(), 3);
    EXPECT_EQ(screen->getPane()->borderX, 21) << "the grid's background reaches both screen edges";

    // The buttons are held by reference, so the table is valid only while the screen lives.
    // Counted from the right edge with gaps of 4, the armour button lands at 385 and the craft
    // button at 343.
    struct Place {
        const char* name;
        const Button& button;
        int x;
        int y;
    } places[] = {{"header", screen->header, 0, 0},
                  {"back", screen->backButton, 4, 4},
                  {"armour", screen->armorButton, 427 - 4 - 38, 4},
                  {"craft", screen->craftButton, 427 - 4 - 38 - 4 - 38, 4}};
    for (const Place& p : places) {
        EXPECT_EQ(p.button.x, p.x) << p.name;
        EXPECT_EQ(p.button.y, p.y) << p.name;
        EXPECT_TRUE(listed(*screen, p.button)) << p.name;
    }
    EXPECT_EQ(screen->header.width, 427);
    EXPECT_EQ(screen->header.msg, "Select blocks");
    EXPECT_EQ(screen->backButton.width, 38);
    EXPECT_EQ(screen->backButton.height, 18);

    // The clip is in pixels, the layout in gui units: 427 units are 854 pixels, so 48 pixels are a
    // strip of 24 units along the top.
    IntRectangle clip;
    ASSERT_TRUE(screen->hasClippingArea(clip));
    EXPECT_EQ(clip.x, 0);
    EXPECT_EQ(clip.y, 0);
    EXPECT_EQ(clip.w, 854);
    EXPECT_EQ(clip.h, 48);
}

TEST_F(BlockSelectionScreenTest, AResizeMovesTheButtonsAndClipButKeepsTheGrid) {
    IngameBlockSelectionScreen* screen = openGrid();
    Touch::InventoryPane* pane = screen->getPane();
    // The pixel width is set along with the unit width, 1000 for 500, so the factor of 2 between
    // clip and layout still holds.
    game.width = 1000;
    screen->setSize(500, 240);
    screen->setupPositions();
    // The same pane at the same place: setupPositions leaves the grid alone here, unlike on the
    // armour screen, where the grid takes the new width.
    EXPECT_EQ(screen->getPane(), pane);
    EXPECT_EQ(pane->getArea().x, 21);
    EXPECT_EQ(screen->header.width, 500);
    EXPECT_EQ(screen->armorButton.x, 500 - 42);
    EXPECT_EQ(screen->craftButton.x, 500 - 84);
    IntRectangle clip;
    screen->hasClippingArea(clip);
    EXPECT_EQ(clip.w, 1000);
}

TEST_F(BlockSelectionScreenTest, InCreativeModeOnlyTheHeaderAndBackAreListed) {
    useMode(true);
    IngameBlockSelectionScreen* screen = openGrid();
    // Comparing whole vectors also fixes the order, with the header before the back button.
    EXPECT_EQ(screen->buttons, (std::vector<Button*>{&screen->header, &screen->backButton}));
    click(screen->armorButton);
    EXPECT_EQ(game.screen, screen) << "an unlisted button is not clickable";
}

TEST_F(BlockSelectionScreenTest, TheGridShowsTheStorageSlotsOnly) {
    store(9, ItemInstance(Tile::dirt, 3, 0));
    store(44, ItemInstance(Tile::glass, 1, 0));
    // A link only points at a slot, so the dirt must still appear in cell 0 although the hotbar
    // shows it too.
    inventory().linkSlot(0, 9);
    IngameBlockSelectionScreen* screen = openGrid();
    const std::vector<const ItemInstance*> cells = screen->getItems(screen->getPane());
    ASSERT_EQ(cells.size(), 36u);
    EXPECT_EQ(cells[0], inventory().getItem(9));
    EXPECT_EQ(cells[35], inventory().getItem(44));
    // These cells are slots 10 to 43, which nothing has filled.
    for (int i = 1; i < 35; ++i) EXPECT_EQ(cells[static_cast<size_t>(i)], nullptr) << i;
    struct Allowed {
        int index;
        bool allowed;
    } cases[] = {{-1, false}, {0, true}, {35, true}, {44, true}, {45, false}};
    // isAllowed goes up to 44, beyond the last cell at 35. It is therefore no test for a cell's
    // existence; addItem turns index 36 down by itself.
    for (const Allowed& c : cases) EXPECT_EQ(screen->isAllowed(c.index), c.allowed) << c.index;
}

TEST_F(BlockSelectionScreenTest, ChoosingACellSelectsItsHotbarSlotOrLinksTheSelectedOne) {
    store(12, ItemInstance(Tile::rock, 10, 0));
    store(20, ItemInstance(Tile::dirt, 4, 0));
    store(30, ItemInstance(Tile::glass, 2, 0));
    Inventory& inv = inventory();
    // Three situations in one setup: place 1 shows the stone of slot 12, place 8 links slot 20
    // where no stack can be picked, and the selected place 0 shows something else.
    inv.linkSlot(0, 30);
    inv.linkSlot(1, 12);
    inv.linkSlot(8, 20);  // the inventory button's place
    inv.selectSlot(0);
    IngameBlockSelectionScreen* screen = openGrid();
    Touch::InventoryPane* pane = screen->getPane();

    // Shown in hotbar slot 1: only the selection moves.
    std::vector<int> before = links();
    ASSERT_TRUE(screen->addItem(pane, 12 - 9));
    EXPECT_EQ(inv.selectedSlot, 1);
    EXPECT_EQ(links(), before);
    EXPECT_EQ(game.gui.flashingSlot, 1);

    // Shown only in the last slot: the selected slot is linked to it, and
    // the stone it showed stays in its own slot.
    ASSERT_TRUE(screen->addItem(pane, 20 - 9));
    EXPECT_EQ(inv.selectedSlot, 1);
    EXPECT_EQ(inv.getLinkedSlot(1), 20);
    EXPECT_EQ(inv.getItem(12)->getId(), Tile::rock->id);
    EXPECT_EQ(inv.getItem(12)->count, 10);
    // Both ways of choosing give the same sound, once for each accepted tap.
    EXPECT_EQ(uiSounds(), (std::vector<std::string>(2, "ui random.pop2 volume 1 pitch 0.3")));

    // An empty cell, or none at all: nothing, no sound, no flash.
    game.gui.flashingSlot = -1;
    game.gui.itemNameTime = 1.0f;
    before = links();
    // 0 and 35 are real cells over the empty slots 9 and 44; the others lie outside the grid.
    for (int index : {0, 35, -1, 36, 1000}) {
        EXPECT_FALSE(screen->addItem(pane, index)) << index;
    }
    EXPECT_EQ(links(), before);
    EXPECT_EQ(uiSounds().size(), 2u);
    EXPECT_EQ(game.gui.flashingSlot, -1);
    EXPECT_FLOAT_EQ(game.gui.itemNameTime, 1.0f);
}

TEST_F(BlockSelectionScreenTest, ATapOnACellFlashesItButEmptyCellsStayDark) {
    store(9, ItemInstance(Tile::rock, 1, 0));
    IngameBlockSelectionScreen* screen = openGrid();
    Touch::InventoryPane* pane = screen->getPane();
    // The empty cell goes first, while no flash is running, so -1 can only mean that this tap
    // started none.
    pane->_onSelect(1);
    EXPECT_EQ(pane->flashItem, -1);
    pane->_onSelect(0);
    EXPECT_EQ(pane->flashItem, 0);
    EXPECT_EQ(pane->flashTicks, Touch::InventoryPane::FlashTicks);
}

TEST_F(BlockSelectionScreenTest, HotbarPressesSelectASlotAndTheLastSlotCloses) {
    IngameBlockSelectionScreen* screen = openGrid();
    int x = 0, y = 0;
    game.gui.getSlotPos(2, x, y);
    game.gui.itemNameTime = 1.0f;
    // The offset of 4 moves the press from the slot's reported position to a point inside it.
    pressAt(x + 4, y + 4);
    EXPECT_EQ(game.screen, screen);
    EXPECT_EQ(inventory().selectedSlot, 2);
    EXPECT_FLOAT_EQ(game.gui.itemNameTime, 0.0f) << "the item-name overlay restarts";
    // The last place belongs to the inventory button and not to a stack, so a press there closes
    // the screen instead of selecting.
    game.gui.getSlotPos(game.gui.getNumSlots() - 1, x, y);
    pressAt(x + 4, y + 4);
    EXPECT_EQ(game.screen, nullptr);
}

TEST_F(BlockSelectionScreenTest, BackClosesCraftOpensHandCraftingAndArmorTheArmourScreen) {
    IngameBlockSelectionScreen* screen = openGrid();
    click(screen->armorButton);
    EXPECT_NE(dynamic_cast<ArmorScreen*>(game.screen), nullptr);
    // The click replaced the screen, so each button needs a newly opened one.
    screen = openGrid();
    click(screen->craftButton);
    auto* crafting = dynamic_cast<WorkbenchScreen*>(game.screen);
    ASSERT_NE(crafting, nullptr);
    EXPECT_EQ(crafting->craftingSize, 0) << "only the 2×2 recipes";
    screen = openGrid();
    click(screen->backButton);
    EXPECT_EQ(game.screen, nullptr);
}

} // namespace
