#pragma once

#include <memory>
#include <string>

#include "math/HitResult.h"
#include "math/Random.h"
#include "math/Vec3.h"
#include "world/entity/Entity.h"
#include "world/entity/ai/GoalSelector.h"

class BodyControl;
class ItemInstance;
class JumpControl;
class LookControl;
class MoveControl;
class PathNavigation;
class Sensing;
struct TextureUVCoordinateSet;

// The living entity: health, damage and death, sounds, looking at things,
// and either the simple wander routine or prioritised goals to drive it.
// Relations to other entities are runtime ids, looked up through the level
// each time, so a removed entity simply stops being found.
//
// Mob.cpp holds damage, death, saving and the queries; MobTick.cpp the
// tick, the AI steps and the movement physics.
class Mob : public Entity {
public:
    explicit Mob(Level* level = nullptr);
    ~Mob() override;

    // ---- Entity operations the mob changes ----
    // The entity's reset, then the mob's counters as a new mob has them.
    void reset() override;
    void lerpTo(float x, float y, float z, float yaw, float pitch, int steps) override;
    void tick() override;
    void baseTick() override;
    void rideTick() override;
    float getHeadHeight() override;
    bool isPickable() override;
    bool isPushable() override;
    bool isShootable() override;
    bool isSneaking() override;
    bool isAlive() override;
    bool isOnFire() override;
    bool hurt(Entity* source, int damage) override;
    void animateHurt() override;
    void handleEntityEvent(signed char event) override;
    SynchedEntityData* getEntityData() override;
    bool isMob() const override { return true; }
    void setSize(float width, float height) override;
    void outOfWorld() override;
    void causeFallDamage(float distance) override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    // ---- the mob's own virtual operations ----
    // Health to the maximum; the factories call it once after construction.
    virtual void postInit();
    virtual void knockback(Entity* source, int damage, float dx, float dz);
    virtual void die(Entity* source);
    // Line of sight from the eyes to the other's eyes, uncached.
    virtual bool canSee(Entity* entity);
    virtual bool onLadder();
    virtual void spawnAnim() {}
    virtual std::string getTexture() { return texture; }
    virtual bool isSleeping() const { return false; }
    virtual bool isWaterMob() { return false; }
    virtual void setSneaking(bool value);
    virtual float getVoicePitch();
    virtual void playAmbientSound();
    virtual int getAmbientSoundInterval() { return 160; }
    virtual const TextureUVCoordinateSet* getItemInHandIcon(const ItemInstance* item, int layer);
    // Every kind gives its own; a bare mob stands still.
    virtual float getBaseSpeed() { return 0.0f; }
    // Only the entity tick, for kinds that skip the mob's.
    virtual void superTick();
    // Adds health up to the maximum and opens half an invulnerability
    // window; a dead mob stays dead.
    virtual void heal(int amount);
    virtual int getMaxHealth() const { return 10; }
    virtual void actuallyHurt(int damage);
    virtual int getArmorValue() { return 0; }
    // Wears the armour by a hit; mobs wear none.
    virtual void hurtArmor(int /*damage*/) {}
    virtual HitResult pick(float range, float partialTick, bool liquids);
    virtual void travel(float xa, float ya);
    virtual void updateWalkAnim();
    virtual void aiStep();
    virtual void lookAt(Entity* entity, float maxYawStep, float maxPitchStep);
    virtual bool isLookingAtAnEntity() { return lookingAtId != 0; }
    virtual void beforeRemove() {}
    // The kind's rule for standing at its current position: no entity,
    // collision box or liquid in the way.
    virtual bool canSpawn();
    // Set-up after a spawner has placed the mob.
    virtual void finalizeMobSpawn() {}
    virtual float getAttackAnim(float a);
    virtual Vec3 getPos(float a);
    // The unit view direction from the yaw and pitch.
    virtual Vec3 getLookAngle();
    virtual Vec3 getViewVector(float a);
    virtual int getMaxSpawnClusterSize() { return 4; }
    virtual bool isBaby() const { return false; }
    virtual ItemInstance* getCarriedItem() { return nullptr; }
    // Ticks left of the item the mob is using; only players use items.
    virtual int getUseItemDuration() const { return 0; }
    virtual void swing();
    virtual void ate() {}
    virtual int getMaxHeadXRot() { return 40; }
    virtual Mob* getLastHurtByMob();
    virtual void setLastHurtByMob(Mob* mob);
    virtual Mob* getLastHurtMob();
    virtual void setLastHurtMob(Entity* entity);
    virtual Mob* getTarget();
    virtual void setTarget(Mob* target);
    virtual bool doHurtTarget(Entity* target);
    virtual bool canBeControlledByRider() { return false; }
    virtual void teleportTo(float x, float y, float z);
    virtual bool removeWhenFarAway() { return true; }
    virtual int getDeathLoot() { return 0; }
    virtual void dropDeathLoot();
    virtual bool isImmobile() { return health <= 0; }
    virtual void jumpFromGround();
    // The wander routine of mobs without goals.
    virtual void updateAi();
    // The goal-driven AI step.
    virtual void newServerAiStep();
    // Runs between the navigation and the controls of a goal AI step.
    virtual void serverAiMobStep() {}
    virtual float getSoundVolume() { return 1.0f; }
    // Null for no sound.
    virtual const char* getAmbientSound() { return nullptr; }
    virtual const char* getHurtSound() { return "random.hurt"; }
    virtual const char* getDeathSound() { return "random.hurt"; }
    virtual float getWalkingSpeedModifier() { return 0.7f; }
    // Goals drive the mob when true; the wander routine otherwise.
    virtual bool useNewAi() { return false; }
    // The damage hurt() lets through after armour; carries the remainder.
    virtual int getDamageAfterArmorAbsorb(int damage);

