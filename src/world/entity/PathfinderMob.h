#pragma once

#include "world/entity/Mob.h"

// A mob that picks its own walk targets.
class PathfinderMob : public Mob {
public:
    PathfinderMob();
    ~PathfinderMob() override;

    // How much the mob would like to walk to the tile; animals and monsters
    // override it.
    virtual float getWalkTargetValue(int x, int y, int z);
};
