/*
 * Ticks a furnace by hand in a test level and checks fuel times, smelting, gauges, saving and the
 * values its menu reports. Slot 0 holds the input, slot 1 the fuel and slot 2 the result. The
 * smelting tests place a real furnace block, fill slots through put and then count ticks. One item
 * takes 200 ticks, so the expected counts come from the fuel's burn time divided by 200. State
 * carries over from step to step within a test, so moving or adding a tick shifts the later
 * expectations.
 */
#include <memory>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/inventory/FurnaceMenu.h"
#include "world/inventory/IContainerListener.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/FurnaceTileEntity.h"

using namespace testworld;

namespace {

// Records what a menu sends: each id and value pair in the order it arrives, and the number of
// slots in the latest full refresh.
class DataListener : public IContainerListener {
public:
    void setContainerData(BaseContainerMenu*, int id, int value) override {
        data.push_back({id, value});
    }
    void refreshContainer(BaseContainerMenu*, const std::vector<ItemInstance>& items) override {
        refreshed = items.size();
    }
    std::vector<std::pair<int, int>> data;
    size_t refreshed = 0;
};

class FurnaceTileEntityTest : public RealLevelTest {
protected:
    static constexpr int X = 6, Y = GROUND, Z = 6;

    // The cast is unchecked and a null tile entity passes straight through, so a test that wants a
    // clean failure must assert on the result before using it.
    FurnaceTileEntity* placeFurnace() {
        level->setTileAndData(X, Y, Z, Tile::furnace->id, 2, 3);
        return static_cast<FurnaceTileEntity*>(level->getTileEntity(X, Y, Z));
    }
    // setItem takes a pointer to a mutable stack, so the const argument is copied first. That copy
    // ends with this call.
    static void put(FurnaceTileEntity* f, int slot, const ItemInstance& stack) {
        ItemInstance copy = stack;
        f->setItem(slot, &copy);
    }
    // Runs the furnace the way the level does, one tile-entity tick each.
    void run(FurnaceTileEntity* f, int ticks) {
        for (int i = 0; i < ticks; i++) f->tick();
    }
    // Reads slot 2 without an empty check; the tests call it once a result is expected there.
    int resultCount(FurnaceTileEntity* f) { return f->getItem(2)->count; }
};

} // namespace

// Checks that isFuel agrees with a burn time above 0 for each row. The aux value matters as well
// as the item: a bucket carrying lava's tile id burns for 20000 ticks, while one carrying water's
// id, or none, gives 0.
TEST_F(FurnaceTileEntityTest, FuelTable) {
    struct Row {
        const char* name;
        ItemInstance stack;
        int ticks;
    } rows[] = {
        {"empty", ItemInstance(), 0},
        {"planks (wood material)", ItemInstance(Tile::wood), 300},
        {"chest (wood material)", ItemInstance(Tile::chest), 300},
        {"stick", ItemInstance(Item::stick), 100},
        {"coal", ItemInstance(Item::coal), 1600},
        {"charcoal", ItemInstance(Item::coal, 1, 1), 1600},
        {"lava bucket", ItemInstance(Item::bucket, 1, Tile::lava->id), 20000},
        {"water bucket", ItemInstance(Item::bucket, 1, Tile::water->id), 0},
        {"empty bucket", ItemInstance(Item::bucket), 0},
        {"sapling", ItemInstance(Tile::sapling), 100},
        {"coal block", ItemInstance(Tile::coalBlock), 16000},
        {"wooden pickaxe", ItemInstance(Item::pickAxe_wood), 200},
        {"bow", ItemInstance(Item::bow), 200},
        {"bowl", ItemInstance(Item::bowl), 200},
        {"stone pickaxe", ItemInstance(Item::pickAxe_stone), 0},
        {"cobblestone", ItemInstance(Tile::stoneBrick), 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FurnaceTileEntity::getBurnDuration(r.stack), r.ticks) << r.name;
        EXPECT_EQ(FurnaceTileEntity::isFuel(r.stack), r.ticks > 0) << r.name;
    }
}

