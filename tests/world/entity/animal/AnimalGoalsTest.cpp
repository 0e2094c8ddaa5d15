/*
 * Runs the goals of farm animals one by one against cows, sheep and chickens on a grass floor,
 * calling canUse(), start(), tick() and stop() directly. Since the level is mostly not ticked,
 * animals stay where they are put and distances remain exact; where a goal remembers another
 * entity, level->tickTemporaryPointers() is called so that it looks that entity up again. The last
 * test instead ticks a whole chicken and watches how its goal selector combines goals.
 */
#include <gtest/gtest.h>

#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/goal/BreedGoal.h"
#include "world/entity/ai/goal/EatTileGoal.h"
#include "world/entity/ai/goal/FollowParentGoal.h"
#include "world/entity/ai/goal/PanicGoal.h"
#include "world/entity/ai/goal/TemptGoal.h"
#include "world/entity/animal/AnimalWorld.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"

using namespace testworld;

namespace {

class AnimalGoalsTest : public AnimalWorldTest {
protected:
    // Feeds one wheat by hand, so it works for animals that eat wheat. The player is gone when the
    // helper returns, while the love stays with the animal. A failed assertion in here leaves the
    // helper but not the test that called it.
    void inLove(Animal* a) {
        auto p = playerWith(ItemInstance(Item::wheat, 1));
        ASSERT_TRUE(a->interactWithPlayer(p.get()));
    }
};

TEST_F(AnimalGoalsTest, TwoAnimalsInLoveHaveABabyAfter60Steps) {
    Cow* a = put<Cow>(8.5f, 8.5f);
    Cow* b = put<Cow>(12.5f, 8.5f);
    inLove(a);
    inLove(b);
    BreedGoal goal(a, 1.0f);
    ASSERT_TRUE(goal.canUse());
    goal.start();
    // Only the goal is ticked, not the cows, so neither walks nor loses love by ageing. The 59
    // rounds stop one tick short of the birth, which the single tick after the loop then brings
    // about.
    for (int i = 0; i < 59; i++) {
        ASSERT_TRUE(goal.canContinueToUse()) << i;
        goal.tick();
    }
    EXPECT_EQ(countOf(Cow::TYPE_ID), 2) << "not yet";
    goal.tick();
    ASSERT_EQ(countOf(Cow::TYPE_ID), 3);
    // The child was added to the level last, so it is at the back of the list.
    Cow* child = dynamic_cast<Cow*>(level->entities.back());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getAge(), -24000);
    EXPECT_TRUE(child->isBaby());
    EXPECT_EQ(a->getAge(), 6000);
    EXPECT_EQ(b->getAge(), 6000);
    EXPECT_FALSE(a->isInLove());
    EXPECT_FALSE(b->isInLove());
    EXPECT_FALSE(goal.canContinueToUse());
    EXPECT_FALSE(goal.canUse()) << "no love left";
}

TEST_F(AnimalGoalsTest, BreedingNeedsAPartnerInLoveWithin8BlocksThatStaysAlive) {
    Cow* a = put<Cow>(4.5f, 4.5f);
    // 11.5 blocks from the first cow along z, beyond the limit of 8; the later cow stands 2 blocks
    // away.
    Cow* far = put<Cow>(4.5f, 16.0f);
    inLove(a);
    inLove(far);
    BreedGoal goal(a, 1.0f);
    EXPECT_FALSE(goal.canUse()) << "too far";
    Cow* near = put<Cow>(6.5f, 4.5f);
    EXPECT_FALSE(goal.canUse()) << "near but not in love";
    inLove(near);
    ASSERT_TRUE(goal.canUse());
    goal.start();
    goal.tick();
    near->health = 0;
    // Without a new lookup pass the goal could still be using the partner it resolved while that
    // cow was alive.
    level->tickTemporaryPointers();
    EXPECT_FALSE(goal.canContinueToUse()) << "the partner died";
}

TEST_F(AnimalGoalsTest, APlayerHoldingTheFoodTemptsWithin10Blocks) {
    Cow* cow = put<Cow>(8.5f, 8.5f);
    struct Row {
        const char* name;
        const Item* held;
        float px;
        bool tempted;
    };
    // The cow stands at x 8.5, so a player at 13.5 is 5 blocks away and one at 19.5 is 11 blocks
    // away. The range is 10.
    const Row rows[] = {
        {"wheat at 5 blocks", Item::wheat, 13.5f, true},
        {"wheat at 11 blocks", Item::wheat, 19.5f, false},
        {"seeds do not tempt a cow", Item::seeds_wheat, 13.5f, false},
        {"empty hand", nullptr, 13.5f, false},
    };
    for (const Row& r : rows) {
        Player* p = addPlayer(r.px, (float)GROUND, 8.5f);
        if (r.held != nullptr) hold(*p, ItemInstance(r.held, 1));
        // A new goal for each row, so that no cool-down or remembered player carries over from the
        // row before.
        TemptGoal goal(cow, 1.0f, {Item::wheat->id}, false);
        EXPECT_EQ(goal.canUse(), r.tempted) << r.name;
        level->removeEntity(p);
        // Leaves the next row's player as the only one that the goal can find.
        level->players.clear();
    }
}

