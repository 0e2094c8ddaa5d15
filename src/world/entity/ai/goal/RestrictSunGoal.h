#pragma once

#include "world/entity/ai/Goal.h"

class PathfinderMob;

// By day the mob's paths keep out of the open sky.
class RestrictSunGoal : public Goal {
public:
    explicit RestrictSunGoal(PathfinderMob* mob) : mob(mob) {}
    bool canUse() override;
    void start() override;
    void stop() override;

private:
    PathfinderMob* mob; // not owned
};
