/*
 * canUse finds the nearest adult of the baby's entity type and keeps it in parent, which the later
 * checks and ticks lock again before use. start clears the countdown, so the first tick paths at
 * once and then every tenth does.
 */
#include "world/entity/ai/goal/FollowParentGoal.h"

#include <limits>
#include <vector>

#include "world/entity/ai/PathNavigation.h"
#include "world/entity/animal/Animal.h"
#include "world/level/Level.h"

FollowParentGoal::FollowParentGoal(Animal* animal, float speed) : animal(animal), speed(speed) {}

bool FollowParentGoal::canUse() {
    if (animal->getAge() >= 0) return false;
    const AABB& b = animal->box;
    const AABB area(b.minX - 8.0f, b.minY - 4.0f, b.minZ - 8.0f, b.maxX + 8.0f, b.maxY + 4.0f, b.maxZ + 8.0f);
    std::vector<Entity*> candidates;
    animal->level->getEntitiesOfType(animal->getEntityTypeId(), area, candidates);
    Animal* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (Entity* e : candidates) {
        auto* adult = dynamic_cast<Animal*>(e);
        if (adult == nullptr || adult == animal || adult->getAge() < 0) continue;
        const float d2 = animal->distanceToSqr(adult);
        if (d2 <= bestDist) { // a later one wins ties
            bestDist = d2;
            best = adult;
        }
    }
    // Distances are squared, so 9 means 3 blocks. A baby that close to its nearest adult stays
    // put.
    if (best == nullptr || bestDist < 9.0f) return false;
    parent = best;
    return true;
}

bool FollowParentGoal::canContinueToUse() {
    Animal* adult = parent.lock();
    if (adult == nullptr || !adult->isAlive()) return false;
    const float d2 = animal->distanceToSqr(adult);
    // The upper bound is 16 blocks squared, wider than the search box, so a parent that walks
    // ahead is not lost at once.
    return d2 >= 9.0f && d2 <= 256.0f;
}

void FollowParentGoal::start() { timeToRecalcPath = 0; }

void FollowParentGoal::stop() { parent = nullptr; }

void FollowParentGoal::tick() {
    if (--timeToRecalcPath > 0) return;
    timeToRecalcPath = 10;
    if (Animal* adult = parent.lock()) animal->getNavigation()->moveTo(adult, speed);
}
