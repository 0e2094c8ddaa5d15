/*
 * Checks chests in a real level: how two halves pair, share slots, open, save and serve a menu. In
 * a pair one half is the master; slots 0 to 26 are its own and 27 to 53 belong to the other half,
 * whichever half is asked. Opening runs over time, so the tests call tick() by hand and watch the
 * viewer count, the lid and the sounds. Small recording classes stand in for the player and the
 * listeners. Tile entities belong to the level, so chest pointers are fetched anew after each
 * makeLevel().
 */
#include <memory>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/inventory/ChestMenu.h"
#include "world/inventory/IContainerListener.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/LevelListener.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

using namespace testworld;

namespace {

// Records the chests it is asked to open instead of showing a menu, so a test can tell both
// whether and how often a menu came.
class ChestPlayer : public Player {
public:
    void openContainer(ChestTileEntity* chest) override { opened.push_back(chest); }
    std::vector<ChestTileEntity*> opened;
};

class LidListener : public LevelListener {
public:
    void playSound(const std::string& name, float x, float, float z, float, float) override {
        sounds.push_back(name);
        xs.push_back(x);
        zs.push_back(z);
    }
    std::vector<std::string> sounds;
    std::vector<float> xs, zs;
};

class SlotListener : public IContainerListener {
public:
    void refreshContainer(BaseContainerMenu*, const std::vector<ItemInstance>& items) override {
        // The size is kept for each refresh, but nullItems is reset and describes the latest one.
        refreshes.push_back(items.size());
        nullItems = 0;
        for (const ItemInstance& i : items) nullItems += i.item == nullptr ? 1 : 0;
    }
    void slotChanged(BaseContainerMenu*, int slot, const ItemInstance&, bool result) override {
        changed.push_back(slot);
        // Stays true once any call has reported a result slot, so one check at the end covers them
        // all.
        anyResult = anyResult || result;
    }
    std::vector<size_t> refreshes;
    std::vector<int> changed;
    int nullItems = 0;
    bool anyResult = false;
};

class ChestTileEntityTest : public RealLevelTest {
protected:
    static constexpr int Y = GROUND;

    // Placed with updates on, so a fitting neighbour is paired by the time the pointer is
    // returned. Data 2 faces north and pairs along x.
    ChestTileEntity* chest(int x, int z, int data = 2) {
        level->setTileAndData(x, Y, z, Tile::chest->id, data, 3);
        return at(x, z);
    }
    ChestTileEntity* at(int x, int z) {
        TileEntity* te = level->getTileEntity(x, Y, z);
        // The type is checked before the cast, so a cell without a chest yields null and not a
        // wrongly typed pointer.
        return TileEntity::isType(te, 2) ? static_cast<ChestTileEntity*>(te) : nullptr;
    }
    static void put(Container* c, int slot, const ItemInstance& stack) {
        // setItem takes a non-const pointer, so it is handed a local copy and the caller's stack
        // stays as it was.
        ItemInstance copy = stack;
        c->setItem(slot, &copy);
    }
};

} // namespace

TEST_F(ChestTileEntityTest, PairsSidewaysOnlyAndNeverAThird) {
    struct Row {
        const char* name;
        int data;
        int dx, dz;
        bool pairs;
    } rows[] = {
        {"facing north, side by side along x", 2, 1, 0, true},
        {"facing north, one behind the other", 2, 0, 1, false},
        {"facing east, along z", 5, 0, 1, true},
        {"facing east, along x", 5, 1, 0, false},
        {"data 0 both ways", 0, 0, 1, true},
    };
    for (const Row& r : rows) {
        // Replaces the level, and with it the chests of the row before; a leftover chest could
        // pair with the new ones.
        level = makeLevel(false);
        ChestTileEntity* a = chest(4, 4, r.data);
        ChestTileEntity* b = chest(4 + r.dx, 4 + r.dz, r.data);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->getPartner() == b, r.pairs) << r.name;
        EXPECT_EQ(a->getContainerSize(), r.pairs ? 54 : 27) << r.name;
        EXPECT_EQ(b->getName(), r.pairs ? "container.largechest" : "container.chest") << r.name;
        if (!r.pairs) continue;
        // The master is the later chest, not the one with the lower coordinate. Tests that need
        // the master rely on this order of placing.
        EXPECT_TRUE(b->isMaster()) << r.name << ": the chest just placed leads";
        EXPECT_FALSE(a->isMaster());
        // Width plus depth, so one check serves both directions: a pair is 2 + 1 = 3, a single
        // chest would be at most 1 + 1.
        EXPECT_FLOAT_EQ(b->bb.maxX - b->bb.minX + b->bb.maxZ - b->bb.minZ, 3.0f) << "merged box";
    }
    level = makeLevel(false);
    ChestTileEntity* a = chest(4, 4);
    ChestTileEntity* b = chest(5, 4);
    ChestTileEntity* c = chest(6, 4);
    // The first two pair as soon as the second is placed, so the third finds its neighbour taken.
    EXPECT_EQ(a->getPartner(), b);
    EXPECT_EQ(b->getPartner(), a);
    EXPECT_EQ(c->getPartner(), nullptr) << "a third chest stays single";
}

