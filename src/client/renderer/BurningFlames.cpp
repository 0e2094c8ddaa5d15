/*
 * Walks the level's entities and hands each burning one that passes the view and chunk tests to
 * the spawner, which advances one shared counter to decide what that call adds.
 */
#include "client/renderer/BurningFlames.h"

#include <cmath>

#include "client/particle/Particle.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"

void BurningFlames::tick(Level* level, Entity* camera, bool thirdPerson) {
    if (level == nullptr || camera == nullptr) return;
    Vec3 eye(camera->x, camera->y, camera->z);
    for (Entity* e : level->getAllEntities()) {
        if (!e->isOnFire() || e->removed) continue;
        if (e == camera && !thirdPerson) continue;
        if (!e->shouldRender(eye)) continue;
        // Floor comes before the cast because a cast truncates towards zero: x = -0.5 must give
        // block -1, not 0.
        if (!level->hasChunkAt(static_cast<int>(std::floor(e->x)), static_cast<int>(std::floor(e->y)),
                               static_cast<int>(std::floor(e->z)))) {
            continue;
        }
        spawn(level, e);
    }
}

void BurningFlames::spawn(Level* level, Entity* e) {
    const Vec3 p = e->getRandomPointInAABB(level->random);
    const float mx = e->motionX * 0.5f, mz = e->motionZ * 0.5f;
    // With the counter starting at 0, calls 2, 4, 6, 8 and 10 add smoke; the tenth also wraps the
    // counter and adds the flame.
    if (counter % 2 == 1) {
        const float y = p.y < e->y ? p.y + 1.0f : p.y;
        Particle* smoke = level->addParticle(static_cast<ParticleType>(SMOKE), p.x, y, p.z, mx, 0.0f, mz, 250);
        if (smoke != nullptr) smoke->lifetime /= 2;
    }
    if (++counter == 10) {
        counter = 0;
        Particle* flame = level->addParticle(static_cast<ParticleType>(MOB_FLAME), p.x, e->box.minY, p.z, mx, 0.0f, mz, 0);
        // The flame clings to the entity from now on.
        if (flame != nullptr) flame->setEntity(e);
    }
}
