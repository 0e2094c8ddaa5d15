#include "world/entity/Entity.h"
#include <cmath>

int Entity::entityCounter = 0;

Entity::Entity() : entityId(++entityCounter) {}

Entity::~Entity() = default;

void Entity::setPos(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
}

bool Entity::hurt(Entity*, int) { return false; }

void Entity::rideTick() { tick(); }

void Entity::ride(Entity* mount) {
    if (riding != nullptr && riding->rider == this) riding->rider = nullptr;
    riding = mount;
    if (mount != nullptr) {
        if (mount->rider != nullptr && mount->rider != this) mount->rider->riding = nullptr;
        mount->rider = this;
    }
}

float Entity::distanceToSqr(float px, float py, float pz) const {
    const float dx = x - px, dy = y - py, dz = z - pz;
    return dx * dx + dy * dy + dz * dz;
}

void Entity::moveTo(float px, float py, float pz, float yaw, float pitch) {
    xo = xOld = px;
    yo = yOld = py;
    zo = zOld = pz;
    yRot = yRotO = yaw;
    xRot = xRotO = pitch;
    setPos(px, py, pz);
}

float Entity::distanceTo(float px, float py, float pz) const {
    return std::sqrt(distanceToSqr(px, py, pz));
}
