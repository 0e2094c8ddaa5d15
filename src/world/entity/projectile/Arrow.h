#pragma once

#include "world/entity/Entity.h"

class Mob;

// The projectile of bows and skeletons. It flies with gravity and drag, hits
// the first mob or tile on its path, hurts a mob by its speed and sticks in
// tiles, where a player may pick it up again when a player shot it. A stuck
// arrow falls again when its tile changes and vanishes after 1,200 ticks.
class Arrow : public Entity {
public:
    static constexpr int TYPE_ID = 80;
    static constexpr int RENDERER_ID = 15;
    static constexpr int LIFE_IN_GROUND = 1200;

    explicit Arrow(Level* level);
    Arrow(Level* level, float x, float y, float z);
    // Shot by a mob (the player's bow) along its view.
    Arrow(Level* level, Mob* shooter, float power);
    // Shot by a mob at a target, aimed a little above it.
    Arrow(Level* level, Mob* shooter, Mob* target, float power, float uncertainty);

    // Sets the motion along the direction (normalised, with a Gaussian
    // spread) at the given speed and faces it.
    void shoot(float dx, float dy, float dz, float power, float uncertainty);

    void lerpMotion(float dx, float dy, float dz) override;
    void tick() override;
    float getShadowRadius() override;
    float getShadowHeightOffs() override;
    void playerTouch(Player* player) override;
    int getEntityTypeId() const override;
    int getAuxData() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    signed char shotByPlayer = 0;
    int shake = 0;
    int ownerId = 0;
    signed char critical = 0;
    int xTile = -1, yTile = -1, zTile = -1;
    int inTile = 0;
    int inData = 0;
    signed char inGround = 0;
    int ticksInGround = 0;
    int ticksInAir = 0;

private:
    void initDefaults();
    void faceMotion();
    void playHitSound();
};
