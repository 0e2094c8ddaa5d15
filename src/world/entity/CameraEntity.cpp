#include "world/entity/CameraEntity.h"

#include "world/level/Level.h"

CameraEntity::CameraEntity(Level* lvl) : Mob(lvl) {
    // Above the middle of the world, looking straight down.
    moveTo(128.0f, 72.0f, 128.0f, 0.0f, 90.0f);
}

void CameraEntity::tick() {
    if (followId < 0) return;
    // Jumps rather than glides: nothing to interpolate between.
    prevX = lastTickX = x;
    prevY = lastTickY = y;
    prevZ = lastTickZ = z;
    prevYaw = yaw;
    prevPitch = pitch;
    Entity* followed = level != nullptr ? level->getEntity(followId) : nullptr;
    if (followed != nullptr) setPos(followed->x, followed->y + HOVER_HEIGHT, followed->z);
}
