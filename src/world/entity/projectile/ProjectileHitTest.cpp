/*
 * Finds the entity a projectile meets on one tick's segment. It gathers candidates from the level
 * around the swept box, drops those that cannot be hit, and clips the segment against each
 * remaining box.
 */
#include "world/entity/projectile/ProjectileHitTest.h"

#include <vector>

#include "math/AABB.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"

HitResult ProjectileHitTest::findEntity(Entity* projectile, int ownerId, int ticksInAir,
                                        const Vec3& from, const Vec3& to) {
    HitResult none;
    Level* level = projectile->level;
    if (level == nullptr) return none;
    // Expanding by the motion covers the whole path of this tick; the extra block on each side
    // catches entities whose boxes only reach into the path.
    AABB area = projectile->box.expand(projectile->motionX, projectile->motionY,
                                       projectile->motionZ);
    area.minX -= 1.0f;
    area.minY -= 1.0f;
    area.minZ -= 1.0f;
    area.maxX += 1.0f;
    area.maxY += 1.0f;
    area.maxZ += 1.0f;
    // The level's query buffer is shared; the hit that follows may query
    // again, so the candidates are copied first.
    const std::vector<Entity*> candidates = *level->getEntities(projectile, area);
    Entity* best = nullptr;
    float bestDistance = 0.0f;
    for (Entity* e : candidates) {
        if (e == nullptr || e == projectile || !e->isPickable()) continue;
        if (e->entityId == ownerId && ticksInAir <= 4) continue;
        const float g = 0.3f;
        const AABB grown(e->box.minX - g, e->box.minY - g, e->box.minZ - g, e->box.maxX + g,
                         e->box.maxY + g, e->box.maxZ + g);
        const HitResult clip = grown.clip(from, to);
        if (clip.type == HitResult::NOTHING) continue;
        // Measured from the start of the segment to the point of entry, so a large entity counts
        // by its near face and not its centre.
        const float d = from.distanceTo(clip.pos);
        if (best == nullptr || d < bestDistance || bestDistance == 0.0f) {
            best = e;
            bestDistance = d;
        }
    }
    return best != nullptr ? HitResult(best) : none;
}
