/*
 * Chases the mob's target and fires on a countdown while it is in sight and in range. canUse
 * stores the target as a temporary pointer, and tick and fireAtTarget lock it again before use,
 * since the entity may be gone. Sight comes from the shared sensing cache, and movement goes
 * through the navigation.
 */
#include "world/entity/ai/goal/ArrowAttackGoal.h"

#include <algorithm>
#include <cmath>

#include "world/entity/Mob.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/Sensing.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/Snowball.h"
#include "world/level/Level.h"

ArrowAttackGoal::ArrowAttackGoal(Mob* mob, float speed, int projectileType, int attackInterval)
    : level(mob->level), mob(mob), speed(speed), projectileType(projectileType),
      attackInterval(attackInterval) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK);
}

bool ArrowAttackGoal::canUse() {
    Mob* t = mob->getTarget();
    if (t == nullptr) return false;
    target = t;
    return true;
}

bool ArrowAttackGoal::canContinueToUse() {
    if (target.lock() == nullptr) return false;
    // canUse also switches to the mob's present target. Without one, the goal goes on with the old
    // target until the path is done.
    return canUse() || !mob->getNavigation()->isDone();
}

void ArrowAttackGoal::stop() { target = nullptr; }

void ArrowAttackGoal::tick() {
    Mob* t = target.lock();
    if (t == nullptr) return;
    const float d2 = mob->distanceToSqr(t->x, t->box.minY, t->z);
    const bool sees = mob->getSensing()->canSee(t);
    // A single step without sight starts the count again.
    seeTime = sees ? seeTime + 1 : 0;
    if (sees && d2 <= 100.0f) {
        // The mob keeps closing in until it has seen the target for 20 steps in a row, but may
        // shoot before that.
        if (seeTime >= 20) {
            mob->getNavigation()->stop();
        } else {
            mob->getNavigation()->moveTo(t, speed);
        }
        mob->getLookControl()->setLookAt(t, 30.0f, 30.0f);
        attackTime = std::max(attackTime - 1, 0);
        if (attackTime == 0) {
            fireAtTarget();
            attackTime = attackInterval;
        }
        return;
    }
    mob->getNavigation()->moveTo(t, speed);
    mob->getLookControl()->setLookAt(t, 30.0f, 30.0f);
    // The countdown also runs out of range or sight, so a shot can follow as soon as the target is
    // back.
    attackTime = std::max(attackTime - 1, 0);
}

void ArrowAttackGoal::fireAtTarget() {
    Mob* t = target.lock();
    if (t == nullptr || level == nullptr) return;
    Entity* shot = nullptr;
    if (projectileType == ARROW) {
        shot = new Arrow(level, mob, t, 1.6f, 12.0f);
    } else if (projectileType == SNOWBALL) {
        auto* ball = new Snowball(level, mob);
        const float dx = t->x - mob->x;
        const float dz = t->z - mob->z;
        const float dy = t->y + t->getHeadHeight() - 1.1f - ball->y;
        // Aims higher with distance to make up for the fall: 10 blocks away adds 2 to dy.
        ball->shoot(dx, dy + std::sqrt(dx * dx + dz * dz) * 0.2f, dz, 1.6f, 12.0f);
        shot = ball;
    }
    if (shot == nullptr) return;
    level->playSound(mob, "random.bow", 1.0f, 1.0f / (level->random.nextFloat() * 0.4f + 0.8f));
    // A shot the level refuses still belongs to this method.
    if (!level->addEntity(shot)) delete shot;
}
