#pragma once

#include <memory>
#include <string>

#include "world/entity/animal/Animal.h"

class EatTileGoal;
class Random;

// A sheep: wool of one of sixteen colours (bits 0-3 of synchronised byte
// 16) that shears take off (bit 4) and that grows back when the sheep
// eats grass.
class Sheep : public Animal {
public:
    static constexpr int TYPE_ID = 13;
    static constexpr int DATA_WOOL_ID = 16;
    static constexpr int SHEARED_BIT = 0x10;

    explicit Sheep(Level* level = nullptr);
    ~Sheep() override;

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 8; }
    float getBaseSpeed() override { return 0.25f; }
    bool useNewAi() override { return true; }
    const char* getAmbientSound() override { return "mob.sheep"; }
    const char* getHurtSound() override { return "mob.sheep"; }
    const char* getDeathSound() override { return "mob.sheep"; }
    Animal* getBreedOffspring(Animal* partner) override;
    std::string getTexture() override;
    bool interactWithPlayer(Player* player) override;
    void handleEntityEvent(signed char event) override;
    void ate() override;
    void aiStep() override;
    void newServerAiStep() override;
    void jumpFromGround() override;
    bool shouldHoldGround() override;
    void finalizeMobSpawn() override;
    int getDeathLoot() override;
    void dropDeathLoot() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    int getColor() const;
    // Replaces the colour bits, keeps the others.
    void setColor(int color);
    bool isSheared() const;
    void setSheared(unsigned char sheared);
    // The colour of a newly spawned sheep: mostly white, some black, grey,
    // light grey and brown, rarely pink.
    static int getSheepColor(Random* random);

    float getHeadEatPositionScale(float partialTick) const;
    float getHeadEatAngleScale(float partialTick) const;
    int getEatAnimationTick() const { return eatAnimationTick; }

private:
    int eatAnimationTick = 0;
    std::unique_ptr<EatTileGoal> eatTileGoal; // registered with the selector, not owned by it
};
