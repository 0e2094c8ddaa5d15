/*
 * Checks that a player written to a compound tag and read back is the same player, and that a
 * damaged or partial tag still gives a usable one. Each test sets up a player, saves it, in most
 * tests edits the tag, then loads it into a second player and compares the two. The fixture begins
 * at night, because a host refuses sleep by day, and the level is shared by the saving and the
 * loading player. Changes made to the level between save and load therefore decide what the loaded
 * player finds, such as a missing bed.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "nbt/IntTag.h"
#include "nbt/ListTag.h"
#include "nbt/ListTagFloatAdder.h"
#include "world/entity/player/PlayerWorld.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"

using namespace testworld;

namespace {

constexpr int BX = 10, BY = 64, BZ = 10;

class PlayerSavingTest : public PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        setNight();
    }
    static std::unique_ptr<CompoundTag> saved(Player& p) {
        auto tag = std::make_unique<CompoundTag>();
        p.saveWithoutId(tag.get());
        return tag;
    }
    // A copy of the tag without the named children.
    static std::unique_ptr<CompoundTag> without(const CompoundTag& tag, const std::set<std::string>& names) {
        // The children are copied so that the source tag keeps its own, which lets one full save
        // serve every row of a table.
        auto out = std::make_unique<CompoundTag>();
        for (const auto& [name, child] : tag.getChildren()) {
            if (names.count(name) == 0) out->put(name, child->copy());
        }
        return out;
    }
    std::unique_ptr<Player> loaded(CompoundTag& tag) {
        auto p = std::make_unique<Player>(level.get(), false);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A failed load is reported and the test goes on with the player as it
        // is.
        EXPECT_TRUE(p->load(&tag));
        return p;
    }
    // A fresh night-time level with a bed at BX, BY, BZ and a player lying in it.
    std::unique_ptr<Player> asleepInANewLevel() {
        replaceLevel(false);
        // Night has to be set after the level is replaced, so that it applies to the new one; by
        // day the request to lie down would be refused.
        setNight();
        placeBed(BX, BY, BZ, 1);
        auto p = standing((float)BX + 2.5f, (float)BZ + 0.5f);
        // The result isn't checked here, so callers assert isSleeping() themselves. The player
        // stands at x 12.5, which is 2.5 from the bed's corner and within reach.
        p->startSleepInBed(BX, BY, BZ);
        return p;
    }
    static int countOf(Player& p, Item* item) {
        // The hotbar positions only show storage slots; count each stack once.
        int n = 0;
        // Starting past the linked slots keeps a held stack of 5 apples from being counted again
        // through its hotbar position.
        for (int s = p.inventory->getLinkedSlotsCount(); s < p.inventory->getContainerSize(); s++) {
            ItemInstance* stack = p.inventory->getItem(s);
            if (stack != nullptr && stack->item == item) n += stack->count;
        }
        return n;
    }
};

// A player that counts its requests to lie down.
class CountingSleeper : public Player {
public:
    using Player::Player;
    int startSleepInBed(int x, int y, int z) override {
        // Counted before the base class decides, so a refused request counts too. That is how a
        // bed that was tried by day (1) differs from a bed that was never tried (0).
        starts++;
        return Player::startSleepInBed(x, y, z);
    }
    int starts = 0;
};

} // namespace

TEST_F(PlayerSavingTest, AnAwakePlayerSurvivesASaveAndALoad) {
    placeBed(BX, BY, BZ, 1);
    auto p = standing((float)BX + 2.5f, (float)BZ + 0.5f);
    hold(*p, ItemInstance(Item::apple, 5, 0));
    stash(*p, ItemInstance(Item::bread, 3, 0));
    ItemInstance helmet(Item::helmet_iron), boots(Item::boots_iron);
    // A value other than the default shows that the aux value is stored with the armour, not just
    // the item.
    boots.setAuxValue(7);
    p->setArmor(0, &helmet);
    p->setArmor(3, &boots);
    p->dimension = 1;
    p->abilities.flying = true;
    p->abilities.mayfly = true;
    ASSERT_EQ(p->startSleepInBed(BX, BY, BZ), 0);
    // Lying down and getting up again gives the player both a bed position and a respawn position,
    // while it is awake when saved.
    p->stopSleepInBed(true, true, true);
    ASSERT_TRUE(p->hasRespawnPosition());

    auto tag = saved(*p);
    // The armour list always holds four stacks, empty ones too.
    ASSERT_TRUE(tag->contains("Armor", Tag::TAG_List));
    EXPECT_EQ(tag->getList("Armor")->size(), 4);
    EXPECT_EQ(tag->getByte("Sleeping"), 0);

    auto q = loaded(*tag);
    EXPECT_EQ(countOf(*q, Item::apple), 5);
    EXPECT_EQ(countOf(*q, Item::bread), 3);
    ASSERT_NE(q->getSelectedItem(), nullptr);
    EXPECT_EQ(q->getSelectedItem()->item, Item::apple) << "the hotbar link survives";
    ASSERT_NE(q->getArmor(0), nullptr);
    EXPECT_EQ(q->getArmor(0)->item, Item::helmet_iron);
    EXPECT_EQ(q->getArmor(1), nullptr);
    EXPECT_EQ(q->getArmor(2), nullptr);
    ASSERT_NE(q->getArmor(3), nullptr);
    EXPECT_EQ(q->getArmor(3)->getAuxValue(), 7);
    EXPECT_EQ(q->getArmorTypeHash(), p->getArmorTypeHash());
    EXPECT_EQ(q->dimension, 1);
    EXPECT_EQ(q->bedPosition, Pos(BX, BY, BZ));
    // Loading has to fill the synchronised copy as well as the plain field, since clients take the
    // bed from the synchronised one.
    EXPECT_EQ(q->getSynchedBedPosition(), Pos(BX, BY, BZ));
    // Compared with the saved player instead of a constant, because the spot is picked when the
    // player gets up.
    EXPECT_EQ(q->getRespawnPosition(), p->getRespawnPosition());
    EXPECT_TRUE(q->hasRespawnPosition());
    EXPECT_TRUE(q->abilities.flying);
    EXPECT_TRUE(q->abilities.mayfly);
    EXPECT_FALSE(q->abilities.instabuild);
    EXPECT_FALSE(q->isSleeping());
    EXPECT_FALSE(q->getPlayerFlag(Player::PLAYER_SLEEP_FLAG));
    EXPECT_FLOAT_EQ(q->x, p->x);
    EXPECT_FLOAT_EQ(q->z, p->z);
}

// Loading a sleeper asks for the bed again through startSleepInBed, but only when a bed tile is
// still there. With the bed kept at night the request succeeds, by day it is made once and
// refused, and with the bed gone it isn't made at all. In all three cases the sleeping state and
// the synchronised flag must agree afterwards.
TEST_F(PlayerSavingTest, ASleeperGoesBackToBedOnlyOverABed) {
    struct Row {
        const char* name;
        bool bedKept;
        bool day;
        bool asleep;
    } rows[] = {
        {"bed still there", true, false, true},
        {"bed gone", false, false, false},
        {"loaded by day: refused, not asked again", true, true, false},
    };
    for (const Row& r : rows) {
        auto p = asleepInANewLevel();
        ASSERT_TRUE(p->isSleeping()) << r.name;
        // One tick adds one to the timer, so 40 ticks give a value that is clearly neither zero
        // nor the full 100.
        for (int t = 0; t < 40; t++) p->tick();
        ASSERT_EQ(p->sleepTimer, 40) << r.name;
        auto tag = saved(*p);
        EXPECT_EQ(tag->getByte("Sleeping"), 1) << r.name;
        EXPECT_EQ(tag->getShort("SleepTimer"), 40) << r.name;

        // The tile is removed after the save, so the tag still says the player sleeps while the
        // level no longer has the bed.
        if (!r.bedKept) level->setTileNoUpdate(BX, BY, BZ, 0);
        r.day ? setDay() : setNight();
        CountingSleeper q(level.get(), false);
        ASSERT_TRUE(q.load(tag.get())) << r.name;
        EXPECT_EQ(q.isSleeping(), r.asleep) << r.name;
        EXPECT_EQ(q.getPlayerFlag(Player::PLAYER_SLEEP_FLAG), r.asleep) << r.name;
        EXPECT_EQ(q.bedPosition, Pos(BX, BY, BZ)) << r.name;
        EXPECT_EQ(q.starts, r.bedKept ? 1 : 0) << r.name;
        if (!r.asleep) {
            // A sleeper's y is 64.9375 with a positionHeight of 0.2, so its feet are at 64.7375.
            // Awake, positionHeight is larger, so y has to rise by the difference for the feet to
            // stay there; keeping y would sink the player into the ground.
            EXPECT_NEAR(q.y - q.positionHeight, (float)BY + 0.9375f - 0.2f, 1e-4f)
                << r.name << ": the feet stay where they lay";
            EXPECT_FALSE(q.isInWall()) << r.name;
        }
        if (r.asleep) {
            // The tag holds 40, but lying down again resets the timer, so the saved value doesn't
            // carry over.
            EXPECT_EQ(q.sleepTimer, 0) << r.name << ": the night starts over";
            EXPECT_NEAR(q.x, (float)BX + 0.1f, 1e-5f) << r.name;
            EXPECT_NEAR(q.y, (float)BY + 0.9375f, 1e-5f) << r.name;
        }
        q.tick();
        // Counted again after a tick, so that a second request put off until the next update would
        // show up too.
        EXPECT_EQ(q.starts, r.bedKept ? 1 : 0) << r.name << ": the flag agrees, nothing to mirror";
    }
}

// A sleeper loaded awake is raised to stand where it lay; what it is raised
// to must load back to the same place, even where a broken file put it at
// the top of the range a load keeps y in.
TEST_F(PlayerSavingTest, ASleeperLoadedAwakeSavesAndLoadsBackToTheSamePlace) {
    struct Row {
        const char* name;
        // The height written over the saved one. Standing up adds about 1.62 - 0.2 = 1.42, so 511
        // would become 512.42 and 512 would become 513.42, both past the limit of 512. A result
        // left up there would be pulled down by the next load and the player would move.
        float savedY;
    } rows[] = {
        {"in the world", 70.0f},
        {"just under the top", 511.0f},
        {"at the top", 512.0f},
        {"far above it", 9000.0f},
        {"not a number", std::nanf("")},
    };
    for (const Row& r : rows) {
        auto p = asleepInANewLevel();
        ASSERT_TRUE(p->isSleeping()) << r.name;
        auto tag = saved(*p);
        ASSERT_EQ(tag->getByte("Sleeping"), 1) << r.name;
        // Replaces the position from the save, putting x and z at the middle of the bed tile and y
        // at the row's height.
        tag->put("Pos", std::move(ListTagFloatAdder((float)BX + 0.5f)(r.savedY)((float)BZ + 0.5f).result));
        level->setTileNoUpdate(BX, BY, BZ, 0); // the bed gone: loaded awake

        auto once = loaded(*tag);
        ASSERT_FALSE(once->isSleeping()) << r.name;
        // This also catches the row that isn't a number: a comparison with NaN is false, so the
        // check fails if NaN gets through the load.
        EXPECT_LE(once->y, 512.0f) << r.name;
        auto again = saved(*once);
        EXPECT_EQ(again->getByte("Sleeping"), 0) << r.name;
        auto back = loaded(*again);
        // Compared exactly, without a tolerance, because a second round trip must not shift the
        // player at all.
        EXPECT_EQ(back->y, once->y) << r.name << ": the same height after a save";
        EXPECT_EQ(back->x, once->x) << r.name;
        EXPECT_EQ(back->z, once->z) << r.name;
    }
}

TEST_F(PlayerSavingTest, MissingTagsLeaveTheDefaults) {
    auto p = standing();
    hold(*p, ItemInstance(Item::apple, 5, 0));
    ItemInstance helmet(Item::helmet_iron);
    p->setArmor(0, &helmet);
    p->setRespawnPosition(Pos(3, 66, 4));
    // Set by hand without lying down, as the bed position is saved for a player that is awake as
    // well.
    p->bedPosition = Pos(7, 65, 8);
    auto full = saved(*p);

    struct Row {
        const char* name;
        std::set<std::string> dropped;
        // 5 is the saved stack and 2 the one the loading player already holds. A list that is
        // present replaces the inventory, giving 5 and not 7; a missing one leaves the 2.
        int apples;
        bool helmetKept;
        // The bed tags and the sleep timer are read as one group: if either BedPositionY or
        // SleepTimer is missing, the whole position falls back to Pos().
        Pos bed;
        // The spawn is taken whole or not at all. Without SpawnZ the player keeps its own (1, 2,
        // 3) instead of mixing in the saved x and y.
        Pos respawn;
    } rows[] = {
        {"everything there", {}, 5, true, Pos(7, 65, 8), Pos(3, 66, 4)},
        {"no inventory list", {"Inventory"}, 2, true, Pos(7, 65, 8), Pos(3, 66, 4)},
        {"no armour list", {"Armor"}, 5, false, Pos(7, 65, 8), Pos(3, 66, 4)},
        {"a bed tag missing", {"BedPositionY"}, 5, true, Pos(), Pos(3, 66, 4)},
        {"no sleep timer", {"SleepTimer"}, 5, true, Pos(), Pos(3, 66, 4)},
        {"a spawn tag missing", {"SpawnZ"}, 5, true, Pos(7, 65, 8), Pos(1, 2, 3)},
    };
    for (const Row& r : rows) {
        auto tag = without(*full, r.dropped);
        Player q(level.get(), false);
        hold(q, ItemInstance(Item::apple, 2, 0)); // what a missing list leaves alone
        q.setRespawnPosition(Pos(1, 2, 3));
        ASSERT_TRUE(q.load(tag.get())) << r.name;
        EXPECT_EQ(countOf(q, Item::apple), r.apples) << r.name;
        EXPECT_EQ(q.getArmor(0) != nullptr, r.helmetKept) << r.name;
        EXPECT_EQ(q.bedPosition, r.bed) << r.name;
        EXPECT_FALSE(q.isSleeping()) << r.name;
        EXPECT_EQ(q.getRespawnPosition(), r.respawn) << r.name;
        EXPECT_TRUE(q.hasRespawnPosition()) << r.name;
    }
}

// Positions are clamped on load to 0 to 255 for x and z and 0 to 127 for y, so a bed at (300, 200,
// -5) becomes (255, 127, 0). A spawn differs in one way: a negative y means there is none, so it
// is kept as -1 instead of being raised to 0, which would turn it into a real spawn. A bed y of
// -40 does become 0.
TEST_F(PlayerSavingTest, SavedBedAndSpawnPositionsArePulledIntoTheWorld) {
    struct Row {
        const char* name;
        Pos bed, spawn;
        Pos bedAfter, spawnAfter;
        bool hasSpawn;
    } rows[] = {
        {"inside", Pos(12, 70, 13), Pos(20, 64, 30), Pos(12, 70, 13), Pos(20, 64, 30), true},
        {"beyond every edge", Pos(300, 200, -5), Pos(-10, 500, 999), Pos(255, 127, 0), Pos(0, 127, 255), true},
        {"no spawn stays none", Pos(0, -40, 0), Pos(5, -1, 6), Pos(0, 0, 0), Pos(5, -1, 6), false},
        {"far below means none", Pos(1, 1, 1), Pos(5, -2000000, 6), Pos(1, 1, 1), Pos(5, -1, 6), false},
    };
    for (const Row& r : rows) {
        CompoundTag tag;
        {
            Player p(level.get(), false);
            // Saving an untouched player first gives a complete tag, so the positions written next
            // are the only unusual values in it.
            p.saveWithoutId(&tag);
        }
        tag.putInt("BedPositionX", r.bed.x);
        tag.putInt("BedPositionY", r.bed.y);
        tag.putInt("BedPositionZ", r.bed.z);
        tag.putInt("SpawnX", r.spawn.x);
        tag.putInt("SpawnY", r.spawn.y);
        tag.putInt("SpawnZ", r.spawn.z);
        Player q(level.get(), false);
        ASSERT_TRUE(q.load(&tag)) << r.name;
        EXPECT_EQ(q.bedPosition, r.bedAfter) << r.name;
        EXPECT_EQ(q.getRespawnPosition(), r.spawnAfter) << r.name;
        EXPECT_EQ(q.hasRespawnPosition(), r.hasSpawn) << r.name;
    }
}

// The index of an element in the list decides its slot. The element that isn't a stack leaves slot
// 1 empty and doesn't move the later ones down, and the fifth has no slot to go to. The boots end
// up in slot 2, so the kind of armour plays no part in the choice.
TEST_F(PlayerSavingTest, ArmourListElementsLoadTheirOwnSlots) {
    auto list = std::make_unique<ListTag>();
    Item* stacks[] = {Item::helmet_iron, nullptr, Item::boots_iron, Item::helmet_iron, Item::boots_iron};
    for (Item* item : stacks) {
        if (item == nullptr) {
            list->add(std::make_unique<IntTag>("", 5)); // not a stack: skipped
            continue;
        }
        auto element = std::make_unique<CompoundTag>();
        ItemInstance(item).save(element.get());
        list->add(std::move(element));
    }
    CompoundTag tag;
    {
        Player p(level.get(), false);
        p.saveWithoutId(&tag);
    }
    // Replaces the list of four from the save with the five elements built above.
    tag.put("Armor", std::move(list));
    Player q(level.get(), false);
    ASSERT_TRUE(q.load(&tag));
    ASSERT_NE(q.getArmor(0), nullptr);
    EXPECT_EQ(q.getArmor(0)->item, Item::helmet_iron);
    EXPECT_EQ(q.getArmor(1), nullptr);
    ASSERT_NE(q.getArmor(2), nullptr);
    EXPECT_EQ(q.getArmor(2)->item, Item::boots_iron);
    ASSERT_NE(q.getArmor(3), nullptr);
    EXPECT_EQ(q.getArmor(3)->item, Item::helmet_iron) << "the fifth element is beyond the slots";
}
