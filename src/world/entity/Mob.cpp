#include "world/entity/Mob.h"

Mob::Mob() = default;

Mob::~Mob() = default;