TEST_F(ChestTileEntityTest, BothHalvesShowTheMastersSlotsFirst) {
    ChestTileEntity* a = chest(4, 4);
    ChestTileEntity* b = chest(5, 4); // the master
    // Written through the half that is not the master, yet it lands in the master's own slot 0.
    put(a, 0, ItemInstance(Tile::rock, 5, 0));
    EXPECT_EQ(b->getItem(0)->count, 5) << "slot 0 of either half is the master's";
    EXPECT_EQ(b->getOwnItem(0)->count, 5);
    EXPECT_EQ(a->getOwnItem(0), nullptr);
    put(b, 30, ItemInstance(Tile::dirt, 7, 0));
    // 30 - 27 = 3, counted in the half that is not the master.
    EXPECT_EQ(a->getOwnItem(3)->count, 7) << "slot 30 is the other half's slot 3";
    // A pair has slots 0 to 53, so 54 is just past the end and gives null.
    EXPECT_EQ(a->getItem(54), nullptr);
    EXPECT_EQ(a->removeItem(30, 3).count, 3);
    EXPECT_EQ(a->getOwnItem(3)->count, 4);

    // Removing a half unpairs and drops only its own items.
    level->setTile(4, Y, 4, 0, 3);
    EXPECT_EQ(b->getPartner(), nullptr);
    EXPECT_EQ(b->getContainerSize(), 27);
    // The master keeps its own stack when it becomes a single chest again.
    EXPECT_EQ(b->getItem(0)->count, 5);
}

TEST_F(ChestTileEntityTest, OpensAfterSixTicksOnceAndLidTiming) {
    LidListener lid;
    level->addListener(&lid);
    ChestPlayer p;
    p.level = level.get();
    level->players.push_back(&p);
    ChestTileEntity* c = chest(8, 8);
    Tile::chest->use(level.get(), 8, Y, 8, &p);
    // The second use must neither add a viewer nor queue another menu while the first is still
    // waiting.
    Tile::chest->use(level.get(), 8, Y, 8, &p); // a second use within six ticks
    EXPECT_EQ(c->openCount, 1);
    // Five ticks are one short of the delay, so the menu must not have come yet.
    for (int t = 0; t < 5; t++) c->tick();
    EXPECT_TRUE(p.opened.empty());
    c->tick();
    EXPECT_EQ(p.opened, (std::vector<ChestTileEntity*>{c})) << "one menu";
    EXPECT_EQ(c->openCount, 0) << "the use's own viewer is taken back";
    ASSERT_FALSE(lid.sounds.empty());
    EXPECT_EQ(lid.sounds[0], "random.chestopen");
    // The lid moves 0.1 a tick: five ticks up reach 0.5, and the sixth, which takes the viewer
    // back, lowers it to 0.4.
    EXPECT_FLOAT_EQ(c->openness, 0.4f) << "up five ticks, then down as the use's viewer leaves";
    // Four ticks are enough to close from 0.4; the rest show that the lid stops at 0 and the
    // closing sound is not repeated.
    for (int t = 0; t < 10; t++) c->tick();
    EXPECT_FLOAT_EQ(c->openness, 0.0f);
    EXPECT_EQ(lid.sounds, (std::vector<std::string>{"random.chestopen", "random.chestclosed"}));
    // The sound comes from the middle of the cell, 8 + 0.5.
    EXPECT_FLOAT_EQ(lid.xs[0], 8.5f);
    // The listener lives on this test's stack and the level outlives it, so it has to be taken off
    // here.
    level->removeListener(&lid);
}

