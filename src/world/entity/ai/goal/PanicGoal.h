#pragma once

#include "math/Vec3.h"
#include "world/entity/ai/Goal.h"

class PathfinderMob;

// A mob that was hurt by another runs to a random spot nearby.
class PanicGoal : public Goal {
public:
    PanicGoal(PathfinderMob* mob, float speed);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;

private:
    PathfinderMob* mob; // not owned
    float speed;
    Vec3 wanted = Vec3(0, 0, 0);
};
