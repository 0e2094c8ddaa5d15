/*
 * Places a new projectile at its shooter's head, then shifts it sideways and down.
 */
#include "world/entity/projectile/ProjectileLaunch.h"

#include "math/Mth.h"
#include "world/entity/Mob.h"

void ProjectileLaunch::fromHead(Entity* projectile, Mob* shooter, float yawRadians) {
    projectile->moveTo(shooter->x, shooter->y + shooter->getHeadHeight(), shooter->z,
                       shooter->yaw, shooter->pitch);
    projectile->x -= Mth::cos(yawRadians) * 0.16f;
    projectile->y -= 0.1f;
    projectile->z -= Mth::sin(yawRadians) * 0.16f;
    // The shift above wrote the coordinates directly; setPos makes the box follow them.
    projectile->setPos(projectile->x, projectile->y, projectile->z);
    projectile->positionHeight = 0.0f;
}
