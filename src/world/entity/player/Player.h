#pragma once

#include "world/entity/Mob.h"
#include "world/entity/player/Abilities.h"
#include "world/entity/player/SimpleFoodData.h"

// A player. For now only its health, abilities and food; the entity
// subsystem grows it.
class Player : public Mob {
public:
    Player();
    ~Player() override;

    bool isPlayer() const override { return true; }
    // Alive and below full health.
    bool isHurt() const { return health > 0 && health < getMaxHealth(); }

    Abilities abilities;
    SimpleFoodData foodData;
};
