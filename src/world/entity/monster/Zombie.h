#pragma once

#include "world/entity/monster/Monster.h"

// The melee monster of the night: it burns in daylight (babies do not),
// wears a little armour and sometimes drops a feather, carrot or potato.
class Zombie : public Monster {
public:
    static constexpr int TYPE_ID = 32;

    explicit Zombie(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 12; }
    float getBaseSpeed() override { return 0.23f; }
    const char* getAmbientSound() override { return "mob.zombie"; }
    const char* getHurtSound() override { return "mob.zombiehurt"; }
    const char* getDeathSound() override { return "mob.zombiedeath"; }
    int getArmorValue() override;
    bool useNewAi() override { return newAi; }

    void aiStep() override;
    void die(Entity* source) override;
    // The melee damage plus what the carried item adds.
    int getAttackDamage(Entity* target) override;

    void setUseNewAi(bool value) { newAi = value; }

    int burnCheckCounter = 0;
    bool newAi = false;
};
