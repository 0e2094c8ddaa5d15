/*
 * canUse builds a path to the mob's target and start hands it to the navigation, so both must run
 * in that order. Each tick then looks at the target, renews the path from time to time and strikes
 * when the target is in reach and the cooldown is over.
 */
#include "world/entity/ai/goal/MeleeAttackGoal.h"

#include <algorithm>

#include "world/entity/Mob.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/Sensing.h"
#include "world/level/Level.h"

MeleeAttackGoal::MeleeAttackGoal(Mob* mob, float speed, bool trackTarget)
    : level(mob->level), mob(mob), speed(speed), trackTarget(trackTarget) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK);
}

MeleeAttackGoal::~MeleeAttackGoal() {
    path.reset();
    target = nullptr;
}

bool MeleeAttackGoal::canUse() {
    Mob* t = mob->getTarget();
    if (t == nullptr) return false;
    target = t;
    path = mob->getNavigation()->createPath(t);
    return path != nullptr;
}

bool MeleeAttackGoal::canContinueToUse() {
    if (mob->getTarget() == nullptr) return false;
    Mob* t = target.lock();
    if (t == nullptr || !t->isAlive()) return false;
    // Without trackTarget the chase ends as soon as the navigation has no path left to follow.
    return trackTarget || !mob->getNavigation()->isDone();
}

void MeleeAttackGoal::start() {
    mob->getNavigation()->moveTo(std::move(path), speed);
    path.reset();
    timeToRecalcPath = 0;
}

void MeleeAttackGoal::stop() {
    target = nullptr;
    mob->getNavigation()->stop();
}

void MeleeAttackGoal::tick() {
    Mob* t = target.lock();
    if (t == nullptr) return;
    mob->getLookControl()->setLookAt(t, 30.0f, 30.0f);
    if (trackTarget || mob->getSensing()->canSee(t)) {
        if (--timeToRecalcPath <= 0) {
            // A new path every 4 to 10 ticks.
            timeToRecalcPath = 4 + static_cast<int>(level->random.genrand_int32() % 7u);
            mob->getNavigation()->moveTo(t, speed);
        }
    }
    // The cooldown also runs down out of reach, and neither start nor stop resets it.
    attackTime = std::max(attackTime - 1, 0);
    // A mob 0.6 wide reaches 1.2 blocks, compared below as 1.44 squared.
    const float reach = mob->boxWidth * 2.0f;
    if (mob->distanceToSqr(t->x, t->box.minY, t->z) > reach * reach) return;
    if (attackTime <= 0) {
        attackTime = ATTACK_INTERVAL;
        mob->doHurtTarget(t);
    }
}
