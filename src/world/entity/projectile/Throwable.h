#pragma once

#include "math/HitResult.h"
#include "math/Vec3.h"
#include "world/entity/Entity.h"

class Mob;

// The base of small thrown things: they fly lighter than arrows, hit the
// first pickable entity or tile on their path and then do their kind's
// `onHit`.
class Throwable : public Entity {
public:
    static constexpr int LIFE_IN_GROUND = 1200;

    // Each kind passes its own renderer id.
    Throwable(Level* level, int renderer);
    Throwable(Level* level, float x, float y, float z, int renderer);
    // Thrown by a mob: a player along its aim, any other mob along its view.
    Throwable(Level* level, Mob* thrower, int renderer);

    // Sets the motion along the direction (normalised, or nothing but the
    // spread for a zero vector) at the given speed and faces it.
    void shoot(float dx, float dy, float dz, float power, float uncertainty);
    void shoot(const Vec3& direction, float power, float uncertainty);

    void lerpMotion(float dx, float dy, float dz) override;
    void tick() override;
    float getShadowHeightOffs() override;
    bool shouldRenderAtSqrDistance(float distanceSqr) override;
    int getAuxData() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    virtual float getThrowPower();
    virtual float getThrowUpAngleOffset();
    virtual float getGravity();
    virtual void onHit(const HitResult& hit) = 0;

    int shake = 0;
    signed char inGround = 0;
    int ownerId = 0;
    int ticksInGround = 0;
    int ticksInAir = 0;
    int xTile = -1, yTile = -1, zTile = -1;
    int inTile = 0;

protected:
    // A hit entity takes a blow of 0 damage.
    void hurtHitEntity(const HitResult& hit);
    // Bursts into the item's particles; the host then removes the thrown
    // thing, a client only shows the burst.
    void breakUp(int itemId);

private:
    // Six item-breaking particles of the item at the position.
    void burst(int itemId);
    void initDefaults(int renderer);
    void faceMotion();
};
