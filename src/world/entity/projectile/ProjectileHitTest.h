#pragma once

#include "math/HitResult.h"
#include "math/Vec3.h"

class Entity;

// The entity a projectile runs into along one tick's motion: the level's
// pickable entities around the swept box, each grown by 0.3 and clipped
// against the segment; the nearest one wins. The shooter is passed by while
// the projectile has flown at most four ticks, so it cannot hit itself on
// launch.
class ProjectileHitTest {
public:
    // The nearest entity met between from and to, or a result of type
    // NOTHING.
    static HitResult findEntity(Entity* projectile, int ownerId, int ticksInAir, const Vec3& from,
                                const Vec3& to);
};
