/*
 * Checks the chest screen against a real chest in a test world: opening, moving items between the
 * two panes, the hold that decides how many move, the reports sent on a client, and closing. A
 * move starts in addItem, which reads the pressed pane, the entry and the shared hold state; the
 * tests set holdMillis and holdPercent by hand where the pane's input would normally do it. The
 * player's containerMenu points at the menu the screen holds, so each way of closing has to clear
 * it. Tallies of inventory and chest together show that no item is made or lost.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/ChestScreen.h"
#include "client/gui/screens/HoldToMove.h"
#include "client/gui/screens/InventoryWorld.h"
#include "world/inventory/ChestMenu.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

class ChestScreenTest : public InventoryWorldTest {
protected:
    // All chests stand in the row z = 4, so x = 4 and x = 5 are neighbours and can form a double
    // chest. The tile has to be set first, as its entity is then looked up at that position.
    ChestTileEntity* placeChest(int x) {
        level->setTileAndData(x, GROUND, 4, Tile::chest->id, 0, 3);
        return static_cast<ChestTileEntity*>(level->getTileEntity(x, GROUND, 4));
    }
    // Opens through the player, the way the game does, and not by building a screen directly. The
    // result is null when the game shows some other screen afterwards.
    ChestScreen* open(ChestTileEntity* chest) {
        player->openContainer(chest);
        return dynamic_cast<ChestScreen*>(game.screen);
    }
    static void put(ChestTileEntity* chest, int slot, const ItemInstance& stack) {
        ItemInstance copy = stack;
        chest->setItem(slot, &copy);
    }
    // A tap as the pane gives it: a short press, no share.
    static bool tap(ChestScreen& screen, Touch::InventoryPane* pane, int entry) {
        // holdPercent keeps its old value, which does no harm: a press this short moves one item
        // whatever the share says.
        screen.hold.holdMillis = 50;
        return screen.addItem(pane, entry);
    }
    // One tally over both sides of a move. A correct move shifts items between them and leaves
    // this map unchanged, so comparing it before and after finds both duplicates and losses.
    std::map<std::string, int> everythingWith(ChestTileEntity* chest) {
        std::map<std::string, int> out = everything();
        for (int i = 0; i < chest->getContainerSize(); ++i) countInto(out, chest->getItem(i));
        return out;
    }
    int inChest(ChestTileEntity* chest, int id) {
        int n = 0;
        for (int i = 0; i < chest->getContainerSize(); ++i) {
            // Adds up counts, not slots, so a stack split over several slots still gives its full
            // number.
            const ItemInstance* s = chest->getItem(i);
            if (s != nullptr && s->getId() == id) n += s->count;
        }
        return n;
    }
};

TEST_F(ChestScreenTest, OpensOverTheChestWithBothPanesSideBySide) {
    ChestTileEntity* chest = placeChest(4);
    ChestScreen* screen = open(chest);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(player->containerMenu, screen->menu.get());
    EXPECT_EQ(screen->chestHeader.msg, "Chest");
    EXPECT_EQ(screen->inventoryHeader.msg, "Inventory");
    ASSERT_NE(screen->inventoryPane, nullptr);
    ASSERT_NE(screen->chestPane, nullptr);
    // 427 units: half 213, panes (208 / 32) * 32 = 192 wide.
    EXPECT_EQ(screen->inventoryPane->getArea().x, (213 - 192) / 2);
    EXPECT_EQ(screen->chestPane->getArea().x, (213 - 192) / 2 + 213);
    EXPECT_EQ(screen->chestPane->getNumItems(), ChestTileEntity::SIZE);
    // Linked hotbar places are not stacks of their own, so they are taken off the container's
    // size.
    EXPECT_EQ(screen->inventoryPane->getNumItems(),
              inventory().getContainerSize() - inventory().getLinkedSlotsCount());
    EXPECT_FALSE(screen->renderGameBehind());
    EXPECT_TRUE(screen->closeOnPlayerHurt());
}

TEST_F(ChestScreenTest, ADoubleChestShowsFiftyFourSlotsUnderLargeChest) {
    ChestTileEntity* a = placeChest(4);
    ChestTileEntity* b = placeChest(5);
    // Pairs by hand only if placing the second chest has not done so already. The two calls take
    // opposite flags, so the halves have different roles.
    if (a->getPartner() == nullptr) {
        a->pairWith(b, true);
        b->pairWith(a, false);
    }
    ChestScreen* screen = open(a);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->chestHeader.msg, "Large Chest");
    EXPECT_EQ(screen->chestPane->getNumItems(), 54);
    EXPECT_EQ(screen->getItems(screen->chestPane.get()).size(), 54u);
}

TEST_F(ChestScreenTest, ATapMovesOneItemAndAHeldShareMovesPartOrAll) {
    // The hold time is looked at before the share: 50 ms moves one item even at 90 percent. A
    // longer hold takes the share, but at least one item, as 1 percent of 64 is only 0.64.
    struct Case {
        const char* name;
        int millis;
        int percent;
        int moved;
    } cases[] = {
        {"tap of a stack of 64", 50, 90, 1},
        {"short hold, share below 1", 250, 1, 1},
        {"half of 64 held", 600, 50, 32},
        {"whole stack", 2000, 100, 64},
    };
    ChestTileEntity* chest = placeChest(4);
    ChestScreen* screen = open(chest);
    for (const Case& c : cases) {
        // Both sides are emptied for each case; otherwise stacks from the last one would merge
        // with the new items and spoil the counts.
        inventory().clearInventory(-1);
        for (int i = 0; i < chest->getContainerSize(); ++i) chest->clearSlot(i);
        give(ItemInstance(Tile::rock, 64));
        screen->hold.holdMillis = c.millis;
        screen->hold.holdPercent = c.percent;
        EXPECT_TRUE(screen->addItem(screen->inventoryPane.get(), 0)) << c.name;
        EXPECT_EQ(inChest(chest, Tile::rock->id), c.moved) << c.name;
        EXPECT_EQ(held(Tile::rock->id), 64 - c.moved) << c.name;
    }
    // And back out of the chest.
    screen->hold.holdMillis = 50;
    // The last case left all 64 in chest slot 0, so one tap back leaves 63 there.
    EXPECT_TRUE(screen->addItem(screen->chestPane.get(), 0));
    EXPECT_EQ(held(Tile::rock->id), 1);
    EXPECT_EQ(inChest(chest, Tile::rock->id), 63);
}

TEST_F(ChestScreenTest, HoldingShowsTheShareAndMovesTheWholeStackAtTheEnd) {
    Touch::InventoryPane pane(nullptr, &game, {0, 0, 64, 64}, 64, 4.0f, 4, 32, 4, true);
    struct Case {
        const char* name;
        int millis;
        int count;
        float progress;
        int percent;
        bool wholeNow;
        // The bar starts after 200 ms and takes 1340 ms to fill for 64 items: 870 ms gives 670 /
        // 1340 = 0.5, and 1540 ms fills it. Rows with a bar of -1 have no progress or percent to
        // compare, so those values go unread.
        int bar;
    } cases[] = {
        {"just pressed", 100, 64, 0.0f, 0, false, 2},
        {"halfway for 64", 200 + 670, 64, 0.5f, 50, false, 2},
        {"64 items after 1540 ms", 1541, 64, 1540.0f / 1340.0f - 200.0f / 1340.0f, 100, true, 2},
        {"a single item shows no bar", 5000, 1, -1.0f, -1, false, -1},
        {"an empty cell", 5000, 0, -1.0f, -1, false, -1},
    };
    for (const Case& c : cases) {
        // A new HoldToMove for each case keeps one press from affecting the next. The pane is
        // shared on purpose: after a row with a bar, the single item must set progressItem back to
        // -1.
        HoldToMove hold;
        pane.progress = -1.0f;
        // step returns the cell once its whole stack is due and -1 until then, so the move can
        // happen while the finger is still down.
        const int now = hold.step(pane, 2, c.millis, c.count);
        EXPECT_EQ(hold.holdMillis, c.millis) << c.name;
        EXPECT_EQ(now, c.wholeNow ? 2 : -1) << c.name;
        EXPECT_EQ(pane.progressItem, c.bar < 0 ? -1 : 2) << c.name;
        if (c.bar >= 0) {
            EXPECT_NEAR(pane.progress, c.progress, 0.01f) << c.name;
            EXPECT_EQ(hold.holdPercent, c.percent) << c.name;
            EXPECT_EQ(pane.progressStyle, 1) << c.name;
        }
    }
    HoldToMove hold;
    EXPECT_EQ(hold.step(pane, -1, 0, 64), -1);
    EXPECT_EQ(pane.progressItem, -1);
    EXPECT_EQ(hold.holdMillis, -1) << "no press resting on a cell";
}

TEST_F(ChestScreenTest, AStackSplitOverSeveralChestSlotsFliesToEachOfThem) {
    ChestTileEntity* chest = placeChest(4);
    put(chest, 0, ItemInstance(Tile::rock, 63));
    put(chest, 1, ItemInstance(Tile::rock, 63));
    give(ItemInstance(Tile::rock, 10));
    ChestScreen* screen = open(chest);
    // Half of 10 is 5. One item fills slot 0, one fills slot 1, and the other 3 start a new stack
    // in slot 2: partly filled stacks come before empty slots.
    screen->hold.holdMillis = 500;
    screen->hold.holdPercent = 50;
    EXPECT_TRUE(screen->addItem(screen->inventoryPane.get(), 0));
    EXPECT_EQ(chest->getItem(0)->count, 64);
    EXPECT_EQ(chest->getItem(1)->count, 64);
    EXPECT_EQ(chest->getItem(2)->count, 3);
    ASSERT_EQ(screen->flyingItems.size(), 3u);
    for (const FlyingItem& f : screen->flyingItems) EXPECT_EQ(f.targetPane, screen->chestPane.get());
    EXPECT_EQ(held(Tile::rock->id), 5);
}

TEST_F(ChestScreenTest, MovingTheLastItemClearsTheSlotAtOnce) {
    ChestTileEntity* chest = placeChest(4);
    put(chest, 3, ItemInstance(Tile::rock, 1));
    ChestScreen* screen = open(chest);
    // In the chest pane the entry number is the slot number, so entry 3 is chest slot 3.
    EXPECT_TRUE(tap(*screen, screen->chestPane.get(), 3));
    // The slot must be null, not a stack with a count of 0, or the pane would go on showing an
    // item that is no longer there.
    EXPECT_EQ(chest->getItem(3), nullptr);
    EXPECT_EQ(screen->getItems(screen->chestPane.get())[3], nullptr);
    EXPECT_EQ(held(Tile::rock->id), 1);
}

TEST_F(ChestScreenTest, AFullTargetTakesNothing) {
    ChestTileEntity* chest = placeChest(4);
    // Full stacks of another item leave the stone neither a stack to join nor an empty slot. The
    // move then has to be refused before anything is taken from the source.
    for (int i = 0; i < chest->getContainerSize(); ++i) put(chest, i, ItemInstance(Tile::wood, 64));
    give(ItemInstance(Tile::rock, 5));
    ChestScreen* screen = open(chest);
    const auto before = everythingWith(chest);
    EXPECT_FALSE(tap(*screen, screen->inventoryPane.get(), 0));
    EXPECT_TRUE(screen->flyingItems.empty());
    EXPECT_EQ(everythingWith(chest), before);
}

TEST_F(ChestScreenTest, OnAClientEveryChangedChestSlotIsReported) {
    ChestTileEntity* chest = placeChest(4);
    put(chest, 0, ItemInstance(Tile::rock, 63));
    put(chest, 5, ItemInstance(Tile::wood, 7));
    give(ItemInstance(Tile::rock, 4));
    level->isClientSide = true;
    ChestScreen* screen = open(chest);
    // A number set by hand, so the messages below can be matched exactly. The list of sent
    // messages is cleared afterwards to drop whatever opening the chest produced.
    screen->menu->containerId = 9;
    session->sent.clear();
    screen->hold.holdMillis = 500;
    screen->hold.holdPercent = 50;
    ASSERT_TRUE(screen->addItem(screen->inventoryPane.get(), 0));
    const std::string rock = std::to_string(Tile::rock->id);
    // Half of 4 is 2: one stone tops up slot 0 and the other goes to the empty slot 1. Each
    // message gives the container, the slot and the item id; the untouched wood in slot 5 gets
    // none.
    EXPECT_EQ(session->of("ContainerSetSlot"),
              (std::vector<std::string>{"ContainerSetSlot 9 0 " + rock, "ContainerSetSlot 9 1 " + rock}));
    session->sent.clear();
    // Out of the chest: one report for the source slot, emptied here.
    screen->hold.holdMillis = 50;
    // Seven taps take the seven pieces of wood one by one. Six reports still name the wood, and
    // the last has id 0 because the slot is then empty.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(screen->addItem(screen->chestPane.get(), 5));
    const std::vector<std::string> out = session->of("ContainerSetSlot");
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out.back(), "ContainerSetSlot 9 5 0");
    EXPECT_EQ(out.front(), "ContainerSetSlot 9 5 " + std::to_string(Tile::wood->id));
}

TEST_F(ChestScreenTest, CloseButtonDeathAndOtherClosingsLetGoOfTheMenu) {
    ChestTileEntity* chest = placeChest(4);
    ChestScreen* screen = open(chest);
    screen->buttonClicked(&screen->closeButton);
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_EQ(player->containerMenu, nullptr);
    EXPECT_EQ(chest->openCount, 0) << "the lid closes again";

    // The player dies with the screen open.
    open(chest)->tick();
    ASSERT_NE(game.screen, nullptr);
    player->health = 0;
    game.screen->tick();
    EXPECT_EQ(game.screen, nullptr);
    EXPECT_EQ(player->containerMenu, nullptr);
    // Health is restored so that the last part does not run with a dead player.
    player->health = 20;

    // A screen replaced without closing its container.
    open(chest);
    game.setScreen(nullptr);
    EXPECT_EQ(player->containerMenu, nullptr) << "no menu left dangling";
    EXPECT_EQ(chest->openCount, 0);
}

TEST_F(ChestScreenTest, AScreenOutlivingItsWorldTouchesNothingOfIt) {
    ChestTileEntity* chest = placeChest(4);
    open(chest);
    ASSERT_EQ(chest->openCount, 1);
    // The game frees its world first and replaces the screen afterwards.
    Level* world = game.level;
    // Without a level the closing screen must take the chest for freed and not reach for it. In
    // this test the chest still exists, so its unchanged openCount shows that it was left alone.
    game.level = nullptr;
    game.setScreen(nullptr);
    game.level = world;
    EXPECT_EQ(chest->openCount, 1) << "the freed chest was not told";
    // The closed screen held the menu, so the player's pointer to it is cleared by hand.
    player->containerMenu = nullptr;
}

// Hostile input: bad entry indexes and long runs of rapid taps and holds
// on both panes never create or destroy an item.
TEST_F(ChestScreenTest, NoSequenceOfTapsDuplicatesOrLosesItems) {
    ChestTileEntity* chest = placeChest(4);
    put(chest, 0, ItemInstance(Tile::rock, 40));
    put(chest, 26, ItemInstance(Tile::wood, 3));
    give(ItemInstance(Tile::rock, 64));
    give(ItemInstance(Tile::treeTrunk, 9));
    ChestScreen* screen = open(chest);
    const auto before = everythingWith(chest);

    struct Bad {
        // The chest's entries run from 0 to 26, so 27 is the first past its end. The two extremes
        // of int would show an index calculation that overflows before its range check.
        const char* name;
        int entry;
    } bad[] = {{"negative", -1}, {"past the chest", 27}, {"past the inventory", 1000}, {"largest", INT_MAX},
               {"smallest", INT_MIN}};
    for (const Bad& b : bad) {
        EXPECT_FALSE(tap(*screen, screen->inventoryPane.get(), b.entry)) << b.name;
        EXPECT_FALSE(tap(*screen, screen->chestPane.get(), b.entry)) << b.name;
        // A missing container and a move from a chest into itself are refused as well; the latter
        // could otherwise count a stack twice.
        EXPECT_FALSE(screen->handleAddItem(nullptr, chest, 0)) << b.name;
        EXPECT_FALSE(screen->handleAddItem(chest, chest, 0)) << b.name;
        EXPECT_EQ(everythingWith(chest), before) << b.name;
    }
    // The fixed seed makes a failure repeatable: the standard defines the numbers mt19937 gives,
    // and taking remainders avoids the distributions, whose results may differ between libraries.
    std::mt19937 random(28);
    int moves = 0;
    for (int i = 0; i < 2000; ++i) {
        Touch::InventoryPane* pane = random() % 2 ? screen->inventoryPane.get() : screen->chestPane.get();
        screen->hold.holdMillis = static_cast<int>(random() % 2000);
        screen->hold.holdPercent = static_cast<int>(random() % 101);
        // Entries run from -4 to 35, so invalid indexes on both sides of the chest's 27 slots are
        // mixed in with valid moves.
        moves += screen->addItem(pane, static_cast<int>(random() % 40) - 4) ? 1 : 0;
    }
    // Guards against an empty success: if every call were refused, the tally would also stay the
    // same.
    EXPECT_GT(moves, 100) << "the run moved stacks back and forth";
    EXPECT_EQ(everythingWith(chest), before);
}

} // namespace
