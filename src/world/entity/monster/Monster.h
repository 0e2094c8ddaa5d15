#pragma once

#include "world/entity/PathfinderMob.h"

// The hostile mob: it hunts the nearest player it can see, hits with a
// melee cool-down, spawns only in the dark and does not stay on a peaceful
// level. Monsters count as creature base type 1.
class Monster : public PathfinderMob {
public:
    explicit Monster(Level* level = nullptr);

    void tick() override;
    bool hurt(Entity* source, int damage) override;
    int getCreatureBaseType() const override { return 1; }
    void aiStep() override;
    bool canSpawn() override;
    bool doHurtTarget(Entity* target) override;
    // Darker places rate higher.
    float getWalkTargetValue(int x, int y, int z) override;
    Entity* findAttackTarget() override;
    void checkHurtTarget(Entity* target, float distance) override;

    // The damage a melee hit would do; the hit itself uses attackDamage.
    virtual int getAttackDamage(Entity* target);
    // The melee cool-down in ticks.
    virtual int getAttackTime() { return 20; }

    // The two light draws of the spawn rule alone.
    bool isDarkEnoughToSpawn();

    int attackDamage = 2;
};
