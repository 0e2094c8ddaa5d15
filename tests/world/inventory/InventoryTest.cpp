/*
 * Drives Inventory directly and checks where stacks land, which hotbar position shows them and
 * what remains after removal, dropping or saving. A survival inventory has 45 slots: 0 to 8 are
 * hotbar positions that link to a slot, and the 36 storage slots start at 9. Tests put stacks in
 * through add, then read them by slot with getItem or by position with getLinked. Inventories are
 * built inside the tests over the fixture's owner, whose flags and recorded drops affect the
 * outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nbt/ListTag.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/item/ItemInstance.h"
#include "world/support/ItemWorld.h"

namespace {

// A player that keeps what it was asked to drop.
class DroppingPlayer : public Player {
public:
    // The text is built during the call, so the record stays readable after the stack itself has
    // changed or gone.
    void drop(const ItemInstance* item, bool randomly) override {
        dropped.push_back(item->toString() + (randomly ? " random" : " aimed"));
    }
    std::vector<std::string> dropped;
};

class InventoryTest : public ::testing::Test {
protected:
    // Members are constructed in this order and destroyed in reverse, so the item world exists
    // before the player and outlives it.
    testworld::ItemWorld world;
    DroppingPlayer owner;
};

TEST_F(InventoryTest, NewSurvivalInventoryIsEmpty) {
    Inventory inv(&owner, false);
    EXPECT_EQ(inv.getContainerSize(), 45);
    EXPECT_EQ(inv.selectedSlot, 0);
    EXPECT_EQ(inv.getSelected(), nullptr);
    EXPECT_EQ(inv.getDestroySpeed(Tile::rock), 1.0f);
    EXPECT_EQ(inv.getAttackDamage(nullptr), 1);
    EXPECT_FALSE(inv.canDestroy(Tile::rock));
    EXPECT_TRUE(inv.canDestroy(Tile::dirt));
    for (int h = 0; h < 9; h++) EXPECT_EQ(inv.getLinkedSlot(h), -1) << h;
    for (int i = 0; i < 45; i++) EXPECT_EQ(inv.getItem(i), nullptr) << i;
    EXPECT_EQ(inv.getSelectionSize(), 9);
    EXPECT_EQ(inv.containerType, -1);
}

TEST_F(InventoryTest, CreativePalette) {
    Inventory inv(&owner, true);
    EXPECT_EQ(inv.getContainerSize(), 18);
    const std::vector<std::pair<Tile*, int>> palette = {
        {Tile::rock, 0},   {Tile::stoneBrick, 0},   {Tile::dirt, 0},
        {Tile::wood, 0},   {Tile::wood, 1},         {Tile::torch, 0},
        {Tile::stairs_brick, 0}, {Tile::cobbleWall, 0}, {Tile::sapling, 0}};
    for (int h = 0; h < 9; h++) {
        const ItemInstance* shown = inv.getLinked(h);
        ASSERT_NE(shown, nullptr) << h;
        EXPECT_EQ(shown->getId(), palette[h].first->id) << h;
        EXPECT_EQ(shown->getAuxValue(), palette[h].second) << h;
        EXPECT_EQ(shown->count, 5) << h;
        // Position h links to slot 9 + h, so the nine palette stacks sit in slots 9 to 17 and the
        // container size is 18.
        EXPECT_EQ(inv.getLinkedSlot(h), 9 + h) << h;
    }
    ItemInstance apples(Item::apple, 10, 0);
    EXPECT_TRUE(inv.add(&apples));
    EXPECT_EQ(inv.getContainerSize(), 18);
    EXPECT_EQ(inv.getSlot(Item::apple->id), -1) << "creative stores nothing";

    inv.clearInventoryWithDefault();
    EXPECT_EQ(inv.getLinked(4)->getAuxValue(), 1);
}

TEST_F(InventoryTest, Selection) {
    Inventory inv(&owner, false);
    ItemInstance sword(Item::sword_iron, 1, 3), apples(Item::apple, 3, 0);
    ASSERT_TRUE(inv.add(&sword));
    ASSERT_TRUE(inv.add(&apples));
    struct Row {
        int select;
        int selected;
    };
    // The rows run on one inventory and build on each other: 9 and -1 lie outside 0 to 8, so they
    // leave position 1 selected.
    for (Row r : std::vector<Row>{{1, 1}, {9, 1}, {-1, 1}, {0, 0}, {8, 8}}) {
        inv.selectSlot(r.select);
        EXPECT_EQ(inv.selectedSlot, r.selected) << r.select;
    }
    inv.selectSlot(0);
    ASSERT_NE(inv.getSelected(), nullptr);
    EXPECT_EQ(inv.getSelected()->item, Item::sword_iron);
    // Takes a slot and gives back a position: the sword went to slot 9 and position 0, the apples
    // to slot 10 and position 1.
    EXPECT_EQ(inv.getLinkedSlotForItem(9), 0);
    EXPECT_EQ(inv.getLinkedSlotForItemAndAux(Item::apple->id, 0), 1);
    EXPECT_EQ(inv.getLinkedSlotForItemAndAux(Item::apple->id, 1), -1);
    EXPECT_EQ(inv.getLinkedSlotForItem(30), 2) << "an empty slot maps to the first empty position";
    // The position comes first, the slot second. Positions end at 8, so 9 is refused.
    EXPECT_TRUE(inv.moveToSelectionSlot(5, 10));
    EXPECT_FALSE(inv.moveToSelectionSlot(9, 10));
    EXPECT_EQ(inv.getLinked(5)->item, Item::apple);
}

TEST_F(InventoryTest, RemoteAndCreativePickupsStoreNothing) {
    owner.discardsAddedItems = true;
    Inventory remote(&owner, false);
    ItemInstance apples(Item::apple, 3, 0);
    EXPECT_TRUE(remote.add(&apples));
    EXPECT_EQ(remote.getEmptySlotsCount(), 36);
    owner.discardsAddedItems = false;
    EXPECT_TRUE(remote.add(&apples));
    EXPECT_EQ(remote.getEmptySlotsCount(), 35);
}

TEST_F(InventoryTest, StillValidWithinEightTiles) {
    Inventory inv(&owner, false);
    Player other;
    struct Row {
        float dx;
        bool valid;
    };
    // The limit is inclusive: a distance of exactly 8 still passes. Both spellings of the method
    // must agree.
    for (Row r : std::vector<Row>{{0.0f, true}, {8.0f, true}, {8.1f, false}}) {
        other.setPos(owner.x + r.dx, owner.y, owner.z);
        EXPECT_EQ(inv.stillValid(&other), r.valid) << r.dx;
        EXPECT_EQ(inv.stilValid(&other), r.valid) << r.dx;
    }
    owner.removed = true;
    other.setPos(owner.x, owner.y, owner.z);
    EXPECT_FALSE(inv.stillValid(&other));
}

TEST_F(InventoryTest, RemoveItemInstanceWantsTheVeryStack) {
    Inventory inv(&owner, false);
    ItemInstance apples(Item::apple, 3, 0);
    inv.add(&apples);
    // Same item, count and data, but another object: removal goes by the pointer, not by the
    // contents.
    const ItemInstance equal(Item::apple, 3, 0);
    EXPECT_FALSE(inv.removeItemInstance(&equal));
    EXPECT_TRUE(inv.removeItemInstance(inv.getItem(9)));
    EXPECT_EQ(inv.getItem(9), nullptr);
    EXPECT_EQ(inv.getLinked(0), nullptr) << "the position still names slot 9 but shows nothing";
}

TEST_F(InventoryTest, DropsGoToTheOwner) {
    Inventory inv(&owner, false);
    ItemInstance apples(Item::apple, 3, 0);
    inv.add(&apples);
    inv.dropSlot(0, false, false);
    EXPECT_EQ(owner.dropped, std::vector<std::string>({"3 x item.apple(260)@0 aimed"}));
}

TEST_F(InventoryTest, SaveAndLoadKeepTheHotbar) {
    Inventory inv(&owner, false);
    for (Item* item : {Item::apple, Item::bread, Item::stick}) {
        ItemInstance stack(item, 4, 0);
        inv.add(&stack);
    }
    // Putting the sticks from slot 11 on position 0 breaks the order in which add linked the
    // stacks, so a load that merely rebuilt the links in slot order would fail below.
    inv.moveToSelectionSlot(0, 11);
    ListTag list;
    inv.save(&list);
    Inventory back(&owner, false);
    back.load(&list);
    for (int h = 0; h < 9; h++) EXPECT_EQ(back.getLinkedSlot(h), inv.getLinkedSlot(h)) << h;
    EXPECT_EQ(back.getLinked(0)->item, Item::stick);

    Inventory creative(&owner, true);
    creative.load(&list);
    EXPECT_EQ(creative.getItem(9)->item, Item::apple) << "saved stacks overwrite the palette";
    // Three stacks were saved, in slots 9 to 11, so slot 12 still holds the palette's fourth
    // entry.
    EXPECT_EQ(creative.getItem(12)->getId(), Tile::wood->id) << "the rest of the palette stays";
}

} // namespace
