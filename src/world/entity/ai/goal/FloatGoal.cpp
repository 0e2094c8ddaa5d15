/*
 * While the mob is in water or lava, each tick asks for a jump with a chance of 0.8.
 */
#include "world/entity/ai/goal/FloatGoal.h"

#include "world/entity/Mob.h"
#include "world/entity/ai/JumpControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/level/Level.h"

FloatGoal::FloatGoal(Mob* mob) : mob(mob) {
    setRequiredControlFlags(FLAG_JUMP);
    // Set at construction, so it holds even while the goal is idle.
    mob->getNavigation()->setCanFloat(true);
}

bool FloatGoal::canUse() { return mob->isInWater() || mob->isInLava(); }

void FloatGoal::tick() {
    if (mob->level->random.nextFloat() < 0.8f) mob->getJumpControl()->jump();
}
