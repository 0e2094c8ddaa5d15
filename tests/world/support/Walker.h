#pragma once

#include "math/AABB.h"
#include "world/entity/Mob.h"

namespace testworld {

// A mob of the usual size that stands on the ground in the middle of the
// tile column it is put in.
class Walker : public Mob {
public:
    explicit Walker(Level* level) : Mob(level) {}
    void standAt(int tx, int ty, int tz) {
        x = (float)tx + 0.5f;
        y = (float)ty;
        z = (float)tz + 0.5f;
        box = AABB(x - boxWidth * 0.5f, y, z - boxWidth * 0.5f, x + boxWidth * 0.5f,
                   y + boxHeight, z + boxWidth * 0.5f);
        onGround = true;
    }
};

} // namespace testworld
