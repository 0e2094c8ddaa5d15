/*
 * Drives single AI goals by hand, without a goal selector, to pin down their conditions and
 * timing. A test sets up the mob's surroundings, asks canUse(), calls start() and then alternates
 * tick() or canContinueToUse() with changes to the mob, its target or the tiles. State that goals
 * share, such as the target, the path and the jump wish, lives in the mob and its controls, so the
 * tests read results from there or from the level.
 */
#include <gtest/gtest.h>

#include "world/entity/ai/JumpControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/goal/BreakDoorGoal.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/ai/goal/HurtByTargetGoal.h"
#include "world/entity/ai/goal/MeleeAttackGoal.h"
#include "world/entity/ai/goal/NearestAttackableTargetGoal.h"
#include "world/support/MobWorld.h"
#include "world/tile/Tile.h"

using namespace testworld;

namespace {

// A mob that counts the hits it lands.
class HittingMob : public ScriptMob {
public:
    using ScriptMob::ScriptMob;
    // Only counts and leaves the target's health alone, so the target stays alive however many
    // hits land.
    bool doHurtTarget(Entity*) override {
        hits++;
        return true;
    }
    int hits = 0;
};

class GoalKindsTest : public MobWorldTest {
protected:
    // Builds the mob in the state a goal expects: initialised, placed, and marked as standing on
    // the ground by hand, because no tick has run yet to find that out. The mob goes into the
    // level last, once its position is final.
    HittingMob* spawnHitter(float x, float z) {
        auto* mob = new HittingMob(level.get());
        mob->postInit();
        mob->moveTo(x, (float)GROUND, z, 0.0f, 0.0f);
        mob->onGround = true;
        level->addEntity(mob);
        return mob;
    }
};

TEST_F(GoalKindsTest, AMeleeAttackerHitsWithinTwiceItsWidthOnceEvery20Steps) {
    struct Row {
        const char* name;
        float gap; // from the attacker to the target along x
        int hits;  // in 41 steps
    };
    // The limit of 1.2 is twice a width of 0.6, and the gaps lie 0.1 to either side of it. With
    // one hit every 20 steps, the near row lands hits at steps 1, 21 and 41, so 41 is the smallest
    // number of steps that shows three.
    const Row rows[] = {{"within 1.2 blocks", 1.1f, 3}, {"beyond 1.2 blocks", 1.3f, 0}};
    for (const Row& r : rows) {
        HittingMob* attacker = spawnHitter(8.5f, 8.5f);
        ScriptMob* target = spawn(8.5f + r.gap, 8.5f);
        attacker->setTarget(target);
        MeleeAttackGoal goal(attacker, 1.0f, true);
        ASSERT_TRUE(goal.canUse()) << r.name;
        goal.start();
        for (int i = 0; i < 41; i++) {
            attacker->moveTo(8.5f, (float)GROUND, 8.5f, 0, 0); // the test holds both still
            goal.tick();
        }
        EXPECT_EQ(attacker->hits, r.hits) << r.name;
        goal.stop();
        // Both mobs leave before the next row puts a new pair at the same spot.
        attacker->remove();
        target->remove();
    }
}

TEST_F(GoalKindsTest, WithoutTrackingTheMeleeGoalEndsWithItsPath) {
    HittingMob* attacker = spawnHitter(8.5f, 8.5f);
    ScriptMob* target = spawn(12.5f, 8.5f);
    attacker->setTarget(target);
    // The last argument decides what happens once the path is done: true keeps the goal running
    // while the target lives, false ends it together with the path.
    MeleeAttackGoal keen(attacker, 1.0f, true);
    MeleeAttackGoal casual(attacker, 1.0f, false);
    ASSERT_TRUE(casual.canUse());
    casual.start();
    attacker->getNavigation()->stop();
    EXPECT_FALSE(casual.canContinueToUse()) << "path done";
    ASSERT_TRUE(keen.canUse());
    keen.start();
    attacker->getNavigation()->stop();
    EXPECT_TRUE(keen.canContinueToUse()) << "tracks while the target lives";
    target->health = 0;
    // Starts a new lookup pass, so the goal does not judge the target by an answer it resolved
    // before the health dropped to 0.
    level->tickTemporaryPointers();
    EXPECT_FALSE(keen.canContinueToUse());
    attacker->setTarget(nullptr);
    EXPECT_FALSE(keen.canUse());
}

TEST_F(GoalKindsTest, TheFloatGoalRunsInWaterAndJumpsMostSteps) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    FloatGoal goal(mob);
    EXPECT_FALSE(goal.canUse()) << "on dry land";
    // Surrounds the mob with water 3 by 3 wide and 2 high. The mob is not ticked before the next
    // check, so canUse() has to notice the water at the time of the call.
    fill(7, GROUND, 7, 9, GROUND + 1, 9, Tile::water->id);
    EXPECT_TRUE(goal.canUse());
    int jumps = 0;
    for (int i = 0; i < 200; i++) {
        goal.tick();
        jumps += mob->getJumpControl()->isJumpWanted() ? 1 : 0;
        // Lets the control use up the jump wish, so that the next round counts a new wish and not
        // the old one again.
        mob->getJumpControl()->tick();
    }
    // The goal jumps at random, hence a wide band: 130 to 190 of 200 steps is 65 to 95 percent.
    EXPECT_GT(jumps, 130);
    EXPECT_LT(jumps, 190);
}

