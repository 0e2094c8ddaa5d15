#include "world/entity/Mob.h"

#include <algorithm>

#include "math/Mth.h"

Mob::Mob() = default;

Mob::~Mob() = default;

void Mob::heal(int amount) { health = std::min(health + amount, getMaxHealth()); }

Vec3 Mob::getLookAngle() {
    const float toRadians = 3.1415927f / 180.0f;
    const float yaw = yRot * toRadians;
    const float pitch = xRot * toRadians;
    const float horizontal = Mth::cos(pitch);
    return Vec3(-Mth::sin(yaw) * horizontal, -Mth::sin(pitch), Mth::cos(yaw) * horizontal);
}
