/*
 * Looks an entity's id up in two sets and asks the mob only on a miss; the answer stands until
 * reset.
 */
#include "world/entity/ai/Sensing.h"

#include "world/entity/Mob.h"

void Sensing::reset() {
    seen.clear();
    unseen.clear();
}

bool Sensing::canSee(Entity* entity) {
    if (seen.count(entity->entityId) != 0) return true;
    if (unseen.count(entity->entityId) != 0) return false;
    const bool visible = mob->canSee(entity);
    (visible ? seen : unseen).insert(entity->entityId);
    return visible;
}
