#pragma once

#include "world/entity/animal/Animal.h"

// A pig: eats potatoes, carrots and beetroots and carries a saddle flag in
// bit 0 of synchronised byte 16.
class Pig : public Animal {
public:
    static constexpr int TYPE_ID = 12;
    static constexpr int DATA_SADDLE_ID = 16;

    explicit Pig(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 10; }
    float getBaseSpeed() override { return 0.25f; }
    bool useNewAi() override { return true; }
    const char* getAmbientSound() override { return "mob.pig"; }
    const char* getHurtSound() override { return "mob.pig"; }
    const char* getDeathSound() override { return "mob.pigdeath"; }
    Animal* getBreedOffspring(Animal* partner) override;
    bool canBeControlledByRider() override;
    int getDeathLoot() override;
    bool isFood(const ItemInstance* item) override;
    bool interactWithPlayer(Player* player) override { return Animal::interactWithPlayer(player); }

    bool hasSaddle() const;
    // Writes the whole saddle byte.
    void setSaddle(unsigned char value);
};
