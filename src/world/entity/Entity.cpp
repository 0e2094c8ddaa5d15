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