TEST_F(AnimalGoalsTest, TheTemptedAnimalStopsShortAndCalmsDownFor100Steps) {
    Cow* cow = put<Cow>(8.5f, 8.5f);
    Player* p = addPlayer(14.5f, (float)GROUND, 8.5f);
    hold(*p, ItemInstance(Item::wheat, 1));
    TemptGoal goal(cow, 1.0f, {Item::wheat->id}, false);
    ASSERT_TRUE(goal.canUse());
    ASSERT_TRUE(cow->getNavigation()->getAvoidWater());
    goal.start();
    EXPECT_TRUE(goal.isRunning());
    EXPECT_FALSE(cow->getNavigation()->getAvoidWater()) << "follows through water";
    goal.tick();
    ASSERT_TRUE(cow->getLookControl()->hasWanted());
    EXPECT_FLOAT_EQ(cow->getLookControl()->getWantedX(), p->x) << "looks at the player";
    cow->moveTo(13.5f, (float)GROUND, 8.5f, 0, 0); // within 2.5 blocks of the player's eyes
    // Gives the cow a path that leads on past the player. If the goal then reports the navigation
    // as done, it must have stopped this path itself and not merely failed to start one.
    ASSERT_TRUE(cow->getNavigation()->moveTo(20.5f, (float)GROUND, 8.5f, 1.0f));
    goal.tick();
    EXPECT_TRUE(cow->getNavigation()->isDone()) << "stops within 2.5 blocks";
    goal.stop();
    // start() switched the avoidance off for the chase, so stop() has to put it back, or the cow
    // would go on walking into water.
    EXPECT_TRUE(cow->getNavigation()->getAvoidWater());
    // Each refused canUse() uses up one step of the cool-down, so counting refusals measures its
    // length. The limit of 200 keeps the loop finite if the goal never becomes usable again.
    int refused = 0;
    while (!goal.canUse() && refused < 200) refused++;
    EXPECT_EQ(refused, 100);
}

TEST_F(AnimalGoalsTest, AScaringTemptGoalEndsWhenThePlayerStepsClose) {
    Cow* cow = put<Cow>(8.5f, 8.5f);
    Player* p = addPlayer(12.5f, (float)GROUND, 8.5f);
    hold(*p, ItemInstance(Item::wheat, 1));
    TemptGoal goal(cow, 1.0f, {Item::wheat->id}, true);
    ASSERT_TRUE(goal.canUse());
    goal.start();
    // The first check with an unmoved player comes before the step, which shows that nearness
    // alone, here 4 blocks, does not scare the animal.
    level->tickTemporaryPointers();
    EXPECT_TRUE(goal.canContinueToUse()) << "standing still";
    // The player is still about 4 blocks away afterwards, so it is the movement and not a change
    // of range that ends the goal.
    p->moveTo(12.5f, (float)GROUND, 9.0f, 0, 0);
    level->tickTemporaryPointers();
    EXPECT_FALSE(goal.canContinueToUse()) << "stepped 0.5 blocks within 6";
}

TEST_F(AnimalGoalsTest, OnlyAHurtAnimalPanics) {
    Cow* cow = put<Cow>(8.5f, 8.5f);
    auto* attacker = spawn(10.5f, 8.5f);
    PanicGoal goal(cow, 1.5f);
    EXPECT_FALSE(goal.canUse());
    // The hit is what records the attacker, and the goal becomes usable through it; the attacker
    // standing 2 blocks away was not enough.
    cow->hurt(attacker, 1);
    EXPECT_EQ(cow->getLastHurtByMob(), attacker);
    EXPECT_TRUE(goal.canUse());
    goal.start();
    EXPECT_TRUE(goal.canContinueToUse()) << "runs off along a path";
}

TEST_F(AnimalGoalsTest, ABabyFollowsTheNearestAdultBetween3And16Blocks) {
    Cow* calf = put<Cow>(8.5f, 8.5f);
    calf->setAge(-1000);
    FollowParentGoal goal(calf, 1.1f);
    EXPECT_FALSE(goal.canUse()) << "no adult";
    // Two blocks away: near enough already, so there is nothing to follow. The later move to x
    // 14.5 makes it 6 blocks, inside the band from 3 to 16.
    Cow* mother = put<Cow>(10.5f, 8.5f);
    EXPECT_FALSE(goal.canUse()) << "closer than 3 blocks";
    mother->moveTo(14.5f, (float)GROUND, 8.5f, 0, 0);
    ASSERT_TRUE(goal.canUse());
    goal.start();
    goal.tick();
    EXPECT_FALSE(calf->getNavigation()->isDone());
    EXPECT_TRUE(goal.canContinueToUse());
    // 17 blocks away along z, one more than the goal tolerates.
    mother->moveTo(8.5f, (float)GROUND, 25.5f, 0, 0);
    level->tickTemporaryPointers();
    EXPECT_FALSE(goal.canContinueToUse()) << "beyond 16 blocks";
    calf->setAge(0);
    mother->moveTo(14.5f, (float)GROUND, 8.5f, 0, 0);
    EXPECT_FALSE(goal.canUse()) << "adults do not follow";
}

