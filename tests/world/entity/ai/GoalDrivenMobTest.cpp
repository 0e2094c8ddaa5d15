/*
 * Runs whole mob ticks to check that goal, navigation, controls and movement work as one chain.
 * The goal asks the navigation for a path, the navigation gives the move control points to walk
 * to, and the loops tick the mob until it gets there or 200 ticks have passed.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "math/Mth.h"
#include "world/entity/ai/Goal.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/support/MobWorld.h"

using namespace testworld;

namespace {

// Walks its mob to a fixed point through the navigation, as the stroll
// and follow goals do.
class WalkToGoal : public Goal {
public:
    WalkToGoal(Mob* mob, float x, float z) : mob(mob), x(x), z(z) { setRequiredControlFlags(FLAG_MOVE); }
    bool canUse() override { return !arrived(); }
    // A plan that fails or stops short also leaves the navigation done; the goal then ends, and
    // canUse lets it try again.
    bool canContinueToUse() override { return !mob->getNavigation()->isDone(); }
    void start() override { mob->getNavigation()->moveTo(x, mob->y, z, 1.0f); }
    bool arrived() const { return std::fabs(mob->x - x) < 1.0f && std::fabs(mob->z - z) < 1.0f; }

private:
    Mob* mob;
    float x, z;
};

class GoalDrivenMobTest : public MobWorldTest {};

TEST_F(GoalDrivenMobTest, AGoalWalksTheMobThroughNavigationControlsAndMovement) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    mob->newAi = true;
    mob->onGround = true;
    mob->goalSelector.addGoal(1, new WalkToGoal(mob, 8.5f, 16.5f), true);
    float widestGap = 0.0f;
    int ticks = 0;
    for (; ticks < 200; ticks++) {
        mob->tick();
        if (mob->isFollowingPath()) {
            widestGap = std::max(widestGap, std::fabs(Mth::wrapDegrees(mob->yHeadRot - mob->yBodyRot)));
        }
        if (std::fabs(mob->z - 16.5f) < 1.0f && mob->getNavigation()->isDone()) break;
    }
    // Equal to 200 when the loop ran out before the mob arrived.
    EXPECT_LT(ticks, 200);
    EXPECT_NEAR(mob->x, 8.5f, 0.6f);
    EXPECT_NEAR(mob->z, 16.5f, 1.0f);
    EXPECT_LE(widestGap, 75.01f);
    // Walking +z the mob faces yaw 0, its body too.
    EXPECT_NEAR(Mth::wrapDegrees(mob->yaw), 0.0f, 31.0f);
}

TEST_F(GoalDrivenMobTest, GoalDrivenMobsClimbAStepOnTheirWay) {
    // The rock is one tile high from z 12 onward, so the mob has to jump once and must end with
    // its box one above GROUND.
    fill(0, GROUND, 12, 31, GROUND, 31, Tile::rock->id); // a step up across the way
    ScriptMob* mob = spawn(8.5f, 8.5f);
    mob->newAi = true;
    mob->onGround = true;
    mob->goalSelector.addGoal(1, new WalkToGoal(mob, 8.5f, 15.5f), true);
    for (int tick = 0; tick < 200 && mob->z < 14.5f; tick++) mob->tick();
    EXPECT_GT(mob->z, 14.5f);
    EXPECT_NEAR(mob->box.minY, (float)GROUND + 1.0f, 0.01f);
}

} // namespace
