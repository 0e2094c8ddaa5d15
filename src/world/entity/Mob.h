#pragma once

#include <string>

#include "math/Random.h"
#include "math/Vec3.h"
#include "world/entity/Entity.h"

class ItemInstance;

// A living entity. For now it carries only what the foundation, the
// application services and the player read; the entity subsystem grows it.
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

    virtual void die(Entity* source);
    virtual bool isSleeping() const { return false; }
    virtual void setSneaking(bool value) { setSharedFlag(1, value); }
    bool isSneaking() override { return getSharedFlag(1); }
    // Starts an arm swing unless one is under way.
    virtual void swing();
    virtual float getBaseSpeed() { return 0.1f; }
    virtual float getWalkingSpeedModifier() { return 1.0f; }
    virtual int getArmorValue() { return 0; }
    virtual void hurtArmor(int) {}
    virtual ItemInstance* getCarriedItem() { return nullptr; }
    virtual bool isImmobile() { return health <= 0; }
    virtual void teleportTo(float px, float py, float pz) { moveTo(px, py, pz, yaw, pitch); }
    virtual void travel(float strafe, float forward);
    virtual void aiStep() {}
    virtual void updateAi() {}
    bool isAlive() override { return !removed && health > 0; }
    void updateAttackAnim();
    bool getSharedFlag(int bit) const { return (sharedFlags & (1 << bit)) != 0; }
    void setSharedFlag(int bit, bool value);

    // The mob's own generator (walk targets and the like).
    Random random;
    int health = 20;
    int lastHealth = 20; // health of the previous tick
    float yBodyRot = 0;
    float oAttackAnim = 0, attackAnim = 0;
    int deathTime = 0;
    float hurtDir = 0;
    float previousTilt = 0, tilt = 0;
    bool swinging = false;
    int swingTime = 0;
    int noActionTime = 0;
    float flyingSpeed = 0.02f;
    std::string texture = "mob/char.png";
    std::string modelName;
    bool sendsMovement = true;

private:
    signed char sharedFlags = 0;
};