TEST_F(AnimalGoalsTest, GrazingTurnsGrassBelowIntoDirtAndRegrowsWool) {
    Sheep* sheep = put<Sheep>(8.5f, 8.5f);
    // Shorn first, so that the regrown wool shows that the grass was really eaten.
    sheep->setSheared(1);
    EatTileGoal goal(sheep);
    // The goal starts at random, so canUse() is asked until it agrees. The limit is high enough to
    // make a failure mean that it cannot start at all.
    int tries = 0;
    while (!goal.canUse() && tries < 100000) tries++;
    ASSERT_LT(tries, 100000);
    // Drops what was sent during setup, so the count below covers only what start() sends.
    net.sent.clear();
    goal.start();
    EXPECT_EQ(net.count("event " + std::to_string(sheep->entityId) + " 10"), 1);
    // The counter begins at 40. After 35 ticks it is at 5 and the grass still stands; the 36th
    // brings it to 4, where the tile is eaten, and four more bring it to 0 and end the goal.
    for (int i = 0; i < 35; i++) goal.tick();
    EXPECT_EQ(level->getTile(8, GROUND - 1, 8), Tile::grass->id) << "not before the counter reaches 4";
    goal.tick();
    EXPECT_EQ(goal.getEatAnimationTick(), 4);
    EXPECT_EQ(level->getTile(8, GROUND - 1, 8), Tile::dirt->id);
    EXPECT_FALSE(sheep->isSheared()) << "the wool grew back";
    for (int i = 0; i < 4; i++) goal.tick();
    EXPECT_FALSE(goal.canContinueToUse());
}

TEST_F(AnimalGoalsTest, TallGrassAtTheFeetIsEnoughToGrazeButStaysStanding) {
    // Stone below rules out the grass floor as a reason to graze, leaving the tall grass with data
    // 1 at the feet as the only one.
    fill(8, GROUND - 1, 8, 8, GROUND - 1, 8, Tile::rock->id);
    fill(8, GROUND, 8, 8, GROUND, 8, Tile::tallgrass->id, 1);
    Sheep* sheep = put<Sheep>(8.5f, 8.5f);
    sheep->setSheared(1);
    EatTileGoal goal(sheep);
    int tries = 0;
    while (!goal.canUse() && tries < 100000) tries++;
    ASSERT_LT(tries, 100000);
    goal.start();
    // 40 ticks cover the whole animation, including the moment at which grass would be eaten.
    for (int i = 0; i < 40; i++) goal.tick();
    EXPECT_EQ(level->getTile(8, GROUND, 8), Tile::tallgrass->id);
    EXPECT_EQ(level->getTile(8, GROUND - 1, 8), Tile::rock->id);
    EXPECT_TRUE(sheep->isSheared()) << "nothing was eaten";

    fill(8, GROUND, 8, 8, GROUND, 8, Tile::tallgrass->id, 2);
    // A random start cannot be ruled out by a single refusal, so the goal has to refuse 20000
    // times in a row.
    tries = 0;
    while (!goal.canUse() && tries < 20000) tries++;
    EXPECT_EQ(tries, 20000) << "other tall grass data and stone below never start";
}

TEST_F(AnimalGoalsTest, AHurtChickenPanicsAndNeverStrollsOrLooksAroundMeanwhile) {
    Chicken* chicken = put<Chicken>(8.5f, 8.5f);
    auto* attacker = spawn(10.5f, 8.5f);
    addPlayer(20.5f, (float)GROUND, 20.5f);
    chicken->hurt(attacker, 1);
    bool panicked = false;
    for (int i = 0; i < 40; i++) {
        chicken->tick();
        bool panic = false, stroll = false, lookAround = false;
        // The selector exposes its entries only by priority here: 1 is panic, 5 strolling and 7
        // looking around. Renumbering the chicken's goals would make these checks look at the
        // wrong ones.
        for (const auto* entry : chicken->goalSelector.getRunningGoals()) {
            panic |= entry->priority == 1;
            stroll |= entry->priority == 5;
            lookAround |= entry->priority == 7;
        }
        panicked |= panic;
        if (panic) {
            EXPECT_FALSE(stroll) << "both need the move control";
            EXPECT_FALSE(lookAround) << "both need the move control";
        }
    }
    // Without this the test would also pass if the chicken never panicked, because the checks in
    // the loop would not run.
    EXPECT_TRUE(panicked);
}

} // namespace
