#pragma once

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"

class Creeper;
class Mob;

// The creeper's fuse under the goal AI: swells while its target is close
// and in sight, shrinks otherwise.
class SwellGoal : public Goal {
public:
    explicit SwellGoal(Creeper* creeper);
    bool canUse() override;
    bool canContinueToUse() override { return canUse(); }
    void start() override;
    void stop() override;
    void tick() override;

private:
    Creeper* creeper; // not owned
    TempEPtr<Mob> target;
};
