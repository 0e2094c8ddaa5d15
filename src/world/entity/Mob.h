#pragma once

#include "math/Random.h"
#include "math/Vec3.h"
#include "world/entity/Entity.h"

// A living entity. For now it carries only what the foundation and the
// application services read; the entity subsystem grows it.
class Mob : public Entity {
public:
    Mob();
    ~Mob() override;

    bool isMob() const override { return true; }
    virtual int getMaxHealth() const { return 20; }
    // Adds health, up to the maximum.
    virtual void heal(int amount);
    // The unit view direction from the yaw and pitch.
    virtual Vec3 getLookAngle();
    // Ticks left of the item the mob is using; only players use items.
    virtual int getUseItemDuration() const { return 0; }
    // The kind's own rule for standing at its current position; kinds with
    // conditions override it.
    virtual bool canSpawn() { return true; }
    // Set-up after a spawner has added the mob.
    virtual void finalizeMobSpawn() {}
    virtual int getMaxSpawnClusterSize() { return 4; }

    // The mob's own generator (walk targets and the like).
    Random random;
    int health = 20;
    int lastHealth = 20; // health of the previous tick
};
