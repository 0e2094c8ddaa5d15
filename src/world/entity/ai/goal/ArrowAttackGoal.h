#pragma once

#include "world/entity/ai/Goal.h"
#include "world/entity/ai/TempEPtr.h"

class Level;
class Mob;

// A ranged attack under the goal AI: closes in on the target, and once it
// is in sight within 10 blocks shoots an arrow (type 1) or a snowball
// (type 2) every attackInterval steps.
class ArrowAttackGoal : public Goal {
public:
    static constexpr int ARROW = 1;
    static constexpr int SNOWBALL = 2;

    ArrowAttackGoal(Mob* mob, float speed, int projectileType, int attackInterval);
    bool canUse() override;
    bool canContinueToUse() override;
    void stop() override;
    void tick() override;
    void setLevel(Level* value) { level = value; }

    void fireAtTarget();

private:
    Level* level; // not owned
    Mob* mob;     // not owned
    TempEPtr<Mob> target;
    int attackTime = 0;
    float speed;
    int seeTime = 0;
    int projectileType;
    int attackInterval;
};
