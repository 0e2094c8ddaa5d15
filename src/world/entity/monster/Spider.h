#pragma once

#include "world/entity/monster/Monster.h"

// A wide, low monster that climbs walls, leaps at its target from a few
// blocks away and hunts only in the dark.
class Spider : public Monster {
public:
    static constexpr int TYPE_ID = 35;
    static constexpr int DATA_FLAGS = 16;

    explicit Spider(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 8; }
    float getBaseSpeed() override { return 0.3f; }
    const char* getAmbientSound() override { return "mob.spider"; }
    const char* getHurtSound() override { return "mob.spider"; }
    const char* getDeathSound() override { return "mob.spiderdeath"; }
    int getDeathLoot() override;

    void tick() override;
    bool onLadder() override { return isClimbing(); }
    Entity* findAttackTarget() override;
    void checkHurtTarget(Entity* target, float distance) override;
    float getShadowRadius() override { return boxWidth * 0.7f; }
    // Webs do not slow spiders.
    void makeStuckInWeb() override {}

    bool isClimbing() const;
    void setClimbing(bool value);
    float getModelScale() const { return 1.0f; }
};
