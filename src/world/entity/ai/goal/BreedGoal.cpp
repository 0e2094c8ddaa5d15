/*
 * Brings an animal in love to a partner and creates their child. canUse finds the partner and
 * holds it as a temporary pointer, tick walks toward it while counting steps, and breed does the
 * rest when the count is full. The partner is locked anew in each method, as it may vanish between
 * steps.
 */
#include "world/entity/ai/goal/BreedGoal.h"

#include <vector>

#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/animal/Animal.h"
#include "world/level/Level.h"

BreedGoal::BreedGoal(Animal* animal, float speed) : animal(animal), level(animal->level), speed(speed) {
    setRequiredControlFlags(FLAG_MOVE | FLAG_LOOK);
}

bool BreedGoal::canUse() {
    if (!animal->isInLove()) return false;
    Animal* found = getFreePartner();
    partner = found;
    return found != nullptr;
}

Animal* BreedGoal::getFreePartner() {
    const AABB& b = animal->box;
    const AABB area(b.minX - 8.0f, b.minY - 8.0f, b.minZ - 8.0f, b.maxX + 8.0f, b.maxY + 8.0f, b.maxZ + 8.0f);
    std::vector<Entity*> candidates;
    world()->getEntitiesOfType(animal->getEntityTypeId(), area, candidates);
    for (Entity* e : candidates) {
        auto* other = dynamic_cast<Animal*>(e);
        if (other != nullptr && animal->canMate(other)) return other;
    }
    return nullptr;
}

bool BreedGoal::canContinueToUse() {
    Animal* other = partner.lock();
    // Checked anew because the partner can die or fall out of love on the way.
    return other != nullptr && other->isAlive() && other->isInLove() && loveTime < BREED_STEPS;
}

void BreedGoal::stop() {
    partner = nullptr;
    // The count must start from zero for the next partner, or breed would come too early.
    loveTime = 0;
}

void BreedGoal::tick() {
    Animal* other = partner.lock();
    if (other == nullptr) return;
    animal->getLookControl()->setLookAt(other, 10.0f, static_cast<float>(animal->getMaxHeadXRot()));
    animal->getNavigation()->moveTo(other, speed);
    loveTime++;
    // Counts steps of the goal, not closeness: distance is not tested here.
    if (loveTime == BREED_STEPS) breed();
}

void BreedGoal::breed() {
    Animal* other = partner.lock();
    if (other == nullptr) return;
    Animal* child = animal->getBreedOffspring(other);
    // Love ends for both before the child is checked, so a null child still uses it up, but leaves
    // both ages alone.
    animal->resetLove();
    other->resetLove();
    if (child == nullptr) return;
    animal->setAge(6000);
    other->setAge(6000);
    child->setAge(-24000);
    // Placed at the parent before it joins the level.
    child->moveTo(animal->x, animal->y, animal->z, 0.0f, 0.0f);
    if (!world()->addEntity(child)) {
        // The level did not take the child, so it is freed here; the parents keep their new age.
        delete child;
        return;
    }
    for (int i = 0; i < 7; i++) Animal::addHeart(animal, world()->random);
}

Level* BreedGoal::world() const { return level != nullptr ? level : animal->level; }
