#pragma once

class Entity;
class Mob;

// Where a projectile leaves its shooter: at the shooter's head, facing its
// view, a little to the right (0.16) and below (0.1) the eyes so that it does
// not start inside the shooter's face.
class ProjectileLaunch {
public:
    // Places the projectile so. The yaw in radians comes from the caller,
    // since each kind turns degrees into radians its own way.
    static void fromHead(Entity* projectile, Mob* shooter, float yawRadians);
};
