/*
 * Makes the mob's last attacker its target; mustSee is 0, so the attacker need not be in sight.
 */
#include "world/entity/ai/goal/HurtByTargetGoal.h"

#include "world/entity/Mob.h"

HurtByTargetGoal::HurtByTargetGoal(Mob* mob, float within) : TargetGoal(mob, within, 0) {
    setRequiredControlFlags(FLAG_MOVE);
}

bool HurtByTargetGoal::canUse() { return canAttack(mob->getLastHurtByMob(), true); }

void HurtByTargetGoal::start() { mob->setTarget(mob->getLastHurtByMob()); }
