/*
 * canUse draws a random spot and start walks there until the navigation is done.
 */
#include "world/entity/ai/goal/RandomStrollGoal.h"

#include "math/RandomPos.h"
#include "world/entity/PathfinderMob.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/level/Level.h"

RandomStrollGoal::RandomStrollGoal(PathfinderMob* mob, float speed) : mob(mob), speed(speed) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK);
}

bool RandomStrollGoal::canUse() {
    // A mob idle for 100 or more does not wander. Otherwise one check in 120 goes on to look for a
    // spot.
    if (mob->getNoActionTime() >= 100) return false;
    if (mob->level->random.genrand_int32() % 120u != 0) return false;
    return RandomPos::generateRandomPos(wanted, mob, 10, 7, nullptr);
}

bool RandomStrollGoal::canContinueToUse() { return !mob->getNavigation()->isDone(); }

void RandomStrollGoal::start() { mob->getNavigation()->moveTo(wanted.x, wanted.y, wanted.z, speed); }
