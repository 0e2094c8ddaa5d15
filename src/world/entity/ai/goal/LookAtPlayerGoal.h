#pragma once

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"

class Mob;

// Gazes for two to four seconds at a player that comes near.
class LookAtPlayerGoal : public Goal {
public:
    LookAtPlayerGoal(Mob* mob, float lookDistance);
    LookAtPlayerGoal(Mob* mob, float lookDistance, float probability);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void stop() override;
    void tick() override;

private:
    Mob* mob; // not owned
    TempEPtr<Entity> lookAt;
    float lookDistance;
    int lookTime = 0;
    float probability;
};