TEST_F(ChestTileEntityTest, CreativeLiftsTheLidButOpensNoMenu) {
    // Game type 1 is creative. The viewer still counts for the lid, but after the same six ticks
    // no menu is opened.
    level->getLevelData()->setGameType(1);
    ChestPlayer p;
    p.level = level.get();
    level->players.push_back(&p);
    ChestTileEntity* c = chest(8, 8);
    c->openBy(&p);
    for (int t = 0; t < 6; t++) c->tick();
    EXPECT_TRUE(p.opened.empty());
    EXPECT_GT(c->openness, 0.0f);
}

TEST_F(ChestTileEntityTest, CoveredChestOrCoveredPartnerDoesNotOpen) {
    ChestTileEntity* a = chest(4, 4);
    ChestTileEntity* b = chest(5, 4);
    EXPECT_TRUE(a->canOpen());
    // Stone above one half blocks both, so canOpen() has to look at the partner's cell as well as
    // its own.
    level->setTile(5, Y + 1, 4, Tile::rock->id, 3);
    EXPECT_FALSE(b->canOpen());
    EXPECT_FALSE(a->canOpen()) << "the covered partner blocks";
    level->setTile(5, Y + 1, 4, Tile::fence->id, 3);
    EXPECT_TRUE(a->canOpen()) << "a fence leaves room for the lid";
}

TEST_F(ChestTileEntityTest, SavedDoubleChestPairsAgainOnlyWithAFitNeighbour) {
    ChestTileEntity* a = chest(4, 4);
    ChestTileEntity* b = chest(5, 4);
    put(b, 0, ItemInstance(Tile::rock, 9, 0));
    // Slot 27 of the pair is slot 0 of the other half, so this stack ends up in a and is saved
    // with a.
    put(b, 27, ItemInstance(Tile::dirt, 3, 0));
    CompoundTag master, other;
    ASSERT_TRUE(b->save(&master));
    ASSERT_TRUE(a->save(&other));
    EXPECT_EQ(master.getString("id"), "Chest");
    // The master alone stores the pair, as the position of its partner: a stands at 4, 4.
    EXPECT_EQ(master.getInt("pairx"), 4);
    EXPECT_EQ(master.getInt("pairz"), 4);
    EXPECT_FALSE(other.contains("pairx")) << "the other half saves no pair keys";
    EXPECT_EQ(master.getList("Items")->size(), 1) << "each half saves its own 27";
    EXPECT_EQ(other.getList("Items")->size(), 1);

    // Loaded into a fresh level beside a fresh chest.
    level = makeLevel(false);
    ChestTileEntity* fresh = chest(4, 4);
    ChestTileEntity* loaded = chest(5, 4);
    // Placing the second chest has already paired the two. The pair is undone so that the one
    // checked below can come only from the loaded keys.
    loaded->unpair();
    loaded->load(&master);
    // Loading just notes the wanted partner; the pairing waits for tick(), when the neighbour can
    // be looked up in the level.
    EXPECT_TRUE(loaded->isPendingPair());
    loaded->tick();
    EXPECT_EQ(loaded->getPartner(), fresh);
    EXPECT_TRUE(loaded->isMaster());
    EXPECT_EQ(loaded->getItem(0)->count, 9);

    struct Row {
        const char* name;
        int pairx, pairz;
    } rows[] = {{"no chest there", 9, 9}, {"not beside", 7, 4}};
    for (const Row& r : rows) {
        level = makeLevel(false);
        chest(r.pairx, r.pairz);
        ChestTileEntity* lone = chest(5, 4);
        CompoundTag tag;
        tag.putString("id", "Chest");
        tag.putInt("x", 5);
        tag.putInt("y", Y);
        tag.putInt("z", 4);
        tag.putInt("pairx", r.pairx);
        tag.putInt("pairz", r.pairz);
        lone->load(&tag);
        // The tick tries the saved partner. Neither 9, 9 nor 7, 4 touches 5, 4, so the chest stays
        // single.
        lone->tick();
        EXPECT_EQ(lone->getPartner(), nullptr) << r.name;
    }
    // A saved pair naming a chest that already has its partner takes nothing.
    level = makeLevel(false);
    ChestTileEntity* left = chest(3, 4);
    ChestTileEntity* mid = chest(4, 4);
    ASSERT_EQ(left->getPartner(), mid);
    // The tile is written without updates and given its tile entity by hand, so that the saved
    // keys, and not a normal placement, ask for the pair.
    level->setTileAndDataNoUpdate(5, Y, 4, Tile::chest->id, 2);
    auto thief = std::make_unique<ChestTileEntity>();
    ChestTileEntity* raw = thief.get();
    // release() hands the tile entity over to the level; raw remains for the checks and must not
    // be deleted.
    level->setTileEntity(5, Y, 4, thief.release());
    CompoundTag tag;
    tag.putString("id", "Chest");
    tag.putInt("x", 5);
    tag.putInt("y", Y);
    tag.putInt("z", 4);
    tag.putInt("pairx", 4);
    tag.putInt("pairz", 4);
    raw->load(&tag);
    raw->tick();
    EXPECT_EQ(raw->getPartner(), nullptr);
    EXPECT_EQ(mid->getPartner(), left) << "the pair stays as it was";
}

