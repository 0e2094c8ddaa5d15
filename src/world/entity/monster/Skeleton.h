#pragma once

#include "world/entity/monster/Monster.h"
#include "world/item/ItemInstance.h"

// A monster with a bow: it shoots an arrow at a target closer than 10
// blocks every 60 ticks, standing its ground, and burns in daylight.
class Skeleton : public Monster {
public:
    static constexpr int TYPE_ID = 34;

    explicit Skeleton(Level* level = nullptr);

    int getEntityTypeId() const override { return TYPE_ID; }
    int getMaxHealth() const override { return 10; }
    float getBaseSpeed() override { return 0.25f; }
    const char* getAmbientSound() override { return "mob.skeleton"; }
    const char* getHurtSound() override { return "mob.skeletonhurt"; }
    const char* getDeathSound() override { return "mob.skeletonhurt"; }
    ItemInstance* getCarriedItem() override { return carriedItem.isNull() ? nullptr : &carriedItem; }

    void aiStep() override;
    void checkHurtTarget(Entity* target, float distance) override;
    void dropDeathLoot() override;

    // How far the bow is drawn, for the animation.
    int getUseDuration() const { return attackTime; }

    ItemInstance carriedItem;
    int burnCheckCounter = 0;
};
