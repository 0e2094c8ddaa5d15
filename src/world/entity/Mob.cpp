#include "world/entity/Mob.h"

#include <algorithm>

#include "math/Mth.h"

Mob::Mob() = default;

Mob::~Mob() = default;

void Mob::heal(int amount) { health = std::min(health + amount, getMaxHealth()); }

Vec3 Mob::getLookAngle() {
    const float toRadians = 3.1415927f / 180.0f;
    const float yawRad = yaw * toRadians;
    const float pitchRad = pitch * toRadians;
    const float horizontal = Mth::cos(pitchRad);
    return Vec3(-Mth::sin(yawRad) * horizontal, -Mth::sin(pitchRad), Mth::cos(yawRad) * horizontal);
}

void Mob::die(Entity*) {}

void Mob::swing() {
    if (!swinging || swingTime < 0 || swingTime > 2) {
        swingTime = -1;
        swinging = true;
    }
}

void Mob::travel(float strafe, float forward) {
    moveRelative(strafe, forward, onGround ? 0.1f : flyingSpeed);
    move(motionX, motionY, motionZ);
    motionY -= 0.08f;
    motionX *= 0.91f;
    motionY *= 0.98f;
    motionZ *= 0.91f;
}

void Mob::updateAttackAnim() {
    if (swinging) {
        swingTime++;
        if (swingTime >= 8) {
            swingTime = 0;
            swinging = false;
        }
    } else {
        swingTime = 0;
    }
    attackAnim = (float)swingTime / 8.0f;
}

void Mob::setSharedFlag(int bit, bool value) {
    const signed char next = (signed char)(value ? (sharedFlags | (1 << bit)) : (sharedFlags & ~(1 << bit)));
    if (next != sharedFlags) {
        sharedFlags = next;
        entityData.markDirty();
    }
}
