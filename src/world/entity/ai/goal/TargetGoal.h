#pragma once

#include "world/entity/ai/Goal.h"

class Mob;

// The rules shared by the goals that pick a mob's target: keep it while it
// lives, stays within reach and, when the goal must see it, in sight.
class TargetGoal : public Goal {
public:
    TargetGoal(Mob* mob, float within, signed char mustSee) : mob(mob), within(within), mustSee(mustSee) {}
    bool canContinueToUse() override;
    void stop() override;

    // Whether the mob may take t as its target.
    bool canAttack(Mob* t, bool allowInvulnerable);

protected:
    Mob* mob; // not owned
    float within;
    signed char mustSee;
};
