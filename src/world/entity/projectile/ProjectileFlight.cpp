/*
 * Damps a projectile's motion by the medium it is in, subtracts gravity and refreshes its box
 * through setPos.
 */
#include "world/entity/projectile/ProjectileFlight.h"

#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"

namespace {
constexpr ParticleType BUBBLE = ParticleType(1);
} // namespace

void ProjectileFlight::slowAndFall(Entity* projectile, float gravity) {
    Entity& p = *projectile;
    float drag = 0.99f;
    if (p.isInWater()) {
        for (int i = 0; i < 4; i++) {
            p.level->addParticle(BUBBLE, p.x - p.motionX * 0.25f, p.y - p.motionY * 0.25f,
                                 p.z - p.motionZ * 0.25f, p.motionX, p.motionY, p.motionZ, 0);
        }
        drag = 0.8f;
    }
    p.motionX *= drag;
    p.motionZ *= drag;
    // Gravity comes after the drag, so a fall levels off: at 0.99 and gravity 0.03 it nears 3
    // blocks per tick.
    p.motionY = p.motionY * drag - gravity;
    p.setPos(p.x, p.y, p.z);
}
