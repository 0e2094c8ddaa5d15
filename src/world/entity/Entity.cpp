#include "world/entity/Entity.h"

int Entity::entityCounter = 0;

Entity::Entity() : entityId(++entityCounter) {}

Entity::~Entity() = default;

void Entity::setPos(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
}

bool Entity::hurt(Entity*, int) { return false; }

float Entity::distanceToSqr(float px, float py, float pz) const {
    const float dx = x - px, dy = y - py, dz = z - pz;
    return dx * dx + dy * dy + dz * dz;
}

float Entity::distanceToSqr(const Entity* other) const {
    return distanceToSqr(other->x, other->y, other->z);
}
