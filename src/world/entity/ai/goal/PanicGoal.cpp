/*
 * Once another mob has hurt this one, canUse draws a random spot and start runs there; without a
 * spot the goal does not start. It lasts until the navigation is done.
 */
#include "world/entity/ai/goal/PanicGoal.h"

#include "math/RandomPos.h"
#include "world/entity/PathfinderMob.h"
#include "world/entity/ai/PathNavigation.h"

PanicGoal::PanicGoal(PathfinderMob* mob, float speed) : mob(mob), speed(speed) {
    setRequiredControlFlags(FLAG_MOVE);
}

bool PanicGoal::canUse() {
    if (mob->getLastHurtByMob() == nullptr) return false;
    return RandomPos::generateRandomPos(wanted, mob, 5, 4, nullptr);
}

bool PanicGoal::canContinueToUse() { return !mob->getNavigation()->isDone(); }

void PanicGoal::start() { mob->getNavigation()->moveTo(wanted.x, wanted.y, wanted.z, speed); }
