#pragma once

#include "world/entity/Entity.h"

// A living entity. For now only its health; the entity subsystem grows it.
class Mob : public Entity {
public:
    Mob();
    ~Mob() override;

    bool isMob() const override { return true; }
    virtual int getMaxHealth() const { return 20; }
    // Adds health, up to the maximum.
    virtual void heal(int amount);

    int health = 20;
};
