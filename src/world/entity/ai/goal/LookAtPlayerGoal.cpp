/*
 * canUse rolls the chance and stores the nearest player, start draws how long to look, and each
 * tick turns the head and counts that time down. The look ends early if the player is gone, dead
 * or beyond lookDistance.
 */
#include "world/entity/ai/goal/LookAtPlayerGoal.h"

#include "world/entity/Mob.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

LookAtPlayerGoal::LookAtPlayerGoal(Mob* mob, float lookDistance) : LookAtPlayerGoal(mob, lookDistance, 0.02f) {}

LookAtPlayerGoal::LookAtPlayerGoal(Mob* mob, float lookDistance, float probability)
    : mob(mob), lookDistance(lookDistance), probability(probability) {
    setRequiredControlFlags(FLAG_LOOK);
}

bool LookAtPlayerGoal::canUse() {
    // The roll comes first, so at 0.02 only about one check in 50 searches for a player.
    if (mob->level->random.nextFloat() >= probability) return false;
    Player* player = mob->level->getNearestPlayer(mob, lookDistance);
    lookAt = player;
    return player != nullptr;
}

bool LookAtPlayerGoal::canContinueToUse() {
    Entity* target = lookAt.lock();
    if (target == nullptr || !target->isAlive()) return false;
    if (mob->distanceToSqr(target) > lookDistance * lookDistance) return false;
    return lookTime > 0;
}

// Gives 40 to 79 ticks.
void LookAtPlayerGoal::start() { lookTime = 40 + static_cast<int>(mob->level->random.genrand_int32() % 40u); }

void LookAtPlayerGoal::stop() { lookAt = nullptr; }

void LookAtPlayerGoal::tick() {
    Entity* target = lookAt.lock();
    if (target != nullptr) {
        mob->getLookControl()->setLookAt(target->x, target->y + target->getHeadHeight(), target->z, 10.0f,
                                         static_cast<float>(mob->getMaxHeadXRot()));
    }
    lookTime--;
}