// 1600 ticks of coal at 200 ticks an item make 8 glass, so 20 sand leave 12.
TEST_F(FurnaceTileEntityTest, OneCoalSmeltsExactlyEight) {
    FurnaceTileEntity* f = placeFurnace();
    ASSERT_NE(f, nullptr);
    put(f, 0, ItemInstance(Tile::sand, 20, 0));
    put(f, 1, ItemInstance(Item::coal, 1, 0));
    f->tick();
    EXPECT_EQ(level->getTile(X, Y, Z), Tile::furnace_lit->id) << "lit";
    // Lighting changes the block's id, yet the tile entity must survive it: the rest of the test
    // keeps using the pointer f.
    EXPECT_EQ(level->getTileEntity(X, Y, Z), f) << "the same furnace after the swap";
    EXPECT_EQ(f->litDuration, 1600);
    EXPECT_TRUE(f->isSlotEmpty(1)) << "the coal is burning";
    // With the lighting tick this makes 1600, enough for the eighth item. The fire goes out only
    // on the tick after that.
    run(f, 1599);
    EXPECT_EQ(resultCount(f), 8);
    EXPECT_EQ(f->getItem(2)->item, Item::items[Tile::glass->id]);
    EXPECT_EQ(f->getItem(0)->count, 12);
    EXPECT_TRUE(f->isLit()) << "the lighting tick counts as the first of 1600";
    f->tick();
    EXPECT_EQ(level->getTile(X, Y, Z), Tile::furnace->id) << "out again";
    run(f, 400);
    EXPECT_EQ(resultCount(f), 8) << "nothing more without fuel";
}

// Wood burns for 300 ticks: the first sand is done after 200, the second gets 100 ticks of
// progress, and tick 301 puts the fire out and clears that progress.
TEST_F(FurnaceTileEntityTest, WoodSmeltsOneAndTheSecondItemStartsAgain) {
    FurnaceTileEntity* f = placeFurnace();
    put(f, 0, ItemInstance(Tile::sand, 5, 0));
    put(f, 1, ItemInstance(Tile::wood, 1, 0));
    run(f, 301); // the lighting tick and 300 of burning
    EXPECT_EQ(resultCount(f), 1);
    EXPECT_EQ(f->cookTime, 0) << "the half-cooked second item is lost when the fire goes out";
    EXPECT_FALSE(f->isLit());
    put(f, 1, ItemInstance(Tile::wood, 1, 0));
    // The tick that lights the new wood also cooks, so 199 ticks stop one short of the second
    // glass.
    run(f, 199);
    EXPECT_EQ(resultCount(f), 1) << "cooking starts again from 0";
    run(f, 1);
    EXPECT_EQ(resultCount(f), 2);
}

// Fuel is used up only when the input has a result and slot 2 can take it. The steps build on each
// other: the same three coal wait unlit through the empty input and both kinds of blocked result.
TEST_F(FurnaceTileEntityTest, NothingToCookKeepsTheFuelAndBlockedResultsStop) {
    FurnaceTileEntity* f = placeFurnace();
    put(f, 1, ItemInstance(Item::coal, 3, 0));
    run(f, 10);
    EXPECT_FALSE(f->isLit());
    EXPECT_EQ(f->getItem(1)->count, 3) << "fuel kept";

    put(f, 0, ItemInstance(Tile::sand, 5, 0));
    put(f, 2, ItemInstance(Tile::rock, 1, 0));
    run(f, 10);
    EXPECT_FALSE(f->isLit()) << "a different result blocks cooking";

    put(f, 2, ItemInstance(Tile::glass, 64, 0));
    EXPECT_FALSE(f->canBurn()) << "a full result stack";
    // 63 leaves room for exactly one more glass. The lighting tick plus 199 finish it, and the
    // stack is then full at 64 with most of the coal's 1600 ticks still to burn.
    put(f, 2, ItemInstance(Tile::glass, 63, 0));
    f->tick();
    EXPECT_TRUE(f->isLit());
    run(f, 199);
    EXPECT_EQ(resultCount(f), 64);
    run(f, 5);
    EXPECT_EQ(f->cookTime, 0) << "reset every tick while the fire burns on";
    EXPECT_TRUE(f->isLit());
}

TEST_F(FurnaceTileEntityTest, LavaBucketLeavesABucket) {
    FurnaceTileEntity* f = placeFurnace();
    put(f, 0, ItemInstance(Tile::sand, 1, 0));
    put(f, 1, ItemInstance(Item::bucket, 1, Tile::lava->id));
    f->tick();
    // litTime holds the full duration after the lighting tick, because counting down begins with
    // the next one.
    EXPECT_EQ(f->litTime, 20000 - 0);
    ASSERT_FALSE(f->isSlotEmpty(1));
    EXPECT_EQ(f->getItem(1)->item, Item::bucket);
    EXPECT_EQ(f->getItem(1)->getAuxValue(), 0);
}

