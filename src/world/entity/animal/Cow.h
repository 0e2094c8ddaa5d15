#pragma once

#include "world/entity/animal/Animal.h"

// A cow: milked with an empty bucket at most once every 20 ticks; drops
// leather and beef.
class Cow : public Animal {
public:
    static constexpr int TYPE_ID = 11;

    explicit Cow(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 10; }
    float getBaseSpeed() override { return 0.2f; }
    bool useNewAi() override { return true; }
    const char* getAmbientSound() override { return "mob.cow"; }
    const char* getHurtSound() override { return "mob.cowhurt"; }
    const char* getDeathSound() override { return "mob.cowhurt"; }
    float getSoundVolume() override { return 0.4f; }
    Animal* getBreedOffspring(Animal* partner) override;
    void tick() override;
    bool interactWithPlayer(Player* player) override;
    int getDeathLoot() override;
    void dropDeathLoot() override;

    // Ticks since the last milking or since the cow was made; not saved.
    int milkTime = 0;
};
