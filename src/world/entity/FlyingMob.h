#pragma once

#include "world/entity/Mob.h"

// A mob that moves without gravity and takes no fall damage.
class FlyingMob : public Mob {
public:
    explicit FlyingMob(Level* level = nullptr) : Mob(level) {}

    void causeFallDamage(float) override {}
    bool onLadder() override { return false; }
    void travel(float xa, float ya) override;

private:
    float flyingFriction();
};
