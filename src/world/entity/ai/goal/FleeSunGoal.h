#pragma once

#include "math/Vec3.h"
#include "world/entity/ai/Goal.h"

class Level;
class PathfinderMob;

// A mob burning under the open sky by day runs for a shaded spot nearby.
class FleeSunGoal : public Goal {
public:
    FleeSunGoal(PathfinderMob* mob, float speed);
    bool canUse() override;
    bool canContinueToUse() override;
    void start() override;
    void setLevel(Level* value) { level = value; }

    // Ten tries within 10 blocks across and 3 up or down for a roofed spot
    // the mob likes less than nothing; true with the spot in out.
    bool getHidePos(Vec3* out);

private:
    PathfinderMob* mob; // not owned
    Vec3 wanted = Vec3(0, 0, 0);
    float speed;
    Level* level; // not owned
};
