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
