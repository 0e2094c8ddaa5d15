/*
 * These tests open the desktop block grid and move, choose and cancel in it by key and by mouse.
 * The grid shows the storage slots behind the hotbar, so grid slot n stands for storage slot n +
 * 9. Choosing links that storage slot to hotbar slot 0, selects it and closes the screen. The
 * expected positions follow from a pitch of 20 by 22 units starting at x 123, y 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/screens/ArmorScreen.h"
#include "client/gui/screens/IngameBlockSelectionScreen.h"
#include "client/gui/screens/InventoryScreensFixture.h"

namespace {

using inventoryscreens::InventoryScreensTest;

// The grid's left edge on a 427-unit screen: 213 − 10 × 9.
constexpr int Left = 123;

class DesktopBlockSelectionScreenTest : public InventoryScreensTest {
protected:
    IngameBlockSelectionScreen* openGrid() { return open(new IngameBlockSelectionScreen()); }
    // The middle of storage slot i's cell in GUI units (nine columns).
    static int cellX(int i) { return Left + 20 * (i % 9) + 10; }
    // Slot 11 is column 2 of row 1, so its middle is x 123 + 40 + 10 = 173 and y 4 + 22 + 11 = 37.
    static int cellY(int i) { return 4 + 22 * (i / 9) + 11; }
};

TEST_F(DesktopBlockSelectionScreenTest, NineColumnsGiveFourRowsOfThirtySixSlotsAndAnArmorButton) {
    IngameBlockSelectionScreen* screen = openGrid();
    EXPECT_EQ(screen->columns, 9);
    EXPECT_EQ(screen->rows, 4);
    EXPECT_EQ(screen->slotCount, 36);
    EXPECT_EQ(screen->gridLeft(), Left);
    EXPECT_FLOAT_EQ(screen->gridArea.minX, Left - 2);
    EXPECT_FLOAT_EQ(screen->gridArea.maxX, Left + 186);
    EXPECT_FLOAT_EQ(screen->gridArea.minY, 4);
    EXPECT_FLOAT_EQ(screen->gridArea.maxY, 4 * 22 + 12);
    // Slot 10 is column 1 of row 1. The item is drawn 2 units right of and 4 below its cell's
    // corner: 123 + 20 + 2 = 145 and 4 + 22 + 4 = 30.
    EXPECT_EQ(screen->itemX(10), Left + 22);
    EXPECT_EQ(screen->itemY(10), 30);
    ASSERT_TRUE(listed(*screen, screen->armorButton));
    EXPECT_EQ(screen->armorButton.x, 0);
    EXPECT_EQ(screen->armorButton.width, 42);
    EXPECT_EQ(screen->armorButton.y, 240 - screen->armorButton.height);
}

TEST_F(DesktopBlockSelectionScreenTest, InCreativeModeFourteenColumnsAndNoArmorButton) {
    useMode(true);
    IngameBlockSelectionScreen* screen = openGrid();
    EXPECT_EQ(screen->columns, 14);
    EXPECT_EQ(screen->slotCount, 9);
    EXPECT_EQ(screen->rows, 1);
    // Fourteen columns of 20 are 280 wide, and half of that lies left of the middle at 213.
    EXPECT_EQ(screen->gridLeft(), 213 - 140);
    EXPECT_EQ(screen->itemY(0), 3);
    // The clickable area starts 4 units above the item, here 3 - 4 = -1.
    EXPECT_EQ(screen->hitTop(), -1);
    EXPECT_TRUE(screen->buttons.empty());
}

TEST_F(DesktopBlockSelectionScreenTest, TheSelectionStartsOnTheSlotHoldingTheSelectedStack) {
    struct Case {
        const char* name;
        int storedSlot;  // -1: nothing held
        int expected;
    } cases[] = {{"held stack in slot 23", 23, 14}, {"nothing held", -1, 0}, {"held stack in slot 9", 9, 0}};
    for (const Case& c : cases) {
        // The second case relies on this leaving nothing held, since it runs after a case that
        // stored and selected a stack.
        useMode(false);
        if (c.storedSlot >= 0) {
            store(c.storedSlot, ItemInstance(Tile::rock, 2, 0));
            inventory().linkSlot(3, c.storedSlot);
            inventory().selectSlot(3);
        }
        // Storage slot 23 is grid slot 23 - 9 = 14. Slot 9 is the first cell, the same place the
        // selection takes when nothing is held.
        EXPECT_EQ(openGrid()->selected, c.expected) << c.name;
        game.setScreen(nullptr);
    }
}

TEST_F(DesktopBlockSelectionScreenTest, TheDirectionKeysMoveTheSelectionWithinTheGrid) {
    const Options& o = game.options;
    struct Case {
        const char* name;
        int from;
        int key;
        int to;
    } cases[] = {
        {"left", 5, o.keyLeft.key, 4},
        {"left on the first column", 9, o.keyLeft.key, 9},
        {"right", 5, o.keyRight.key, 6},
        {"right on the last column", 8, o.keyRight.key, 8},
        {"down", 5, o.keyDown.key, 14},
        {"down on the last row", 30, o.keyDown.key, 30},
        {"up", 14, o.keyUp.key, 5},
        {"up on the top row", 3, o.keyUp.key, 3},
    };
    IngameBlockSelectionScreen* screen = openGrid();
    for (const Case& c : cases) {
        screen->selected = c.from;
        key(c.key);
        // Moves do not wrap or leave the grid: left from 9 would reach 8 in the row above, right
        // from 8 would reach 9 in the row below, and down from 30 would reach 39, past the last
        // slot 35.
        EXPECT_EQ(screen->selected, c.to) << c.name;
    }
    EXPECT_EQ(game.screen, screen);
}

TEST_F(DesktopBlockSelectionScreenTest, OkChoosesTheSlotForHotbarSlotZeroAndCancelChoosesNothing) {
    store(27, ItemInstance(Tile::glass, 3, 0));
    IngameBlockSelectionScreen* screen = openGrid();
    // Slot 4 is selected on purpose, to show that the choice still goes to hotbar slot 0 and moves
    // the selection there.
    inventory().selectSlot(4);
    screen->selected = 18;
    key(game.options.keyMenuOk.key);
    EXPECT_EQ(game.screen, nullptr);
    // Grid slot 18 is storage slot 27.
    EXPECT_EQ(inventory().getLinkedSlot(0), 27);
    EXPECT_EQ(inventory().selectedSlot, 0);
    EXPECT_EQ(game.gui.flashingSlot, 0);
    EXPECT_EQ(uiSounds(), (std::vector<std::string>{"ui random.click volume 1 pitch 1"}));

    screen = openGrid();
    screen->selected = 5;
    key(game.options.keyMenuCancel.key);
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_EQ(inventory().getLinkedSlot(0), 27);
}

TEST_F(DesktopBlockSelectionScreenTest, AClickMovesTheSelectionAndOnlyAReleaseOnTheSameSlotChoosesIt) {
    // Storage slot 20 is grid slot 11, the one clicked below.
    store(20, ItemInstance(Tile::dirt, 3, 0));
    IngameBlockSelectionScreen* screen = openGrid();

    // Pressed on slot 11, dragged to slot 12: the selection moved, nothing chosen.
    pressAt(cellX(11), cellY(11));
    EXPECT_EQ(screen->selected, 11);
    releaseAt(cellX(12), cellY(12));
    EXPECT_EQ(game.screen, screen);
    EXPECT_NE(inventory().getLinkedSlot(0), 20);

    clickAt(cellX(11), cellY(11));
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_EQ(inventory().getLinkedSlot(0), 20);
}

TEST_F(DesktopBlockSelectionScreenTest, PressAndReleaseOutsideTheGridCloseWithoutChoosing) {
    IngameBlockSelectionScreen* screen = openGrid();
    // Inside the grid's frame but on no slot: stays open.
    clickAt(Left - 1, 50);
    EXPECT_EQ(game.screen, screen);
    EXPECT_FALSE(screen->pressedOutside);
    // On the Armor button: not outside, the button works.
    click(screen->armorButton);
    EXPECT_NE(dynamic_cast<ArmorScreen*>(game.screen), nullptr);

    screen = openGrid();
    // Forgets the sounds of the clicks above, so the check below sees just the closing click.
    sound->played.clear();
    const int before = inventory().getLinkedSlot(0);
    clickAt(400, 200);
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_EQ(inventory().getLinkedSlot(0), before);
    EXPECT_TRUE(uiSounds().empty());
}

TEST_F(DesktopBlockSelectionScreenTest, SlotsUnderPointsFollowThePitchAndTheSlotCount) {
    IngameBlockSelectionScreen* screen = openGrid();
    struct Case {
        int x;
        int y;
        int slot;
    } cases[] = {{Left, 4, 0},          {Left - 1, 10, -1},  {Left + 179, 4, 8}, {Left + 180, 4, -1},
                 {Left, 3, -1},         {Left + 20, 26, 10}, {Left + 179, 91, 35}, {Left, 92, -1}};
    // The cells end where the arithmetic does: (91 - 4) / 22 is row 3, so with column 8 the slot
    // is 35, while y 92 gives row 4, whose first slot 36 does not exist. A point at Left + 180
    // would be column 9 and is refused, not carried into the next row.
    for (const Case& c : cases) EXPECT_EQ(screen->getSelectedSlot(c.x, c.y), c.slot) << c.x << "," << c.y;
}

} // namespace
