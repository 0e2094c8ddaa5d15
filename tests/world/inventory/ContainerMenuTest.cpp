/*
 * Checks what container menus tell their listener as the container behind them changes. Recorder
 * turns each callback into a line of text, so a test can compare the whole sequence at once,
 * including the absence of calls. Box counts its openings and closings and can grow while a menu
 * is open on it. A menu reads the container when broadcastChanges is called, so changes made
 * directly to a stack are reported at that point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/entity/player/Player.h"
#include "world/inventory/ContainerMenu.h"
#include "world/inventory/FillingContainer.h"
#include "world/inventory/IContainerListener.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/InventoryMenu.h"
#include "world/support/ItemWorld.h"

namespace {

// A chest-like store without hotbar whose size can change, counting its
// openings.
class Box : public FillingContainer {
public:
    explicit Box(int size) : FillingContainer(size, 0, Container::TYPE_CHEST, false) {}
    int getContainerSize() override { return static_cast<int>(slots.size()); }
    void startOpen() override { opened++; }
    void stopOpen() override { closed++; }
    void grow(int size) { slots.resize(static_cast<size_t>(size)); }

    int opened = 0, closed = 0;
};

class Recorder : public IContainerListener {
public:
    void refreshContainer(BaseContainerMenu*, const std::vector<ItemInstance>& items) override {
        int empty = 0;
        for (const ItemInstance& s : items) empty += s.item == nullptr ? 1 : 0;
        calls.push_back("refresh " + std::to_string(items.size()) + " empty " +
                        std::to_string(empty));
    }
    void slotChanged(BaseContainerMenu*, int slot, const ItemInstance& item,
                     bool result) override {
        calls.push_back("slot " + std::to_string(slot) + " " + std::to_string(item.count) +
                        (result ? " result" : ""));
    }
    std::vector<std::string> calls;
};

class ContainerMenuTest : public ::testing::Test {
protected:
    testworld::ItemWorld world;
    Recorder listener;
};

TEST_F(ContainerMenuTest, ReportsWholeListThenChangedSlots) {
    Box chest(27);
    const ItemInstance apples(Item::apple, 5, 0);
    chest.setItem(3, const_cast<ItemInstance*>(&apples));
    {
        // The inner block ends the menu's life before the last check, since it is the menu's
        // destructor that closes the chest.
        ContainerMenu menu(&chest, 77);
        EXPECT_EQ(chest.opened, 1);
        EXPECT_EQ(menu.containerId, -1);
        EXPECT_EQ(menu.containerType, 0);
        menu.broadcastChanges();
        EXPECT_TRUE(listener.calls.empty()) << "no listener, nothing told";

        // Setting the listener sends the full list at once, without a broadcast.
        menu.setListener(&listener);
        chest.getItem(3)->count = 4;
        menu.broadcastChanges();
        // Nothing has changed since the broadcast before, so this one must add no line.
        menu.broadcastChanges();
        // A new size cannot be told slot by slot, so the next broadcast sends the full list again.
        chest.grow(54);
        menu.broadcastChanges();
        // The count of 5 reported for slot 10 shows that the chest keeps copies: lowering slot 3
        // to 4 left this stack alone.
        menu.setSlot(10, const_cast<ItemInstance*>(&apples));
        menu.broadcastChanges();
        EXPECT_EQ(listener.calls, std::vector<std::string>({"refresh 27 empty 26", "slot 3 4",
                                                            "refresh 54 empty 53", "slot 10 5"}));
        EXPECT_TRUE(menu.tileEntityDestroyedIsInvalid(77));
        EXPECT_FALSE(menu.tileEntityDestroyedIsInvalid(78));
        EXPECT_EQ(chest.closed, 0);
    }
    EXPECT_EQ(chest.closed, 1);
}

TEST_F(ContainerMenuTest, InventoryMenuListsTheStorageSlots) {
    Player owner;
    Inventory inv(&owner, false);
    InventoryMenu menu(&inv);
    menu.setListener(&listener);
    EXPECT_EQ(listener.calls, std::vector<std::string>({"refresh 36 empty 36"}));
    const ItemInstance bread(Item::bread, 2, 0);
    menu.setSlot(0, const_cast<ItemInstance*>(&bread));
    // Menu slot 0 is inventory index 9, the first one behind the hotbar, so the 36 listed slots
    // leave the hotbar positions out.
    EXPECT_TRUE(inv.getItem(9)->matches(&bread));
    menu.broadcastChanges();
    EXPECT_EQ(listener.calls.back(), "slot 0 2");
    EXPECT_FALSE(menu.tileEntityDestroyedIsInvalid(0));
    // This menu belongs to no tile entity, so even -1 must not match.
    EXPECT_FALSE(menu.tileEntityDestroyedIsInvalid(-1));
}

} // namespace
