#pragma once

#include "world/entity/animal/Animal.h"

// A chicken: flaps its wings, falls slowly, never takes fall damage and
// lays an egg every 6000 to 11999 ticks as an adult.
class Chicken : public Animal {
public:
    static constexpr int TYPE_ID = 10;

    explicit Chicken(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 4; }
    float getBaseSpeed() override { return 0.25f; }
    bool useNewAi() override { return true; }
    const char* getAmbientSound() override { return "mob.chicken"; }
    const char* getHurtSound() override { return "mob.chickenhurt"; }
    const char* getDeathSound() override { return "mob.chickenhurt"; }
    Animal* getBreedOffspring(Animal* partner) override;
    void aiStep() override;
    void dropDeathLoot() override;
    bool isFood(const ItemInstance* item) override;
    void causeFallDamage(float) override {}

    float flap = 0;
    float flapSpeed = 0;
    float oFlapSpeed = 0;
    float oFlap = 0;
    float flapping = 1.0f;
    int eggTime;

private:
    int drawEggTime();
};
