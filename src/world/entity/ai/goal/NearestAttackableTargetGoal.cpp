/*
 * canUse keeps the nearest acceptable player in target and start makes it the mob's target.
 */
#include "world/entity/ai/goal/NearestAttackableTargetGoal.h"

#include "world/entity/Mob.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

NearestAttackableTargetGoal::NearestAttackableTargetGoal(Mob* mob, float within) : TargetGoal(mob, within, 1) {
    setRequiredControlFlags(FLAG_MOVE);
}

bool NearestAttackableTargetGoal::canUse() {
    // An interval of 0 skips the roll, which also keeps the remainder from dividing by zero.
    if (randomInterval > 0 && mob->random.genrand_int32() % static_cast<unsigned>(randomInterval) != 0) {
        return false;
    }
    Mob* candidate = targetType == PLAYERS ? mob->level->getNearestPlayer(mob, within) : nullptr;
    // canAttack refuses null, and false here rules out invulnerable players.
    if (!canAttack(candidate, false)) return false;
    target = candidate;
    return true;
}

void NearestAttackableTargetGoal::start() { mob->setTarget(target); }
