/*
 * Tests the controls that turn a mob's wishes into rotation, speed and jumps, ticking them by hand
 * so that a single step can be checked. A test sets a wish, and the control's next tick writes the
 * result into the mob's fields. The body control instead reacts to how position and head have
 * changed, and sensing remembers sight answers until the next AI step. The last test runs that
 * whole step, which ticks the controls itself.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "world/entity/ai/BodyControl.h"
#include "world/entity/ai/JumpControl.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/MoveControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/Sensing.h"
#include "world/support/MobWorld.h"

using namespace testworld;

namespace {

class ControlsTest : public MobWorldTest {};

// The wish is set again each time because a tick uses it up. Straight behind is an exact half
// turn, which the expected yaws fix to the negative side: six steps of 30, then nothing left to
// turn.
TEST_F(ControlsTest, MoveControlTurnsAtMostThirtyDegreesAndSetsTheSpeed) {
    ScriptMob* mob = spawn(8.5f, 20.5f);
    mob->yaw = 0.0f; // facing +z
    std::vector<float> yaws;
    for (int tick = 0; tick < 7; tick++) {
        mob->getMoveControl()->setWantedPosition(8.5f, (float)GROUND, 10.5f, 0.5f); // straight behind
        mob->getMoveControl()->tick();
        yaws.push_back(mob->yaw);
    }
    const std::vector<float> expected = {-30, -60, -90, -120, -150, -180, -180};
    ASSERT_EQ(yaws.size(), expected.size());
    for (size_t i = 0; i < yaws.size(); i++) {
        EXPECT_NEAR(Mth::wrapDegrees(yaws[i] - expected[i]), 0.0f, 0.01f) << "tick " << i;
    }
    EXPECT_FLOAT_EQ(mob->speed, 0.125f); // half the base speed of 0.25
    EXPECT_FLOAT_EQ(mob->yya, 0.125f);
    EXPECT_FALSE(mob->getMoveControl()->hasWanted());

    // With the wish used up the forward input goes back to 0.
    mob->getMoveControl()->tick();
    EXPECT_EQ(mob->yya, 0.0f);
}

TEST_F(ControlsTest, MoveControlStandsStillAtTheWantedPoint) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    mob->yaw = 33.0f;
    mob->yya = 0.7f;
    // Only 0.0004 away in x: the yaw must be kept, while the old forward input must be cleared.
    mob->getMoveControl()->setWantedPosition(8.5004f, (float)GROUND, 8.5f, 1.0f);
    mob->getMoveControl()->tick();
    EXPECT_EQ(mob->yaw, 33.0f);
    EXPECT_EQ(mob->yya, 0.0f);
    EXPECT_EQ(mob->speed, 0.0f);

    // Comparisons with NaN are false, so a check for a distance below some minimum would let this
    // target through and the yaw would become NaN.
    mob->getMoveControl()->setWantedPosition(NAN, (float)GROUND, 8.5f, 1.0f);
    mob->getMoveControl()->tick();
    EXPECT_EQ(mob->yaw, 33.0f);
}

// The distance limit of 1.0 is itself excluded, so 0.9 jumps and 1.0 does not. The move control
// just files the request; the jump control's tick turns it into mob->jumping and drops it, so the
// following tick clears the flag.
TEST_F(ControlsTest, MoveControlJumpsOnlyForAStepUpCloseBy) {
    struct Row {
        const char* name;
        float dz;
        float dy;
        bool jumps;
    };
    const Row rows[] = {
        {"one higher and 0.9 away", 0.9f, 1.0f, true},
        {"one higher and 1.0 away", 1.0f, 1.0f, false},
        {"level and close", 0.5f, 0.0f, false},
        {"lower and close", 0.5f, -1.0f, false},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(8.5f, 8.5f);
        mob->getMoveControl()->setWantedPosition(8.5f, (float)GROUND + row.dy, 8.5f + row.dz, 1.0f);
        mob->getMoveControl()->tick();
        EXPECT_EQ(mob->getJumpControl()->isJumpWanted(), row.jumps) << row.name;
        mob->getJumpControl()->tick();
        EXPECT_EQ(mob->jumping, row.jumps) << row.name;
        // A jump request lasts one step.
        mob->getJumpControl()->tick();
        EXPECT_FALSE(mob->jumping) << row.name;
        mob->remove();
    }
}

// The pitch drops to 0 at once, but the head turns back by at most 10 degrees a tick: from 35 to
// 25, 15 and 5, then by the 5 that remain.
TEST_F(ControlsTest, LookControlWithoutAWishLevelsThePitchAndDriftsToTheBody) {
    ScriptMob* mob = spawn();
    mob->yBodyRot = 0.0f;
    mob->yHeadRot = 35.0f;
    mob->pitch = 25.0f;
    const float heads[] = {25.0f, 15.0f, 5.0f, 0.0f};
    for (float head : heads) {
        mob->getLookControl()->tick();
        EXPECT_EQ(mob->pitch, 0.0f);
        EXPECT_NEAR(mob->yHeadRot, head, 1e-4);
    }
}

TEST_F(ControlsTest, LookControlTurnsTowardTheWishWithinItsLimits) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    ScriptMob* east = spawn(18.5f, 8.5f); // yaw -90 from the mob, eyes level
    mob->yBodyRot = 0.0f;
    mob->yHeadRot = 0.0f;
    mob->getLookControl()->setLookAt(east, 30.0f, 40.0f);
    EXPECT_NEAR(mob->getLookControl()->getWantedY(), east->y + east->getHeadHeight(), 1e-5);
    mob->getLookControl()->tick();
    EXPECT_NEAR(mob->yHeadRot, -30.0f, 1e-3);
    EXPECT_NEAR(mob->pitch, 0.0f, 1e-3);

    // A point far above: the pitch is limited to the step.
    mob->getLookControl()->setLookAt(8.5f, (float)GROUND + 100.0f, 9.5f, 10.0f, 40.0f);
    mob->getLookControl()->tick();
    // Up is negative. The point is almost overhead, near -90, so the limit of 40 decides the
    // result.
    EXPECT_NEAR(mob->pitch, -40.0f, 1e-3);

    // Things that are not mobs are looked at in the middle of their box.
    Entity block;
    block.setPos(8.5f, 70.0f, 12.5f);
    mob->getLookControl()->setLookAt(&block, 10.0f, 10.0f);
    EXPECT_NEAR(mob->getLookControl()->getWantedY(), (block.box.minY + block.box.maxY) * 0.5f, 1e-5);
}

TEST_F(ControlsTest, WhileFollowingAPathTheHeadKeepsWithin75DegreesOfTheBody) {
    struct Row {
        const char* name;
        bool path;
        float head;
    };
    // The wanted point lies 120 degrees to the mob's right.
    const Row rows[] = {{"following a path", true, 75.0f}, {"with the navigation done", false, 120.0f}};
    for (const Row& row : rows) {
        ScriptMob* mob = spawn(30.5f, 30.5f);
        mob->yBodyRot = 0.0f;
        mob->yHeadRot = 0.0f;
        mob->onGround = true; // paths are planned from the ground
        if (row.path) {
            ASSERT_TRUE(mob->getNavigation()->moveTo(30.5f, (float)GROUND, 40.5f, 1.0f)) << row.name;
        }
        ASSERT_EQ(mob->isFollowingPath(), row.path) << row.name;
        // Yaw 0 points along +z while cos and sin measure from +x, hence the added 90: yaw 120
        // becomes 210 degrees, a point about 4.33 lower in x and 2.5 lower in z. The yaw limit of
        // 180 below allows the whole turn in one tick, so it does not hide the 75 degree limit.
        const float a = (120.0f + 90.0f) * 3.1416f / 180.0f;
        mob->getLookControl()->setLookAt(30.5f + 5.0f * std::cos(a), mob->y + mob->getHeadHeight(),
                                         30.5f + 5.0f * std::sin(a), 180.0f, 40.0f);
        mob->getLookControl()->tick();
        EXPECT_NEAR(mob->yHeadRot, row.head, 0.01f) << row.name;
        mob->remove();
    }
}

// The allowed gap between head and body is 75 for ten still ticks, then shrinks by 7.5 a tick to 0
// at tick 20, and the body turns just enough to stay within it. With the head at 60, tick 12
// allows exactly 60 and moves nothing; tick 13 allows 52.5 and pulls the body to 7.5.
TEST_F(ControlsTest, BodyStandingStillFollowsASteadyHeadOverTicksElevenToTwenty) {
    ScriptMob* mob = spawn();
    mob->prevX = mob->x;
    mob->prevZ = mob->z;
    mob->yBodyRot = 0.0f;
    mob->yHeadRot = 60.0f;
    BodyControl* body = mob->getBodyControl();
    body->clientTick(); // the head moved more than 15 degrees: the count starts
    EXPECT_EQ(body->getTimeStill(), 0);
    std::vector<float> bodies;
    for (int tick = 1; tick <= 20; tick++) {
        body->clientTick();
        bodies.push_back(mob->yBodyRot);
    }
    for (int tick = 1; tick <= 12; tick++) EXPECT_NEAR(bodies[tick - 1], 0.0f, 1e-4) << "tick " << tick;
    EXPECT_NEAR(bodies[12], 7.5f, 1e-3);  // gap 52.5 at tick 13
    EXPECT_NEAR(bodies[16], 37.5f, 1e-3); // gap 22.5 at tick 17
    EXPECT_NEAR(bodies[18], 52.5f, 1e-3); // gap 7.5 at tick 19
    EXPECT_NEAR(bodies[19], 60.0f, 1e-4); // the body follows the head exactly
    EXPECT_NEAR(mob->yaw, 60.0f, 1e-4);

    // Turning the head by more than 15 degrees starts the count again.
    mob->yHeadRot = 80.0f;
    body->clientTick();
    EXPECT_EQ(body->getTimeStill(), 0);
    // The new count allows a gap of 75 again, so the 20 degrees to the head no longer pull the
    // body.
    EXPECT_NEAR(mob->yBodyRot, 60.0f, 1e-4);
    mob->yHeadRot = 90.0f; // ten more is steady enough
    body->clientTick();
    EXPECT_EQ(body->getTimeStill(), 1);
}

TEST_F(ControlsTest, AMovingBodyTurnsTenDegreesATickAndDragsTheHead) {
    ScriptMob* mob = spawn();
    mob->prevX = mob->x - 0.2f;
    mob->prevZ = mob->z;
    mob->yaw = 90.0f;
    mob->yBodyRot = 0.0f;
    mob->yHeadRot = -80.0f;
    mob->getBodyControl()->clientTick();
    // The body turns first, and the head is then held within 75 of its new angle: -80 becomes -65.
    // Against the old body angle it would be -75.
    EXPECT_NEAR(mob->yBodyRot, 10.0f, 1e-4);
    EXPECT_NEAR(mob->yHeadRot, 10.0f - 75.0f, 1e-4);
    EXPECT_EQ(mob->getBodyControl()->getTimeStill(), 0);
    EXPECT_EQ(mob->yaw, 90.0f);
}

// Counts the sight checks that reach the mob, so an answer taken from the sensing cache leaves
// asked unchanged.
class CountingMob : public ScriptMob {
public:
    using ScriptMob::ScriptMob;
    bool canSee(Entity* e) override {
        asked++;
        return e->x > x;
    }
    int asked = 0;
};

TEST_F(ControlsTest, SensingAsksForEachEntityOncePerStep) {
    auto* mob = new CountingMob(level.get());
    mob->moveTo(8.5f, (float)GROUND, 8.5f, 0, 0);
    level->addEntity(mob);
    ScriptMob* ahead = spawn(12.5f, 8.5f);
    ScriptMob* behind = spawn(4.5f, 8.5f);
    Sensing* sensing = mob->getSensing();
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(sensing->canSee(ahead));
        EXPECT_FALSE(sensing->canSee(behind));
    }
    // Six queries, two checks: the negative answer is remembered as well as the positive one.
    EXPECT_EQ(mob->asked, 2);
    // The goal AI step starts with an empty cache.
    mob->newAi = true;
    mob->newServerAiStep();
    EXPECT_TRUE(sensing->canSee(ahead));
    EXPECT_EQ(mob->asked, 3);
}

// Both wishes are set before the step and have taken effect right after it. The target lies at yaw
// -90, of which one tick covers 30 degrees.
TEST_F(ControlsTest, GoalAiStepRunsTheControlsAfterTheGoals) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    mob->newAi = true;
    mob->yaw = 0.0f;
    mob->getMoveControl()->setWantedPosition(12.5f, (float)GROUND, 8.5f, 1.0f);
    mob->getJumpControl()->jump();
    mob->newServerAiStep();
    EXPECT_NEAR(mob->yaw, -30.0f, 1e-3);
    EXPECT_TRUE(mob->jumping);
    EXPECT_FLOAT_EQ(mob->yya, 0.25f);
    EXPECT_EQ(mob->noActionTime, 1); // no player anywhere
}

} // namespace
