/*
 * start halts the creeper and fixes the target, and each tick then sets the swell direction.
 */
#include "world/entity/ai/goal/SwellGoal.h"

#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/Sensing.h"
#include "world/entity/monster/Creeper.h"

SwellGoal::SwellGoal(Creeper* creeper) : creeper(creeper) { setRequiredControlFlags(FLAG_MOVE); }

bool SwellGoal::canUse() {
    // A creeper already swelling keeps the goal beyond the 3 blocks needed to begin, until tick
    // turns the direction back past 7 blocks or out of sight.
    if (creeper->getSwellDir() > 0) return true;
    Mob* t = creeper->getTarget();
    return t != nullptr && creeper->distanceToSqr(t) < 9.0f;
}

void SwellGoal::start() {
    creeper->getNavigation()->stop();
    target = creeper->getTarget();
}

void SwellGoal::stop() { target = nullptr; }

void SwellGoal::tick() {
    Mob* t = target.lock();
    if (t == nullptr || creeper->distanceToSqr(t) > 49.0f || !creeper->getSensing()->canSee(t)) {
        creeper->setSwellDir(-1);
        return;
    }
    creeper->setSwellDir(1);
}