// Uses a furnace without a level, since gauges and slots need none.
TEST_F(FurnaceTileEntityTest, GaugesAndTheWholeSlotTaken) {
    FurnaceTileEntity f;
    f.litTime = 50;
    // 50 * 13 / 200 is 3.25, cut to 3. The call also stores the 200 in litDuration, which the next
    // line checks.
    EXPECT_EQ(f.getLitProgress(13), 3) << "litDuration 0 scales against 200";
    EXPECT_EQ(f.litDuration, 200);
    f.cookTime = 100;
    // 100 of 200 cooking ticks is half of the 24 pixel gauge.
    EXPECT_EQ(f.getBurnProgress(24), 12);
    put(&f, 0, ItemInstance(Tile::sand, 100, 0));
    EXPECT_EQ(f.getItem(0)->count, 64) << "cut to the container's maximum";
    ItemInstance part = f.removeItem(0, 10);
    EXPECT_EQ(part.count, 10);
    EXPECT_EQ(f.getItem(0)->count, 54);
    ItemInstance rest = f.removeItem(0, 54);
    EXPECT_EQ(rest.count, 54) << "taking the whole slot hands over the stack";
    EXPECT_TRUE(f.isSlotEmpty(0));
}

TEST_F(FurnaceTileEntityTest, SaveKeysAndTheGaugeFromTheFuelInTheSlot) {
    FurnaceTileEntity* f = placeFurnace();
    put(f, 0, ItemInstance(Tile::sand, 4, 0));
    put(f, 1, ItemInstance(Item::coal, 2, 0));
    put(f, 1, ItemInstance(Item::coal, 2, 0));
    f->litTime = 90;
    f->cookTime = 33;
    put(f, 1, ItemInstance(Item::stick, 2, 0)); // a different fuel waits in the slot
    CompoundTag tag;
    ASSERT_TRUE(f->save(&tag));
    EXPECT_EQ(tag.getString("id"), "Furnace");
    EXPECT_EQ(tag.getShort("BurnTime"), 90);
    EXPECT_EQ(tag.getShort("CookTime"), 33);
    // The duration is not saved. Loading works it out from the fuel now in slot 1, which is why a
    // stick replaces the coal before the save.
    EXPECT_FALSE(tag.contains("litDuration"));
    // Only filled slots are written: the sand and the sticks, not the empty result slot.
    ASSERT_EQ(tag.getList("Items")->size(), 2);

    FurnaceTileEntity loaded;
    loaded.load(&tag);
    EXPECT_EQ(loaded.litTime, 90);
    EXPECT_EQ(loaded.cookTime, 33);
    EXPECT_EQ(loaded.litDuration, 100) << "from the stick now in the slot";
    EXPECT_EQ(loaded.getItem(0)->count, 4);
    EXPECT_TRUE(loaded.isSlotEmpty(2));
    EXPECT_TRUE(loaded.shouldSave());
    EXPECT_FALSE(FurnaceTileEntity().shouldSave());
}

// Ids 0, 1 and 2 stand for cookTime, litTime and litDuration.
TEST_F(FurnaceTileEntityTest, MenuReportsTheThreeValues) {
    FurnaceTileEntity* f = placeFurnace();
    f->cookTime = 5;
    f->litTime = 0;
    f->litDuration = 300;
    FurnaceMenu menu(f);
    DataListener listener;
    menu.setListener(&listener);
    EXPECT_EQ(listener.refreshed, 3u);
    // Attaching a listener sends all three values at once, zeros included.
    EXPECT_EQ(listener.data, (std::vector<std::pair<int, int>>{{0, 5}, {1, 0}, {2, 300}}));
    listener.data.clear();
    menu.broadcastChanges();
    // Attaching did not update the remembered values, so 5 and 300 count as changes and go out
    // again, while litTime 0 equals its remembered 0 and is skipped.
    EXPECT_EQ(listener.data, (std::vector<std::pair<int, int>>{{0, 5}, {2, 300}}))
        << "remembered values start at 0";
    listener.data.clear();
    menu.broadcastChanges();
    EXPECT_TRUE(listener.data.empty());
    menu.setData(1, 77);
    EXPECT_EQ(f->litTime, 77);
    EXPECT_TRUE(menu.tileEntityDestroyedIsInvalid(f->runId));
    EXPECT_FALSE(menu.tileEntityDestroyedIsInvalid(f->runId + 1000));
}
