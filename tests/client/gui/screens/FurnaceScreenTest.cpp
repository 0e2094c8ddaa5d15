/*
 * Checks that the furnace screen moves stacks between the player's inventory and a furnace without
 * creating or losing items. Tests stock the inventory with give() or the furnace with put(), open
 * the screen through the player, act on it with tap(), addItem() or buttonClicked(), and read both
 * sides back with held() and in(). The pane's entries are rebuilt by the screen's tick(), so stock
 * is given before open(), and an entry can outlive the stack it showed. Conservation is shown by
 * comparing everythingWithFurnace() before and after.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "client/gui/components/touch/InventoryPane.h"
#include "client/gui/screens/FurnaceScreen.h"
#include "client/gui/screens/InventoryWorld.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/FurnaceTileEntity.h"

namespace {

constexpr int INPUT = FurnaceTileEntity::SLOT_INPUT;
constexpr int FUEL = FurnaceTileEntity::SLOT_FUEL;
constexpr int RESULT = FurnaceTileEntity::SLOT_RESULT;

class FurnaceScreenTest : public InventoryWorldTest {
protected:
    void SetUp() override {
        InventoryWorldTest::SetUp();
        // The block comes first, since the tile entity fetched next belongs to the furnace placed
        // at this position.
        level->setTileAndData(4, GROUND, 4, Tile::furnace->id, 2, 3);
        furnace = static_cast<FurnaceTileEntity*>(level->getTileEntity(4, GROUND, 4));
        // A fatal failure in SetUp makes the framework skip the test body, so tests can use the
        // furnace without a null check.
        ASSERT_NE(furnace, nullptr);
    }
    // Goes through the player, so the menu is attached to the player as in play. The result is
    // null if the game ends up showing some other screen.
    FurnaceScreen* open() {
        player->openFurnace(furnace);
        return dynamic_cast<FurnaceScreen*>(game.screen);
    }
    // setItem takes a pointer to a stack it may change, so it gets a local copy and the caller's
    // constant stays as it was.
    void put(int slot, const ItemInstance& stack) {
        ItemInstance copy = stack;
        furnace->setItem(slot, &copy);
    }
    // An empty slot reads as 0, whatever its count field holds.
    int in(int slot) { return furnace->getItem(slot)->isNull() ? 0 : furnace->getItem(slot)->count; }
    // The pane entry showing the stack of that kind.
    static int entryOf(FurnaceScreen& screen, int id, int aux = 0) {
        // Blank entries are null pointers and are skipped. The aux value must match exactly, so
        // with the default of 0 a coal stack of aux 1 is not found.
        const auto items = screen.getItems(nullptr);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] != nullptr && items[i]->getId() == id && items[i]->getAuxValue() == aux)
                return static_cast<int>(i);
        // Not found gives -1, an entry the screen refuses, so passing it on to tap() moves
        // nothing.
        return -1;
    }
    // 50 ms counts as a short tap, which moves one item; the longer holds used below move
    // holdPercent of the stack instead.
    static bool tap(FurnaceScreen& screen, int entry) {
        screen.hold.holdMillis = 50;
        return screen.addItem(screen.inventoryPane.get(), entry);
    }
    // Keys combine id and aux value, so coal and charcoal are counted apart. Empty stacks add no
    // key, so two maps are equal exactly when every kind has the same total, wherever the items
    // lie.
    std::map<std::string, int> everythingWithFurnace() {
        std::map<std::string, int> out = everything();
        for (int i = 0; i < FurnaceTileEntity::SIZE; ++i) countInto(out, furnace->getItem(i));
        return out;
    }

    // Borrowed from the level, which holds the furnace at (4, GROUND, 4).
    FurnaceTileEntity* furnace = nullptr;
};

TEST_F(FurnaceScreenTest, ThePaneListsEachFuelAndSmeltableStackOnceInInventoryOrder) {
    give(ItemInstance(Tile::rock, 10));
    give(ItemInstance(Tile::treeTrunk, 5));
    give(ItemInstance(Item::coal, 3, 0));
    give(ItemInstance(Tile::ironOre, 4));
    FurnaceScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(player->containerMenu, screen->menu.get());
    const auto items = screen->getItems(nullptr);
    ASSERT_EQ(items.size(), 3u) << "stone is neither; the log is both and shows once";
    EXPECT_EQ(items[0]->getId(), Tile::treeTrunk->id);
    EXPECT_EQ(items[1]->getId(), Item::coal->id);
    EXPECT_EQ(items[2]->getId(), Tile::ironOre->id);
    // The fuels are log and coal, the smeltables log and ore. The two lists overlap in the log, so
    // 2 + 2 entries make 3 rows.
    EXPECT_EQ(screen->fuelEntries.size(), 2u);
    EXPECT_EQ(screen->smeltableEntries.size(), 2u);
    EXPECT_EQ(screen->inventoryPane->getNumItems(), 3);
    EXPECT_FALSE(screen->renderGameBehind());
}

TEST_F(FurnaceScreenTest, OnlyStacksThatFitTheSelectedSlotAreAllowed) {
    give(ItemInstance(Tile::treeTrunk, 5));
    give(ItemInstance(Item::coal, 3, 0));
    give(ItemInstance(Tile::ironOre, 4));
    FurnaceScreen* screen = open();
    struct Case {
        const char* name;
        int selected;
        // Index into the pane's list, which follows the order of giving: 0 is the log, 1 the coal,
        // 2 the ore.
        int entry;
        bool allowed;
    } cases[] = {
        {"log into the input", INPUT, 0, true},   {"coal into the input", INPUT, 1, false},
        {"ore into the input", INPUT, 2, true},   {"log as fuel", FUEL, 0, true},
        {"coal as fuel", FUEL, 1, true},          {"ore as fuel", FUEL, 2, false},
        {"the result slot takes nothing", RESULT, 0, false},
        {"negative entry", INPUT, -1, false},     {"past the list", FUEL, 3, false},
        {"largest entry", FUEL, INT_MAX, false},  {"smallest entry", INPUT, INT_MIN, false},
    };
    for (const Case& c : cases) {
        // Set directly and not by a click, because clicking the result button never selects that
        // slot.
        screen->selectedFurnaceSlot = c.selected;
        EXPECT_EQ(screen->isAllowed(c.entry), c.allowed) << c.name;
    }
}

TEST_F(FurnaceScreenTest, TapsAndHoldsMoveIntoTheSelectedSlot) {
    give(ItemInstance(Tile::ironOre, 40));
    give(ItemInstance(Item::coal, 8, 0));
    FurnaceScreen* screen = open();
    // Input is selected at first: a tap moves one ore.
    tap(*screen, entryOf(*screen, Tile::ironOre->id));
    EXPECT_EQ(in(INPUT), 1);
    EXPECT_EQ(held(Tile::ironOre->id), 39);
    // Half of the held 39 (19) joins the one already there.
    screen->hold.holdMillis = 700;
    screen->hold.holdPercent = 50;
    screen->addItem(screen->inventoryPane.get(), entryOf(*screen, Tile::ironOre->id));
    // 39 * 50 / 100 is 19.5 and rounds down, so the slot holds 1 + 19 = 20 and the player keeps 39
    // - 19 = 20.
    EXPECT_EQ(in(INPUT), 20);
    EXPECT_EQ(held(Tile::ironOre->id), 20);

    screen->buttonClicked(&screen->fuelButton);
    EXPECT_EQ(screen->selectedFurnaceSlot, FUEL);
    EXPECT_EQ(in(FUEL), 0) << "the first tap only chooses the slot";
    // At 100 percent a hold moves the whole stack, all 8 coal at once.
    screen->hold.holdMillis = 2000;
    screen->hold.holdPercent = 100;
    screen->addItem(screen->inventoryPane.get(), entryOf(*screen, Item::coal->id));
    EXPECT_EQ(in(FUEL), 8);
    EXPECT_EQ(held(Item::coal->id), 0);
    // The list is not rebuilt by the move itself, so the empty entry goes only with this tick.
    screen->tick();
    EXPECT_EQ(screen->getItems(nullptr).size(), 1u) << "the emptied coal stack leaves the list";
}

TEST_F(FurnaceScreenTest, TappingAChosenSlotOrTheResultTakesItsStackBack) {
    put(FUEL, ItemInstance(Item::coal, 5, 0));
    put(RESULT, ItemInstance(Item::ironIngot, 3));
    FurnaceScreen* screen = open();
    // The input is selected at first, so this click just switches to the fuel slot; the next one
    // finds it already chosen and takes the coal back.
    screen->buttonClicked(&screen->fuelButton);
    EXPECT_EQ(in(FUEL), 5);
    screen->buttonClicked(&screen->fuelButton);
    EXPECT_EQ(in(FUEL), 0);
    EXPECT_EQ(held(Item::coal->id), 5);
    // The result needs no first click to choose it: one click takes the stack, and the selection
    // stays on the fuel.
    screen->buttonClicked(&screen->resultButton);
    EXPECT_EQ(in(RESULT), 0);
    EXPECT_EQ(held(Item::ironIngot->id), 3);
    EXPECT_EQ(screen->selectedFurnaceSlot, FUEL) << "the result slot is never chosen";
}

TEST_F(FurnaceScreenTest, ADifferentOrAFullSlotTakesNothing) {
    struct Case {
        const char* name;
        ItemInstance inFurnace;
        int slot;
        ItemInstance offered;
    } cases[] = {
        {"charcoal onto coal", ItemInstance(Item::coal, 4, 0), FUEL, ItemInstance(Item::coal, 6, 1)},
        {"ore onto a full input", ItemInstance(Tile::ironOre, 64), INPUT, ItemInstance(Tile::ironOre, 6)},
        {"ore onto sand", ItemInstance(Tile::sand, 2), INPUT, ItemInstance(Tile::ironOre, 6)},
    };
    for (const Case& c : cases) {
        // The cases share one inventory and one furnace, so both are emptied before each;
        // leftovers would change which stack is entry 0.
        inventory().clearInventory(-1);
        for (int s = 0; s < FurnaceTileEntity::SIZE; ++s) put(s, ItemInstance());
        put(c.slot, c.inFurnace);
        give(c.offered);
        FurnaceScreen* screen = open();
        screen->selectedFurnaceSlot = c.slot;
        const auto before = everythingWithFurnace();
        // The offered stack is the only one in the inventory, so it is entry 0. Charcoal has
        // coal's id but another aux value, and that alone must keep them from merging.
        tap(*screen, 0);
        EXPECT_EQ(everythingWithFurnace(), before) << c.name;
        // Equal totals would also result from a move that succeeded, so the slot's own count is
        // checked as well.
        EXPECT_EQ(in(c.slot), c.inFurnace.count) << c.name;
    }
}

TEST_F(FurnaceScreenTest, ThePreviewShowsTheComingResultWhileTheResultSlotIsEmpty) {
    FurnaceScreen* screen = open();
    // Called directly with the input slot's stack, so the preview is worked out at once.
    screen->updateResult(furnace->getItem(INPUT));
    EXPECT_TRUE(screen->preview.isNull()) << "no input: nothing to show";
    EXPECT_EQ(screen->description, "");

    put(INPUT, ItemInstance(Tile::ironOre, 2));
    screen->updateResult(furnace->getItem(INPUT));
    EXPECT_EQ(screen->preview.getId(), Item::ironIngot->id);
    // previewId is the id of the stack the preview was worked out from: the ore, although the
    // ingot is shown.
    EXPECT_EQ(screen->previewId, Tile::ironOre->id);

    // A stack in the result slot takes precedence over the prediction, although the ore is still
    // in the input.
    put(RESULT, ItemInstance(Item::coal, 1, 1));
    screen->updateResult(furnace->getItem(INPUT));
    EXPECT_EQ(screen->preview.getId(), Item::coal->id) << "what the result slot holds";
    EXPECT_EQ(screen->previewId, Item::coal->id);

    // The description must keep a positive width on a narrow screen and stay within 90 units on a
    // wide one.
    for (int width : {200, 427, 640, 1000}) {
        screen->setSize(width, 240);
        EXPECT_LE(screen->descriptionWidth, 90.0f) << width;
        EXPECT_GT(screen->descriptionWidth, 0.0f) << width;
    }
}

TEST_F(FurnaceScreenTest, FuelAndInputSmeltIntoTheResultWithProgress) {
    give(ItemInstance(Tile::ironOre, 2));
    give(ItemInstance(Item::coal, 1, 0));
    FurnaceScreen* screen = open();
    tap(*screen, entryOf(*screen, Tile::ironOre->id));
    tap(*screen, entryOf(*screen, Tile::ironOre->id));
    screen->buttonClicked(&screen->fuelButton);
    tap(*screen, entryOf(*screen, Item::coal->id));
    ASSERT_EQ(in(INPUT), 2);
    ASSERT_EQ(in(FUEL), 1);
    // The first tick lights the furnace from the fuel slot.
    furnace->tick();
    EXPECT_TRUE(furnace->isLit());
    for (int i = 0; i < FurnaceTileEntity::COOK_TIME / 2; ++i) furnace->tick();
    // Half the cooking time scaled to 24 is 12. The tolerance of 1 covers the extra lighting tick
    // and integer rounding.
    EXPECT_NEAR(furnace->getBurnProgress(24), 12, 1);
    EXPECT_GT(furnace->getLitProgress(14), 0);
    // Together with the ticks above this is about one and a half cooking times, enough for the
    // first ingot.
    for (int i = 0; i < FurnaceTileEntity::COOK_TIME; ++i) furnace->tick();
    EXPECT_GE(in(RESULT), 1);
    // Kept before the click, which empties the slot.
    const int made = in(RESULT);
    screen->buttonClicked(&screen->resultButton);
    EXPECT_EQ(held(Item::ironIngot->id), made);
    EXPECT_EQ(in(RESULT), 0);
}

TEST_F(FurnaceScreenTest, TakingIntoAFullInventoryDropsAtThePlayersFeet) {
    fillInventory(Tile::rock);
    put(RESULT, ItemInstance(Item::ironIngot, 3));
    FurnaceScreen* screen = open();
    // Every storage slot holds 64 stone, so none of the three ingots fits; the slot is still
    // emptied and the ingots lie in the level.
    screen->buttonClicked(&screen->resultButton);
    EXPECT_EQ(in(RESULT), 0);
    EXPECT_EQ(dropped(Item::ironIngot->id), 3);
}

TEST_F(FurnaceScreenTest, OnAClientMovesAreReportedPerFurnaceSlot) {
    give(ItemInstance(Tile::ironOre, 3));
    level->isClientSide = true;
    FurnaceScreen* screen = open();
    // The menu exists only once the screen is open. Its id is the first number in each report.
    screen->menu->containerId = 4;
    // Drops whatever was sent while opening, so that the list below holds just the two moves.
    session->sent.clear();
    tap(*screen, 0);
    // The input is already selected, so this click takes the ore back. The two reports for slot 0
    // thus carry the ore's id and then 0 for empty.
    screen->buttonClicked(&screen->inputButton);
    const std::string ore = std::to_string(Tile::ironOre->id);
    EXPECT_EQ(session->of("ContainerSetSlot"),
              (std::vector<std::string>{"ContainerSetSlot 4 0 " + ore, "ContainerSetSlot 4 0 0"}));
    EXPECT_EQ(held(Tile::ironOre->id), 3);
}

TEST_F(FurnaceScreenTest, AMoveThatEmptiesAnotherEntrysSlotBlanksThatEntry) {
    // Two ore stacks: taking from the second entry takes from the first
    // matching slot, which empties (and frees) the first entry's stack.
    const int first = inventory().getLinkedSlotsCount();
    ItemInstance one(Tile::ironOre, 1), five(Tile::ironOre, 5);
    // Written slot by slot to keep two separate stacks; give() would leave the choice of slot to
    // the inventory.
    inventory().setItem(first, &one);
    inventory().setItem(first + 1, &five);
    FurnaceScreen* screen = open();
    ASSERT_EQ(screen->getItems(nullptr).size(), 2u);
    tap(*screen, 1);
    EXPECT_EQ(in(INPUT), 1);
    const auto items = screen->getItems(nullptr);
    ASSERT_EQ(items.size(), 2u) << "the list keeps its entries until the next tick";
    EXPECT_EQ(items[0], nullptr) << "the emptied slot's entry is blank, not a freed stack";
    ASSERT_NE(items[1], nullptr);
    // The tapped entry still shows 5, because the ore that moved came from the first slot.
    EXPECT_EQ(items[1]->count, 5);
    EXPECT_FALSE(screen->isAllowed(0));
    EXPECT_FALSE(tap(*screen, 0));
    // The rebuild drops the blank entry and leaves the stack of five.
    screen->tick();
    EXPECT_EQ(screen->getItems(nullptr).size(), 1u);
}

// Hostile input: bad entries and slots, and long runs of rapid taps, slot
// choices and holds never create or destroy an item.
TEST_F(FurnaceScreenTest, NoSequenceOfTapsDuplicatesOrLosesItems) {
    give(ItemInstance(Tile::ironOre, 30));
    give(ItemInstance(Tile::treeTrunk, 20));
    give(ItemInstance(Item::coal, 9, 0));
    give(ItemInstance(Item::coal, 5, 1));
    FurnaceScreen* screen = open();
    const auto before = everythingWithFurnace();
    struct Bad {
        const char* name;
        int value;
    } bad[] = {{"negative", -1}, {"the result slot", RESULT}, {"past the furnace", 3}, {"largest", INT_MAX},
               {"smallest", INT_MIN}};
    // A real stack, so that the slot number is the only bad argument. No tick runs in the loop
    // below, so the list is not rebuilt under it.
    const ItemInstance* stack = screen->getItems(nullptr)[0];
    for (const Bad& b : bad) {
        // The result slot's number could be a real pane entry, so 99 is used for it. Entry 3 does
        // exist, the charcoal, and is refused because the input is selected.
        EXPECT_FALSE(tap(*screen, b.value == RESULT ? 99 : b.value)) << b.name;
        EXPECT_FALSE(screen->handleAddItem(b.value, stack)) << b.name;
        // Taking from the result slot is a proper action, so an out-of-range number replaces it
        // here.
        screen->takeAndClearSlot(b.value == RESULT ? -7 : b.value);
        EXPECT_EQ(everythingWithFurnace(), before) << b.name;
    }
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(133);
    Button* buttons[] = {&screen->inputButton, &screen->fuelButton, &screen->resultButton};
    int moves = 0;
    for (int i = 0; i < 3000; ++i) {
        switch (random() % 4) {
        case 0: screen->buttonClicked(buttons[random() % 3]); break;
        case 1: screen->tick(); break;
        // Two of the four outcomes land here, so about half the steps are taps or holds, a quarter
        // clicks and a quarter ticks.
        default:
            screen->hold.holdMillis = static_cast<int>(random() % 2000);
            screen->hold.holdPercent = static_cast<int>(random() % 101);
            {
                const int was = in(INPUT) + in(FUEL);
                // Entries run from -2 to 5, so they fall on both sides of a list of at most four
                // stacks at the start.
                screen->addItem(screen->inventoryPane.get(), static_cast<int>(random() % 8) - 2);
                moves += in(INPUT) + in(FUEL) != was ? 1 : 0;
            }
        }
    }
    // Guards the check below, which would hold trivially if hardly anything had moved.
    EXPECT_GT(moves, 50);
    EXPECT_EQ(everythingWithFurnace(), before);
}

} // namespace
