#pragma once

#include "world/entity/ai/Goal.h"

class Mob;

// Idle head turning toward a random direction for a second or two.
class RandomLookAroundGoal : public Goal {
public:
    explicit RandomLookAroundGoal(Mob* mob);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void tick() override;

private:
    Mob* mob; // not owned
    float relX = 0, relZ = 0;
    int lookTime = 0;
};
