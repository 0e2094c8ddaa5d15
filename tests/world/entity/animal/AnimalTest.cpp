/*
 * Covers what animals share: feeding and love, mating, spawning on lit grass, and the basics of
 * flying and water mobs. Feeding sets a love counter that aiStep() counts down and that an age
 * other than 0 or a hit clears; canMate() then needs that love on both sides. Most tests step one
 * animal by hand and read its counters, or count the heart particles in the recorded effects.
 */
#include <set>
#include <gtest/gtest.h>

#include "world/entity/FlyingMob.h"
#include "world/entity/animal/AnimalWorld.h"
#include "world/entity/animal/WaterAnimal.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/level/LightLayer.h"

using namespace testworld;

namespace {

class AnimalTest : public AnimalWorldTest {};

TEST_F(AnimalTest, FeedingStartsLoveOnlyForReadyAdultsWithTheirFood) {
    struct Row {
        const char* name;
        int age;
        bool wheat;   // else a stone item
        bool creative;
        int count;
        bool accepted;
        int countAfter;
    };
    const Row rows[] = {
        {"survival adult, stack of 1", 0, true, false, 1, true, 0},
        {"survival adult, stack of 5", 0, true, false, 5, true, 4},
        {"creative keeps the stack", 0, true, true, 3, true, 3},
        {"baby declines", -100, true, false, 3, false, 3},
        {"cool-down declines", 50, true, false, 3, false, 3},
        {"other item declines", 0, false, false, 3, false, 3},
    };
    for (const Row& r : rows) {
        // A new cow for each row, because a cow that was fed in an earlier row would still be in
        // love and spoil the check for a refusal.
        Cow* cow = put<Cow>();
        cow->setAge(r.age);
        auto p = playerWith(ItemInstance(r.wheat ? Item::wheat : Item::stick, r.count));
        p->abilities.instabuild = r.creative;
        effects.particles.clear();
        EXPECT_EQ(cow->interactWithPlayer(p.get()), r.accepted) << r.name;
        // Feeding from a stack of 1 leaves a count of 0 that can still be read, so the selected
        // item must not be null at this point.
        EXPECT_EQ(p->getSelectedItem()->count, r.countAfter) << r.name;
        EXPECT_EQ(cow->isInLove(), r.accepted) << r.name;
        // An accepted feeding shows a burst of 7 hearts at once, apart from the hearts that follow
        // while love lasts.
        EXPECT_EQ(effects.count(Animal::HEART_PARTICLE), r.accepted ? 7 : 0) << r.name;
    }
}

TEST_F(AnimalTest, LoveLasts600StepsWithAHeartEvery16AndFeedingAgainRestarts) {
    Cow* cow = put<Cow>();
    auto p = playerWith(ItemInstance(Item::wheat, 10));
    ASSERT_TRUE(cow->interactWithPlayer(p.get()));
    // 600 less 100 steps leaves 500. Feeding then sets the counter back to 600 and does not add to
    // it, which would give 1100.
    for (int i = 0; i < 100; i++) cow->aiStep();
    EXPECT_EQ(cow->getInLove(), 500);
    ASSERT_TRUE(cow->interactWithPlayer(p.get()));
    EXPECT_EQ(cow->getInLove(), 600) << "restarted";
    // Removes the bursts from the two feedings, so that only the regular hearts are counted.
    effects.particles.clear();
    for (int i = 0; i < 600; i++) cow->aiStep();
    EXPECT_FALSE(cow->isInLove());
    // The multiples of 16 from 592 down to 16 are 37 values, since 592 is 37 times 16, and the
    // step that reaches 0 adds one more.
    EXPECT_EQ(effects.count(Animal::HEART_PARTICLE), 38) << "at 592, 576, ... 16 and 0";
}

TEST_F(AnimalTest, ACoolDownOrAHitEndsLoveAtOnce) {
    Cow* cow = put<Cow>();
    auto p = playerWith(ItemInstance(Item::wheat, 10));
    ASSERT_TRUE(cow->interactWithPlayer(p.get()));
    // The age is set after the love began, so the next step has to notice it and end the love;
    // feeding alone would have been refused.
    cow->setAge(10);
    cow->aiStep();
    EXPECT_FALSE(cow->isInLove());

    Cow* other = put<Cow>(12.5f, 12.5f);
    ASSERT_TRUE(other->interactWithPlayer(p.get()));
    // The hit has no attacker, so love ends and the flight time is set even for damage that comes
    // from nobody.
    other->hurt(nullptr, 1);
    EXPECT_FALSE(other->isInLove());
    EXPECT_EQ(other->fleeTicks, 60);
}

TEST_F(AnimalTest, OnlyTwoDifferentAnimalsOfAKindInLoveCanMate) {
    Cow* a = put<Cow>();
    Cow* b = put<Cow>(9.5f, 8.5f);
    Pig* pig = put<Pig>(10.5f, 8.5f);
    auto p = playerWith(ItemInstance(Item::wheat, 10));
    EXPECT_FALSE(a->canMate(b)) << "neither in love";
    a->interactWithPlayer(p.get());
    EXPECT_FALSE(a->canMate(b)) << "only one in love";
    b->interactWithPlayer(p.get());
    EXPECT_TRUE(a->canMate(b));
    EXPECT_FALSE(a->canMate(a));
    // Pigs do not eat wheat. The pig has to be in love for real, or canMate() would refuse it for
    // lacking love and not for its kind.
    auto carrots = playerWith(ItemInstance(Item::carrot, 3));
    ASSERT_TRUE(pig->interactWithPlayer(carrots.get()));
    EXPECT_FALSE(a->canMate(pig)) << "another kind";
}

TEST_F(AnimalTest, AnimalsSpawnOnLitGrassOnly) {
    fill(20, GROUND - 1, 20, 31, GROUND - 1, 31, Tile::sand->id);
    // Keeps the time of day from lowering the sky light, so that the values set below count in
    // full.
    level->skyDarken = 0;
    struct Row {
        const char* name;
        float x, z;
        int light; // sky light at the feet, -1 full daylight
        bool spawns;
    };
    // Grass is needed along with a light of at least 9: the rows at 8 and 9 sit on both sides of
    // that limit, and the sand row shows that full light does not make up for the wrong floor.
    const Row rows[] = {
        {"grass in daylight", 4.5f, 4.5f, -1, true},
        {"sand in daylight", 24.5f, 24.5f, -1, false},
        {"grass at light 8", 8.5f, 4.5f, 8, false},
        {"grass at light 9", 12.5f, 4.5f, 9, true},
    };
    for (const Row& r : rows) {
        const int tx = (int)r.x, tz = (int)r.z;
        level->setBrightness(LightLayer::Sky, tx, GROUND, tz, r.light < 0 ? 15 : r.light);
        // Block light is set to 0, so the sky light alone decides the row.
        level->setBrightness(LightLayer::Block, tx, GROUND, tz, 0);
        Cow cow(level.get()); // a spawner asks before the mob is in the level
        cow.moveTo(r.x, (float)GROUND, r.z, 0, 0);
        EXPECT_EQ(cow.canSpawn(), r.spawns) << r.name;
    }
    Cow* open = put<Cow>(4.5f, 4.5f);
    EXPECT_FALSE(open->removeWhenFarAway());
    EXPECT_EQ(open->getCreatureBaseType(), 2);
    EXPECT_FLOAT_EQ(open->getWalkTargetValue(4, GROUND, 4), 10.0f);
}

TEST_F(AnimalTest, AFlyingMobKeepsItsHeightWithoutInput) {
    auto* flyer = new FlyingMob(level.get());
    flyer->moveTo(8.5f, (float)GROUND + 10.0f, 8.5f, 0, 0);
    level->addEntity(flyer);
    // travel() is called without a tick around it. Under gravity 40 calls would pull the mob down,
    // so an unchanged height shows that none is applied.
    for (int i = 0; i < 40; i++) flyer->travel(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(flyer->y, (float)GROUND + 10.0f) << "no gravity";
    const int health = flyer->health;
    flyer->causeFallDamage(30.0f);
    EXPECT_EQ(flyer->health, health);
    flyer->travel(0.0f, 1.0f);
    EXPECT_GT(flyer->walkAnimSpeed, 0.0f) << "moving forward swings the wings";
}

TEST_F(AnimalTest, WaterAnimalsNeverDrownAndGiveOneToThreeExperience) {
    // Adds nothing but the constructors, so the values checked are those of WaterAnimal itself.
    struct Swimmer : WaterAnimal {
        using WaterAnimal::WaterAnimal;
    };
    Swimmer swimmer(level.get());
    EXPECT_TRUE(swimmer.isWaterMob());
    EXPECT_EQ(swimmer.getCreatureBaseType(), 3);
    EXPECT_TRUE(swimmer.removeWhenFarAway());
    std::set<int> rewards;
    // Rewards are random, so 60 are drawn to see each value. With even odds, the chance of missing
    // one of the three is below one in a billion.
    for (int i = 0; i < 60; i++) rewards.insert(swimmer.getExperienceReward(nullptr));
    EXPECT_EQ(rewards, (std::set<int>{1, 2, 3}));
}

} // namespace
