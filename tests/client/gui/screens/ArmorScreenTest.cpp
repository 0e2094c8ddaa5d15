/*
 * Checks the armour screen: where the grid, the armour slots and the preview lie, what the grid
 * lists, and what wearing or taking off a piece does to the player, the storage and the world. The
 * tests fill storage or armour first and open the screen afterwards, because the grid works from a
 * list taken at opening. addItem answers a tap on a grid entry, click one on a worn slot; both can
 * set changed, and the next tick then rebuilds the list and the pane. Armour slots run from 0 for
 * the helmet to 3 for the boots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/ArmorScreen.h"
#include "client/gui/screens/InventoryScreensFixture.h"
#include "client/gui/screens/touch/IngameBlockSelectionScreen.h"

namespace {

using inventoryscreens::InventoryScreensTest;

class ArmorScreenTest : public InventoryScreensTest {
protected:
    ArmorScreen* openArmor() { return open(new ArmorScreen()); }
    // Every storage slot holds a stone stack except the given ones.
    void fillStorageExcept(std::initializer_list<int> keep) {
        // Storage begins behind the hotbar entries, so slots below SELECTION_SIZE stay as they
        // are. With an empty list the loop covers all of storage, and a piece taken off finds no
        // room there.
        for (int s = Inventory::SELECTION_SIZE; s < Inventory::SURVIVAL_SIZE; ++s) {
            bool kept = false;
            for (int k : keep) kept = kept || k == s;
            if (!kept) store(s, ItemInstance(Tile::rock, 64, 0));
        }
    }
    int wornId(int slot) {
        const ItemInstance* worn = player->getArmor(slot);
        // 0 stands for an empty armour slot, so a comparison with an item's id fails instead of
        // reading through null.
        return worn != nullptr ? worn->getId() : 0;
    }
    int slotsHolding(const Item* item) {
        int n = 0;
        for (int s = Inventory::SELECTION_SIZE; s < Inventory::SURVIVAL_SIZE; ++s) {
            // Counts slots, not items: a stack of any size adds one. Only the item pointer is
            // compared, so count and damage play no part.
            const ItemInstance* stack = inventory().getItem(s);
            n += stack != nullptr && stack->item == item ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ArmorScreenTest, TheGridSlotsAndPreviewShareTheScreenFromLeftToRight) {
    ArmorScreen* screen = openArmor();
    // 427 / 1.8 = 237; 32 × ((237 − 20) / 32) = 192.
    EXPECT_EQ(screen->gridArea.x, 10);
    EXPECT_EQ(screen->gridArea.y, 32);
    EXPECT_EQ(screen->gridArea.w, 192);
    EXPECT_EQ(screen->gridArea.h, 200);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(screen->armorSlots[k].id, k);
        EXPECT_EQ(screen->armorSlots[k].x, 212) << k;
        // Slots 20 wide stand 24 apart, so y runs 32, 56, 80, 104. Their x is the grid's right
        // edge plus a margin: 10 + 192 + 10 = 212.
        EXPECT_EQ(screen->armorSlots[k].y, 32 + 24 * k) << k;
        EXPECT_EQ(screen->armorSlots[k].width, 20) << k;
        // Not visible as buttons, yet they still take clicks: the tests for taking a piece off
        // rely on that.
        EXPECT_FALSE(screen->armorSlots[k].visible) << k;
    }
    // left 232, rest 195: a tenth of it on either side.
    EXPECT_EQ(screen->previewArea.x, 251);
    EXPECT_EQ(screen->previewArea.y, 32);
    // A tenth of 195 is 19 in whole numbers: x is 232 + 19 = 251, and the width loses 19 twice,
    // which leaves 157.
    EXPECT_EQ(screen->previewArea.w, 195 - 38);
    EXPECT_EQ(screen->previewArea.h, 200);
    EXPECT_EQ(screen->buttons.size(), 6u);
    EXPECT_EQ(screen->buttons[0], &screen->header);
    EXPECT_EQ(screen->buttons[1], &screen->backButton);
    EXPECT_EQ(screen->header.msg, "Armor");
    EXPECT_FALSE(screen->renderGameBehind());
    ASSERT_NE(screen->pane, nullptr);
    EXPECT_EQ(screen->pane->getNumItems(), 0) << "no armour in storage: an empty grid";
}

TEST_F(ArmorScreenTest, TheGridListsTheArmourOfTheStorageSlotsInSlotOrder) {
    // Stored in reverse, so the result shows the order of slots and not that of storing. The stone
    // in slot 12 lies between the two pieces and must leave no gap in the list.
    store(30, ItemInstance(Item::boots_iron));
    store(11, ItemInstance(Item::helmet_iron));
    store(12, ItemInstance(Tile::rock, 5, 0));
    ArmorScreen* screen = openArmor();
    ASSERT_EQ(screen->items.size(), 2u);
    EXPECT_EQ(screen->items[0], inventory().getItem(11));
    EXPECT_EQ(screen->items[1], inventory().getItem(30));
    EXPECT_EQ(screen->pane->getNumItems(), 2);
}

TEST_F(ArmorScreenTest, ChoosingAPieceWearsItAndTheGridIsRebuiltAtTheNextTick) {
    store(15, ItemInstance(Item::chestplate_iron));
    store(16, ItemInstance(Item::helmet_iron));
    ArmorScreen* screen = openArmor();
    // Used only before the tick: the rebuild may replace the pane, so afterwards the test asks the
    // screen for it again.
    Touch::InventoryPane* before = screen->pane.get();
    ASSERT_TRUE(screen->addItem(before, 0));
    EXPECT_EQ(wornId(1), Item::chestplate_iron->id);
    EXPECT_EQ(inventory().getItem(15), nullptr);
    // The entry is emptied but not removed, so index 1 still means the helmet of slot 16 until the
    // rebuild.
    EXPECT_EQ(screen->items[0], nullptr);
    EXPECT_FALSE(screen->addItem(before, 0)) << "chosen once, the entry is empty until the next tick";
    // With two entries, 2 is the first index past the end.
    for (int bad : {-1, 2, 100}) EXPECT_FALSE(screen->addItem(before, bad)) << bad;
    EXPECT_TRUE(screen->changed);

    screen->tick();
    EXPECT_FALSE(screen->changed);
    ASSERT_EQ(screen->items.size(), 1u);
    EXPECT_EQ(screen->items[0], inventory().getItem(16));
    EXPECT_EQ(screen->pane->getNumItems(), 1);
}

TEST_F(ArmorScreenTest, ChoosingAPieceForAFilledSlotPutsTheWornOneIntoTheInventory) {
    const ItemInstance worn(Item::helmet_cloth);
    player->setArmor(0, &worn);
    store(20, ItemInstance(Item::helmet_iron));
    // Slot 20 is now the only one that can become free. Were the cloth helmet put away before the
    // iron one had left, it would find no room in storage.
    fillStorageExcept({20});
    ArmorScreen* screen = openArmor();
    const int entities = itemEntities();
    ASSERT_TRUE(screen->addItem(screen->pane.get(), 0));
    EXPECT_EQ(wornId(0), Item::helmet_iron->id);
    EXPECT_EQ(slotsHolding(Item::helmet_cloth), 1) << "the slot the new piece left takes the old one";
    EXPECT_EQ(slotsHolding(Item::helmet_iron), 0);
    EXPECT_EQ(itemEntities(), entities);
}

TEST_F(ArmorScreenTest, TakingOffPutsThePieceIntoTheInventoryOrDropsItWhenFull) {
    struct Case {
        const char* name;
        bool full;
        int inInventory;
        int dropped;
        // Follows the storage, not the armour slot: boots that go into storage become a new grid
        // entry, while dropped boots leave the grid's contents as they were.
        bool rebuilt;
    } cases[] = {{"room in the inventory", false, 1, 0, true}, {"a full inventory", true, 0, 1, false}};
    for (const Case& c : cases) {
        useMode(false);
        const ItemInstance boots(Item::boots_iron);
        player->setArmor(3, &boots);
        if (c.full) fillStorageExcept({});
        ArmorScreen* screen = openArmor();
        // Counted after opening and compared as a difference, so entities left by the earlier case
        // do not matter.
        const int entities = itemEntities();
        click(screen->armorSlots[3]);
        ASSERT_EQ(game.screen, screen) << c.name;
        EXPECT_EQ(player->getArmor(3), nullptr) << c.name;
        EXPECT_EQ(slotsHolding(Item::boots_iron), c.inInventory) << c.name;
        EXPECT_EQ(itemEntities() - entities, c.dropped) << c.name;
        EXPECT_EQ(screen->changed, c.rebuilt) << c.name;
        screen->tick();
        EXPECT_EQ(screen->pane->getNumItems(), c.inInventory) << c.name;

        // An empty slot: nothing at all.
        const int now = itemEntities();
        click(screen->armorSlots[3]);
        EXPECT_EQ(itemEntities(), now) << c.name;
        EXPECT_FALSE(screen->changed) << c.name;
        game.setScreen(nullptr);
    }
}

TEST_F(ArmorScreenTest, InCreativeModeAPieceTakenOffIsGone) {
    useMode(true);
    const ItemInstance helmet(Item::helmet_gold);
    player->setArmor(0, &helmet);
    ArmorScreen* screen = openArmor();
    const int entities = itemEntities();
    click(screen->armorSlots[0]);
    EXPECT_EQ(player->getArmor(0), nullptr);
    EXPECT_EQ(itemEntities(), entities);
}

TEST_F(ArmorScreenTest, BackAndTheBackKeyReturnToTheInventoryScreen) {
    ArmorScreen* screen = openArmor();
    click(screen->backButton);
    EXPECT_NE(dynamic_cast<Touch::IngameBlockSelectionScreen*>(game.screen), nullptr);

    // The click replaced the first screen, so its pointer must not be used any more.
    screen = openArmor();
    // The call with true is answered as handled but keeps the screen; only the one with false
    // leaves it.
    EXPECT_TRUE(screen->handleBackEvent(true));
    EXPECT_EQ(game.screen, screen);
    EXPECT_TRUE(screen->handleBackEvent(false));
    EXPECT_NE(dynamic_cast<Touch::IngameBlockSelectionScreen*>(game.screen), nullptr);
}

TEST_F(ArmorScreenTest, AResizeRecomputesTheLayoutAndRebuildsTheGrid) {
    store(10, ItemInstance(Item::leggings_iron));
    ArmorScreen* screen = openArmor();
    screen->setSize(600, 300);
    // Positions are worked out from the size, so setSize has to come first.
    screen->setupPositions();
    // 600 / 1.8 = 333; 32 × ((333 − 20) / 32) = 288.
    EXPECT_EQ(screen->gridArea.w, 288);
    EXPECT_EQ(screen->gridArea.h, 260);
    // The same margins as on the narrower screen: 10 + 288 + 10 = 308.
    EXPECT_EQ(screen->armorSlots[2].x, 308);
    EXPECT_EQ(screen->pane->getArea().w, 288);
    EXPECT_EQ(screen->pane->getNumItems(), 1);
}

TEST_F(ArmorScreenTest, AStackThatLeftItsSlotShowsAsAnEmptyCell) {
    store(10, ItemInstance(Item::leggings_iron));
    store(11, ItemInstance(Item::boots_iron));
    ArmorScreen* screen = openArmor();
    // Cleared without a tick, so the screen still has two entries. The first must come back as
    // null rather than vanish, or the boots would slide to index 0 and a tap would wear the wrong
    // piece.
    inventory().clearSlot(10);
    const std::vector<const ItemInstance*> cells = screen->getItems(screen->pane.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], nullptr);
    EXPECT_EQ(cells[1], inventory().getItem(11));
    EXPECT_FALSE(screen->addItem(screen->pane.get(), 0));
    EXPECT_EQ(player->getArmor(2), nullptr);
}

} // namespace