TEST_F(GoalKindsTest, DoorsBreakOnlyOnTheHardestDifficulty) {
    // Both difficulties run the same countdown of the same length; only what happens to the door
    // at its end differs.
    for (int difficulty : {2, 3}) {
        level->difficulty = difficulty;
        // A door is two tiles: the lower half with data 0 and the upper half with data 8. Both are
        // set again for each difficulty, so the second round does not depend on what the first
        // left standing.
        fill(8, GROUND, 8, 8, GROUND, 8, Tile::door_wood->id, 0);
        fill(8, GROUND + 1, 8, 8, GROUND + 1, 8, Tile::door_wood->id, 8);
        ScriptMob* mob = spawn(8.5f, 8.5f);
        BreakDoorGoal goal(mob);
        EXPECT_FALSE(goal.canUse()) << "no bump, no door";
        // The conditions are added one at a time: a horizontal bump, then the permission to open
        // doors, then a path. A refusal can therefore be traced to the one that is still lacking.
        mob->collidedHorizontally = true;
        EXPECT_FALSE(goal.canUse()) << "the navigation may not open doors";
        mob->getNavigation()->setCanOpenDoors(true);
        mob->onGround = true;
        ASSERT_TRUE(mob->getNavigation()->moveTo(8.5f, (float)GROUND, 14.5f, 1.0f)) << "a path out of the doorway";
        ASSERT_TRUE(goal.canUse()) << difficulty;
        goal.start();
        int steps = 0;
        // The limit of 300 only keeps a goal that fails to end from hanging the test; the expected
        // count lies well below it.
        while (goal.canContinueToUse() && steps < 300) {
            goal.tick();
            steps++;
        }
        if (difficulty == 3) {
            EXPECT_EQ(level->getTile(8, GROUND + 1, 8), 0) << "broken at the 240th step";
        } else {
            EXPECT_EQ(level->getTile(8, GROUND + 1, 8), Tile::door_wood->id) << "stands";
        }
        // The 240th tick brings the countdown to 0, which still lets the goal continue, and the
        // 241st takes it below 0 and ends the loop.
        EXPECT_EQ(steps, 241) << "the countdown ends one step after reaching 0";
        mob->remove();
    }
}

TEST_F(GoalKindsTest, TargetGoalsTakeLivingOverlappingTargets) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    ScriptMob* other = spawn(10.5f, 8.5f);
    // Stands 5 blocks higher than the mob, so the two bodies share no height although the
    // horizontal distance of 4 blocks is well within 16.
    ScriptMob* high = spawn(12.5f, 8.5f, (float)GROUND + 5.0f);
    HurtByTargetGoal retaliate(mob, 16.0f);
    EXPECT_FALSE(retaliate.canUse()) << "nobody hurt it";
    EXPECT_FALSE(retaliate.canAttack(mob, true)) << "never itself";
    EXPECT_FALSE(retaliate.canAttack(high, true)) << "no vertical overlap";
    mob->hurt(other, 1);
    ASSERT_TRUE(retaliate.canUse());
    retaliate.start();
    EXPECT_EQ(mob->getTarget(), other);
    EXPECT_TRUE(retaliate.canContinueToUse());
    // Now 22 blocks away along x, past the reach of 16.
    other->moveTo(30.5f, (float)GROUND, 8.5f, 0, 0);
    EXPECT_FALSE(retaliate.canContinueToUse()) << "beyond reach";
    retaliate.stop();
    EXPECT_EQ(mob->getTarget(), nullptr);

    NearestAttackableTargetGoal hunt(mob, 16.0f);
    EXPECT_FALSE(hunt.canUse()) << "no player";
    Player* p = addPlayer(11.5f, (float)GROUND, 8.5f);
    EXPECT_TRUE(hunt.canUse());
    p->abilities.invulnerable = true;
    EXPECT_FALSE(hunt.canUse()) << "an invulnerable player is left alone";
}

} // namespace