    // ---- owned helpers and inputs ----
    JumpControl* getJumpControl() { return jumpControl.get(); }
    LookControl* getLookControl() { return lookControl.get(); }
    MoveControl* getMoveControl() { return moveControl.get(); }
    BodyControl* getBodyControl() { return bodyControl.get(); }
    PathNavigation* getNavigation() { return navigation.get(); }
    Sensing* getSensing() { return sensing.get(); }
    // `speed` for goal-driven mobs, the kind's base speed otherwise.
    float getSpeed();
    // The speed of goal-driven movement, also the forward input.
    void setSpeed(float value);
    void setYya(float value) { yya = value; }
    void setJumping(bool value) { jumping = value; }
    void setYHeadRot(float value) { yHeadRot = value; }
    float getYHeadRot() const { return yHeadRot; }
    bool getSharedFlag(int bit);
    void setSharedFlag(int bit, bool value);
    void updateAttackAnim();
    // The mob with that id when it is positive and still in the level;
    // otherwise the id is cleared and null returned.
    Mob* updateMobId(int& id);
    // True on a client level: the host decides, the mob follows.
    bool interpolateOnly();
    void pushEntities();
    // The despawn rule against the given player (nothing without one).
    void checkDespawn(Mob* player);
    // The same against the nearest player at any distance.
    void checkDespawn();
    // Whether the navigation is following a path now.
    bool isFollowingPath();

    static constexpr int SHARED_FLAGS_ID = 0;
    static constexpr int AIR_ID = 1;
    static constexpr int FLAG_ON_FIRE = 0;
    static constexpr int FLAG_SNEAKING = 1;

    int invulnerableDuration = 20;
    float timeOffs;
    float rotA;
    float yBodyRot = 0, yBodyRotO = 0;
    float yHeadRot = 0, yHeadRotO = 0;
    float oAttackAnim = 0, attackAnim = 0;
    int health = 10;
    int lastHealth = 20;
    int hurtTime = 0, hurtDuration = 0;
    float hurtDir = 0;
    int deathTime = 0;
    int attackTime = 0;
    float previousTilt = 0, tilt = 0;
    int lookTime = 0;
    float walkAnimSpeedO = 0, walkAnimSpeed = 0, walkAnimPos = 0;
    Vec3 aimDirection = Vec3(0, 0, 0);
    int arrowCount = 0;
    int removeArrowTime = 0;
    // The mob's own generator (sounds, loot, AI), seeded from its level.
    Random random;
    bool bypassArmor = false;
    float xxa = 0, yya = 0;
    float yRotA = 0;
    bool swinging = false;
    int swingTime = 0;
    int noActionTime = 0;
    float defaultLookAngle = 0;
    float flyingSpeed = 0.02f;
    float frictionScale = 1.0f;
    std::string texture = "mob/char.png";
    std::string modelName;
    int deathScore = 0;
    float oRun = 0, run = 0;
    float animStep = 0, animStepO = 0;
    int lSteps = 0;
    float lx = 0, ly = 0, lz = 0, lyr = 0, lxr = 0;
    int lastHurt = 0;
    int dmgSpill = 0;
    float sentX = 0, sentY = 0, sentZ = 0, sentXRot = 0, sentYRot = 0;
    float sentXd = 0, sentYd = 0, sentZd = 0;
    int sentYHeadRot = 0;
    bool jumping = false;
    bool sendsMovement = true;
    std::unique_ptr<LookControl> lookControl;
    std::unique_ptr<MoveControl> moveControl;
    std::unique_ptr<JumpControl> jumpControl;
    std::unique_ptr<BodyControl> bodyControl;
    std::unique_ptr<PathNavigation> navigation;
    std::unique_ptr<Sensing> sensing;
    GoalSelector goalSelector;
    GoalSelector targetSelector;
    int targetId = 0, lookingAtId = 0, lastHurtMobId = 0, lastHurtByMobId = 0;
    int lastHurtByMobTime = 0;
    int ambientSoundTime = 0;
    float speed = 0;

private:
    // The base tick's broadcasts of position, motion and head yaw.
    void sendMovementPackets();
    // Friction on ground at the current position (0.91 in the air).
    float groundFriction();
    void turnBody(float bodyTarget, float& walk);
    void tickNavigation();
};