TEST_F(ChestTileEntityTest, UpdateDataNeverMovesTheChest) {
    ChestTileEntity* c = chest(4, 4);
    CompoundTag tag;
    tag.putString("id", "Chest");
    tag.putInt("x", 100);
    tag.putInt("y", 3);
    tag.putInt("z", 100);
    // The tag names another position, 100, 3, 100. Taking it over would leave the chest in a cell
    // that is not its own.
    c->onUpdatePacket(&tag);
    EXPECT_EQ(c->x, 4);
    EXPECT_EQ(c->z, 4);
}

TEST_F(ChestTileEntityTest, MenuReportsSlotsAndBecomesInvalidWithEitherHalf) {
    ChestTileEntity* a = chest(4, 4);
    auto menu = std::make_unique<ChestMenu>(a);
    EXPECT_EQ(a->openCount, 1) << "the menu adds a viewer";
    SlotListener l;
    menu->setListener(&l);
    // Setting a listener sends the whole container at once, here 27 empty slots.
    EXPECT_EQ(l.refreshes, (std::vector<size_t>{27}));
    EXPECT_EQ(l.nullItems, 27);
    put(a, 2, ItemInstance(Tile::rock, 1, 0));
    // The first broadcast reports the slot that differs from what was last sent; the second finds
    // no difference and stays silent.
    menu->broadcastChanges();
    EXPECT_EQ(l.changed, (std::vector<int>{2}));
    EXPECT_FALSE(l.anyResult);
    menu->broadcastChanges();
    EXPECT_EQ(l.changed.size(), 1u) << "nothing new";
    ChestTileEntity* b = chest(5, 4);
    // The container grew from 27 to 54 slots under the open menu, so a full refresh is sent in
    // place of single slots.
    menu->broadcastChanges();
    EXPECT_EQ(l.refreshes.back(), 54u) << "a double chest now";
    auto pairedMenu = std::make_unique<ChestMenu>(a);
    // A menu made on a pair ends when either half is destroyed. The older menu knows just the half
    // it was made with, because the ids are taken when the menu is built.
    EXPECT_TRUE(pairedMenu->tileEntityDestroyedIsInvalid(b->runId));
    EXPECT_TRUE(pairedMenu->tileEntityDestroyedIsInvalid(a->runId));
    EXPECT_FALSE(menu->tileEntityDestroyedIsInvalid(b->runId)) << "made before the pair";
    // The paired menu was opened on a but is counted on b. The older menu is not in this number,
    // as it was counted on a before the pair existed.
    EXPECT_EQ(b->openCount, 1) << "the pair's viewers count on the master";
    // Destroying the menu is what closes it here, so the viewer is given back by its destructor.
    pairedMenu.reset();
    EXPECT_EQ(b->openCount, 0) << "closing takes the viewer back";
}
