#include "world/entity/Mob.h"

#include <algorithm>

Mob::Mob() = default;

Mob::~Mob() = default;

void Mob::heal(int amount) { health = std::min(health + amount, getMaxHealth()); }
