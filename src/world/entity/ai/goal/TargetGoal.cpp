/*
 * canAttack vets a new target and canContinueToUse keeps checking the mob's current one; stop
 * clears it.
 */
#include "world/entity/ai/goal/TargetGoal.h"

#include "world/entity/Mob.h"
#include "world/entity/ai/Sensing.h"
#include "world/entity/player/Player.h"

bool TargetGoal::canContinueToUse() {
    Mob* t = mob->getTarget();
    if (t == nullptr || !t->isAlive()) return false;
    if (mob->distanceToSqr(t) > within * within) return false;
    if (mustSee != 0) return mob->getSensing()->canSee(t);
    return true;
}

void TargetGoal::stop() { mob->setTarget(nullptr); }

bool TargetGoal::canAttack(Mob* t, bool allowInvulnerable) {
    if (t == nullptr || t == mob || !t->isAlive()) return false;
    // The two boxes must overlap in height: a mob spanning 64 to 65.8 refuses a target whose feet
    // are at 66.
    if (!(t->box.maxY > mob->box.minY && t->box.minY < mob->box.maxY)) return false;
    if (t->isPlayer() && !allowInvulnerable && static_cast<Player*>(t)->abilities.invulnerable) return false;
    if (mustSee != 0 && !mob->getSensing()->canSee(t)) return false;
    return true;
}
