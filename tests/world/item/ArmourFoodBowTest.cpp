/*
 * Runs armour, food, potatoes, bows and thrown items against a level and checks health, wear,
 * stack counts and sounds. Time passes only when a test calls updateUsingItem, so a use is played
 * as use, a number of ticks, and for the bow releaseUsingItem. Entities are requested from the
 * fixture's maker, which logs the calls, launch powers and critical flags that the tests read
 * back. That log outlives a single shot, so tests clear it before they count.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/item/ArmorItem.h"
#include "world/item/BowItem.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/LevelListener.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

// Keeps the sound names in the order they were played and ignores the numbers that come with them,
// so a test can compare the whole sequence at once.
class SoundLog : public LevelListener {
public:
    void playSound(const std::string& name, float, float, float, float, float) override {
        sounds.push_back(name);
    }
    std::vector<std::string> sounds;
};

class ArmourFoodBowTest : public RealLevelTest {
protected:
    // Fills armour slots 0 to 3 from head to feet; the tests rely on this order when they read the
    // boots from slot 3.
    static void wear(Player& p, Item* head, Item* torso, Item* legs, Item* feet) {
        Item* set[4] = {head, torso, legs, feet};
        for (int s = 0; s < 4; s++) {
            ItemInstance piece(set[s]);
            p.setArmor(s, &piece);
        }
    }
};

} // namespace

TEST_F(ArmourFoodBowTest, ArmourValueOfFullSetsAndWearPerHit) {
    struct Row {
        const char* name;
        // Holds the addresses of the static item pointers, which are followed when the row is
        // used.
        Item** set[4];
        int value;
    } rows[] = {
        {"diamond", {&Item::helmet_diamond, &Item::chestplate_diamond, &Item::leggings_diamond,
                     &Item::boots_diamond}, 20},
        {"cloth", {&Item::helmet_cloth, &Item::chestplate_cloth, &Item::leggings_cloth,
                   &Item::boots_cloth}, 7},
        {"iron", {&Item::helmet_iron, &Item::chestplate_iron, &Item::leggings_iron,
                  &Item::boots_iron}, 15},
    };
    for (const Row& r : rows) {
        Player p;
        wear(p, *r.set[0], *r.set[1], *r.set[2], *r.set[3]);
        EXPECT_EQ(p.getArmorValue(), r.value) << r.name;
    }
    // Wear is per piece and fits damage / 4 rounded down, but at least 1: 3 gives 0 and is raised
    // to 1, 9 gives 2, 16 gives 4.
    struct Hit {
        int damage;
        int wear;
    } hits[] = {{3, 1}, {1, 1}, {4, 1}, {9, 2}, {16, 4}};
    for (const Hit& h : hits) {
        Player p;
        wear(p, Item::helmet_iron, Item::chestplate_iron, Item::leggings_iron, Item::boots_iron);
        p.hurtArmor(h.damage);
        for (int s = 0; s < 4; s++) EXPECT_EQ(p.getArmor(s)->getAuxValue(), h.wear) << h.damage;
    }
    Player p;
    wear(p, Item::helmet_gold, Item::chestplate_gold, Item::leggings_gold, Item::boots_gold);
    p.getArmor(3)->setAuxValue(20); // gold boots last 20
    // One point of damage wears a piece by 1, which takes the boots from 20 to 21, past their
    // limit, and empties slot 3.
    p.hurtArmor(1);
    EXPECT_EQ(p.getArmor(3), nullptr) << "worn-out boots are gone";
    // The three pieces still worn add up to 10; the empty boots slot counts nothing.
    EXPECT_EQ(p.getArmorValue(), 2 + 5 + 3);
}

TEST_F(ArmourFoodBowTest, EatingTakes32TicksHealsCappedAndBurps) {
    // Apple heals 4 (10 to 14) and stew 8 (5 to 13), while health stops at 20. A null leftOver
    // means the slot must end up empty, and countAfter is then not looked at.
    struct Row {
        const char* name;
        Item** food;
        int count;
        int health;
        bool invulnerable;
        bool starts;
        int healthAfter;
        int countAfter;
        Item** leftOver;
    } rows[] = {
        {"bread at full health", &Item::bread, 3, 20, false, false, 20, 3, &Item::bread},
        {"bread at 15", &Item::bread, 3, 15, false, true, 20, 2, &Item::bread},
        {"apple at 10", &Item::apple, 2, 10, false, true, 14, 1, &Item::apple},
        {"cooked beef at 15 caps at 20", &Item::beef_cooked, 1, 15, false, true, 20, 0, nullptr},
        {"stew leaves a bowl", &Item::mushroomStew, 1, 5, false, true, 13, 1, &Item::bowl},
        {"creative never eats", &Item::bread, 3, 5, true, false, 5, 3, &Item::bread},
        {"dead never eats", &Item::bread, 3, 0, false, false, 0, 3, &Item::bread},
    };
    for (const Row& r : rows) {
        SoundLog sounds;
        level->addListener(&sounds);
        auto p = playerWith(ItemInstance(*r.food, r.count, 0));
        p->health = r.health;
        p->abilities.invulnerable = r.invulnerable;
        ItemInstance* held = p->getSelectedItem();
        ASSERT_NE(held, nullptr) << r.name;
        // Starts the meal or refuses it: full health, zero health and invulnerability all leave
        // the player not using anything.
        held->use(level.get(), p.get());
        EXPECT_EQ(p->isUsingItem(), r.starts) << r.name;
        if (r.starts) {
            EXPECT_EQ(p->getUseItemDuration(), 32) << r.name;
        }
        // Stops one tick short of the 32 that a meal takes, so the next call is the one that heals
        // and spends the food. In rows where nothing started, the same ticks must change nothing.
        for (int t = 0; t < 31; t++) p->updateUsingItem();
        EXPECT_EQ(p->health, r.health) << r.name << ": nothing before the 32nd tick";
        p->updateUsingItem();
        EXPECT_EQ(p->health, r.healthAfter) << r.name;
        ItemInstance* after = p->getSelectedItem();
        if (r.leftOver == nullptr) {
            EXPECT_EQ(after, nullptr) << r.name << ": the eaten slot is cleared";
        } else {
            ASSERT_NE(after, nullptr) << r.name;
            EXPECT_EQ(after->item, *r.leftOver) << r.name;
            EXPECT_EQ(after->count, r.countAfter) << r.name;
        }
        // Finishing a meal sounds the chewing, then the item's own burp.
        const std::vector<std::string> expected =
            r.starts ? std::vector<std::string>{"random.eat", "random.burp"} : std::vector<std::string>{};
        EXPECT_EQ(sounds.sounds, expected) << r.name;
        // The listener is a local of this pass while the level is kept for the next row, so it has
        // to be taken off before it goes out of scope.
        level->removeListener(&sounds);
    }
}

TEST_F(ArmourFoodBowTest, PotatoPlantsOnTopOfFarmlandOnly) {
    struct Row {
        const char* name;
        Tile** soil;
        int face;
        bool planted;
    } rows[] = {{"farmland top", &Tile::farmland, 1, true},
                {"farmland side", &Tile::farmland, 2, false},
                {"dirt top", &Tile::dirt, 1, false}};
    for (const Row& r : rows) {
        // The rows share one spot, so the soil is laid anew and the cell above is emptied of what
        // an earlier row planted.
        level->setTile(5, GROUND, 5, (*r.soil)->id, 3);
        level->setTile(5, GROUND + 1, 5, 0, 3);
        ItemInstance potato(Item::potato, 4, 0);
        // Face 1 is the top. Planting works without a player, and the stack drops from 4 to 3 only
        // when the potato was really planted.
        EXPECT_EQ(potato.useOn(nullptr, level.get(), 5, GROUND, 5, r.face, 0, 0, 0), r.planted)
            << r.name;
        EXPECT_EQ(level->getTile(5, GROUND + 1, 5) == Tile::potatoes->id, r.planted) << r.name;
        EXPECT_EQ(potato.count, r.planted ? 3 : 4) << r.name;
    }
}

TEST_F(ArmourFoodBowTest, BowPowerCurveAndCriticalShot) {
    // With t = held / 20, capped at 1, the powers fit (t * t + 2 * t) / 3: 10 ticks give (0.25 +
    // 1) / 3 = 0.4167. A power of 0.07 is too weak to shoot and 0.1075 is enough; in these rows a
    // shot is critical at full power alone.
    struct Row {
        int held;
        float power;
        bool shot;
        bool critical;
    } rows[] = {{20, 1.0f, true, true},     {40, 1.0f, true, true},  {10, 0.4167f, true, false},
                {3, 0.1075f, true, false},  {2, 0.0700f, false, false}};
    for (const Row& r : rows) {
        // The method takes the ticks left of 72000, not the ticks held, so a draw of 20 is passed
        // as 71980.
        EXPECT_NEAR(BowItem::_getLaunchPower(72000 - r.held), r.power, 1e-4) << r.held;
        // The maker is shared by all rows; with its logs emptied, index 0 below is this row's
        // shot.
        maker.calls.clear();
        maker.powers.clear();
        maker.criticals.clear();
        auto p = playerWith(ItemInstance(Item::bow));
        // Without an arrow in the inventory the bow would not start drawing.
        stash(*p, ItemInstance(Item::arrow, 5, 0));
        ItemInstance* bow = p->getSelectedItem();
        ASSERT_NE(bow, nullptr);
        ASSERT_EQ(bow->item, Item::bow);
        bow->use(level.get(), p.get());
        ASSERT_TRUE(p->isUsingItem()) << r.held;
        for (int t = 0; t < r.held; t++) p->updateUsingItem();
        p->releaseUsingItem();
        ASSERT_EQ(maker.calls.size(), r.shot ? 1u : 0u) << r.held;
        EXPECT_EQ(p->getSelectedItem()->getAuxValue(), r.shot ? 1 : 0) << r.held;
        // Nothing was logged for a draw that was too short, so index 0 must not be read.
        if (!r.shot) continue;
        // The arrow is made with twice the launch power: 10 ticks give about 0.833, a full draw 2.
        EXPECT_NEAR(maker.powers[0], r.power * 2.0f, 1e-3) << r.held;
        EXPECT_EQ(maker.criticals[0], r.critical) << r.held;
    }
}

TEST_F(ArmourFoodBowTest, BowFramesByDrawTime) {
    auto p = playerWith(ItemInstance(Item::bow));
    p->abilities.instabuild = true; // draws without arrows
    EXPECT_EQ(Item::bow->getAnimationFrameFor(p.get()), 0) << "not drawn";
    p->getSelectedItem()->use(level.get(), p.get());
    struct Row {
        int tick;
        int frame;
    } rows[] = {{1, 1}, {8, 1}, {9, 2}, {14, 2}, {15, 3}, {100, 3}};
    // The count of ticks carries over from row to row, so the rows must stay in rising order.
    // Frame 1 lasts through tick 8, frame 2 from 9 to 14, and frame 3 from 15 on.
    int held = 0;
    for (const Row& r : rows) {
        while (held < r.tick) {
            p->updateUsingItem();
            held++;
        }
        EXPECT_EQ(Item::bow->getAnimationFrameFor(p.get()), r.frame) << r.tick;
    }
    const Item* bow = Item::bow;
    // Icons are compared by address: 0 as second argument gives the bow's own icon, 2 gives a
    // different one.
    EXPECT_EQ(bow->getIcon(0, 0, false), &bow->icon);
    EXPECT_NE(bow->getIcon(0, 2, false), &bow->icon);
    Mob notAPlayer;
    EXPECT_EQ(Item::bow->getAnimationFrameFor(&notAPlayer), 0);
}

TEST_F(ArmourFoodBowTest, BowNeedsArrowsBreaksAndShootsFreeInInstabuild) {
    auto none = playerWith(ItemInstance(Item::bow));
    none->getSelectedItem()->use(level.get(), none.get());
    EXPECT_FALSE(none->isUsingItem()) << "no arrows, no drawing";

    // At a wear of 384 the bow still draws and shoots once; the wear of that shot breaks it on
    // release.
    auto worn = playerWith(ItemInstance(Item::bow, 1, 384));
    stash(*worn, ItemInstance(Item::arrow, 2, 0));
    worn->getSelectedItem()->use(level.get(), worn.get());
    for (int t = 0; t < 20; t++) worn->updateUsingItem();
    worn->releaseUsingItem();
    EXPECT_EQ(worn->getSelectedItem(), nullptr) << "the bow broke and its slot is cleared";
    // A missing stack has slot -1 and counts as 0 here, so the check fails cleanly instead of
    // asking for the item in slot -1.
    EXPECT_EQ(worn->inventory->getSlot(Item::arrow->id) >= 0 ?
                  worn->inventory->getItem(worn->inventory->getSlot(Item::arrow->id))->count : 0,
              1) << "the arrow is still used";

    // Drops the record of the worn bow's shot, so that the size below counts the creative shot
    // alone.
    maker.calls.clear();
    auto creative = playerWith(ItemInstance(Item::bow));
    creative->abilities.instabuild = true;
    creative->getSelectedItem()->use(level.get(), creative.get());
    for (int t = 0; t < 20; t++) creative->updateUsingItem();
    creative->releaseUsingItem();
    EXPECT_EQ(maker.calls.size(), 1u);
    EXPECT_EQ(creative->getSelectedItem()->getAuxValue(), 0) << "no wear";
}

TEST_F(ArmourFoodBowTest, ThrowingSpendsOneUnlessInstabuildAndOnlyHostsMakeEntities) {
    // The client row still spends the egg although no entity is made, while instabuild makes the
    // entity and keeps the item. A null made stands for no call to the maker.
    struct Row {
        const char* name;
        Item** item;
        bool instabuild;
        bool client;
        int countAfter;
        const char* made;
    } rows[] = {
        {"snowball", &Item::snowBall, false, false, 0, "snowball"},
        {"egg", &Item::egg, false, false, 0, "egg"},
        {"creative snowball", &Item::snowBall, true, false, 1, "snowball"},
        {"client egg", &Item::egg, false, true, 0, nullptr},
    };
    for (const Row& r : rows) {
        level = makeLevel(r.client);
        maker.calls.clear();
        auto p = playerWith(ItemInstance());
        p->abilities.instabuild = r.instabuild;
        ItemInstance stack(*r.item, 1, 0);
        // The same stack comes back even when its count has just reached 0.
        EXPECT_EQ(stack.use(level.get(), p.get()), &stack);
        EXPECT_EQ(stack.count, r.countAfter) << r.name;
        ASSERT_EQ(maker.calls.size(), r.made != nullptr ? 1u : 0u) << r.name;
        if (r.made != nullptr) {
            EXPECT_EQ(maker.calls[0], r.made);
        }
    }
}
