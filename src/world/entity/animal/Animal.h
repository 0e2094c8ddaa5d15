#pragma once

#include "world/entity/AgableMob.h"

class ItemInstance;
class Random;

// The friendly land creature: fed its food it falls in love for 600 ticks,
// two animals of a kind in love may breed (the breeding goal pairs them),
// a hurt animal flees, and animals spawn on lit grass and never despawn.
class Animal : public AgableMob {
public:
    static constexpr int LOVE_TICKS = 600;
    static constexpr int HEART_PARTICLE = 14;

    explicit Animal(Level* level = nullptr);

    virtual bool isFood(const ItemInstance* item);
    // A new baby of this kind in this animal's level, owned by the caller.
    virtual Animal* getBreedOffspring(Animal* partner) = 0;

    int getCreatureBaseType() const override { return 2; }
    int getAmbientSoundInterval() override { return 240; }
    bool removeWhenFarAway() override { return false; }
    Entity* findAttackTarget() override { return nullptr; }
    float getWalkTargetValue(int x, int y, int z) override;
    bool canSpawn() override;
    bool interactWithPlayer(Player* player) override;
    bool hurt(Entity* source, int damage) override;
    void aiStep() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    // Another animal of the same kind, both in love.
    bool canMate(const Animal* other) const;
    bool isInLove() const { return inLove > 0; }
    void resetLove() { inLove = 0; }
    int getInLove() const { return inLove; }

    // One heart in the animal's box, three Gaussians for its motion drawn
    // before the three floats of its position.
    static void addHeart(Entity* at, Random& random);

protected:
    int inLove = 0;
};
