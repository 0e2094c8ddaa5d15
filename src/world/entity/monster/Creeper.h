#pragma once

#include "world/entity/monster/Monster.h"

// A monster that swells up next to its target and explodes. Swell runs
// from 0 to 30; the synchronised direction is -1 (idle or shrinking), 1
// (swelling near a target) or 2 (ignited: never shrinks, swells at any
// distance while the target is in sight).
class Creeper : public Monster {
public:
    static constexpr int TYPE_ID = 33;
    static constexpr int DATA_SWELL_DIR = 16;
    static constexpr int MAX_SWELL = 30;

    explicit Creeper(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 16; }
    float getBaseSpeed() override { return 0.25f; }
    const char* getHurtSound() override { return "mob.creeper"; }
    const char* getDeathSound() override { return "mob.creeperdeath"; }
    int getDeathLoot() override;

    void tick() override;
    void checkHurtTarget(Entity* target, float distance) override;
    // Shrinks unless ignited; a creeper never forgets its target this way.
    void checkCantSeeTarget(Entity* target, float distance) override;
    // Flint and steel ignites it.
    bool interactWithPlayer(Player* player) override;

    int getSwellDir() const;
    void setSwellDir(int dir);
    // The swell between the last two ticks, 0 .. 30/28, for the flash.
    float getSwelling(float a) const;

    int swell = 0;
    int oldSwell = 0;
};
