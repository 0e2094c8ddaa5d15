/*
 * Starts on about one check in 50; start picks a direction and a duration, and each tick looks
 * that way from the mob's current position.
 */
#include "world/entity/ai/goal/RandomLookAroundGoal.h"

#include <cmath>

#include "world/entity/Mob.h"
#include "world/entity/ai/LookControl.h"
#include "world/level/Level.h"

RandomLookAroundGoal::RandomLookAroundGoal(Mob* mob) : mob(mob) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK);
}

bool RandomLookAroundGoal::canUse() { return mob->level->random.nextFloat() < 0.02f; }

// Zero still counts, so a draw of 20 takes 21 ticks to run out.
bool RandomLookAroundGoal::canContinueToUse() { return lookTime >= 0; }

void RandomLookAroundGoal::start() {
    // A full turn in radians, giving a point one block from the mob.
    const float angle = mob->level->random.nextFloat() * (2.0f * 3.1416f);
    relX = std::cos(angle);
    relZ = std::sin(angle);
    lookTime = 20 + static_cast<int>(mob->level->random.genrand_int32() % 20u);
}

void RandomLookAroundGoal::tick() {
    lookTime--;
    mob->getLookControl()->setLookAt(mob->x + relX, mob->y + mob->getHeadHeight(), mob->z + relZ, 10.0f,
                                     static_cast<float>(mob->getMaxHeadXRot()));
}
