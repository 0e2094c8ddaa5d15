#pragma once

#include "math/Vec3.h"
#include "world/entity/ai/Goal.h"

class PathfinderMob;

// Idle wandering: now and then, while a player is about, the mob walks to
// a random spot it likes.
class RandomStrollGoal : public Goal {
public:
    RandomStrollGoal(PathfinderMob* mob, float speed);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;

private:
    PathfinderMob* mob; // not owned
    Vec3 wanted = Vec3(0, 0, 0);
    float speed;
};
