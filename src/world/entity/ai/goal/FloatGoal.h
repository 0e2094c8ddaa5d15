#pragma once

#include "world/entity/ai/Goal.h"

class Mob;

// Keeps the mob's head above water or lava by jumping most steps.
class FloatGoal : public Goal {
public:
    explicit FloatGoal(Mob* mob);
    bool canUse() override;
    void tick() override;

private:
    Mob* mob; // not owned
};
