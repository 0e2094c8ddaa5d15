/*
 * canUse looks for a nearby player holding a listed item, and canContinueToUse runs it again after
 * the scare checks, so the followed player can change during a run. tick looks at the player and
 * walks closer. stop starts the calm-down and gives back the water setting that start saved.
 */
#include "world/entity/ai/goal/TemptGoal.h"

#include <algorithm>
#include <cmath>

#include "world/entity/PathfinderMob.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"

namespace {
// Between two re-pathings while the player keeps its distance.
constexpr int REPATH_STEPS = 10;
} // namespace

TemptGoal::TemptGoal(PathfinderMob* mob, float speed, std::vector<int> items, bool canScare)
    : mob(mob), speed(speed), items(std::move(items)), canScare(canScare) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK);
}

bool TemptGoal::canUse() {
    // Counts calls of canUse, not ticks, so the wait depends on how often the goal is checked.
    if (calmDown > 0) {
        calmDown--;
        return false;
    }
    Player* nearest = mob->level->getNearestPlayer(mob, 10.0f);
    player = nearest;
    if (nearest == nullptr) return false;
    ItemInstance* held = nearest->getSelectedItem();
    if (held == nullptr || held->isNull()) return false;
    return std::find(items.begin(), items.end(), held->getId()) != items.end();
}

bool TemptGoal::canContinueToUse() {
    if (canScare) {
        Player* p = player.lock();
        if (p == nullptr) return false;
        // Within 6 blocks the player may not stray more than 0.4 blocks (0.16 squared) from the
        // stored position. That position is renewed only farther away, so small steps add up.
        if (mob->distanceToSqr(p) < 36.0f) {
            const float dx = p->x - px, dy = p->y - py, dz = p->z - pz;
            if (dx * dx + dy * dy + dz * dz > 0.16f) return false;
            if (std::fabs(p->pitch - pRotX) > 5.0f || std::fabs(p->yaw - pRotY) > 5.0f) return false;
        } else {
            px = p->x;
            py = p->y;
            pz = p->z;
        }
        // The angles are renewed on each check that passes, so a slow turn of under 5 degrees a
        // check does not scare.
        pRotX = p->pitch;
        pRotY = p->yaw;
    }
    return canUse();
}

void TemptGoal::start() {
    if (Player* p = player.lock()) {
        px = p->x;
        py = p->y;
        pz = p->z;
    }
    running = true;
    // Must be read before the next line overwrites it, or stop would restore the wrong value.
    oldAvoidWater = mob->getNavigation()->getAvoidWater();
    mob->getNavigation()->setAvoidWater(false);
}

void TemptGoal::stop() {
    player = nullptr;
    mob->getNavigation()->stop();
    calmDown = CALM_DOWN_STEPS;
    running = false;
    mob->getNavigation()->setAvoidWater(oldAvoidWater);
}

void TemptGoal::tick() {
    Player* p = player.lock();
    if (p == nullptr) return;
    timeToRecalcPath--;
    mob->getLookControl()->setLookAt(p, 30.0f, static_cast<float>(mob->getMaxHeadXRot()));
    // 2.5 blocks squared. The countdown above has already moved on, so a player who steps away may
    // be followed at once.
    if (mob->distanceToSqr(p) < 6.25f) {
        mob->getNavigation()->stop();
        return;
    }
    if (timeToRecalcPath <= 0) {
        mob->getNavigation()->moveTo(p, speed);
        timeToRecalcPath = REPATH_STEPS;
    }
}
