/*
 * Decides what the camera points at: an entity on the ray, else the block hit passed in, else a
 * block just below the eye when looking steeply down. resolve measures the block hit first,
 * because reach turns that distance into the ray's length and the entity limit. It also stores the
 * direction on the camera.
 */
#include "client/renderer/FramePick.h"

#include <cmath>
#include <vector>

#include "math/AABB.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"

FramePick::Reach FramePick::reach(float hitDistance, const Inputs& in) {
    Reach r;
    if (in.creative) {
        r.ray = 12.0f;
        r.entity = 7.0f;
        return r;
    }
    // A block 2 away gives 2; one 4.5 away, or none with a range of 5, gives 3. In third person a
    // cameraDistance of 4 then makes that 7.
    float d = hitDistance >= 0.0f ? hitDistance : in.range;
    if (d > 3.0f) d = 3.0f;
    if (in.thirdPerson) d += in.cameraDistance;
    r.ray = d;
    r.entity = d;
    return r;
}

int FramePick::fallbackFace(const Vec3& direction) {
    // Faces 4 and 5 go with x, 2 and 3 with z, and a tie goes to z: direction (0.3, -0.9, -0.1)
    // gives 5.
    if (std::fabs(direction.z) < std::fabs(direction.x)) return 4 + (direction.x >= 0.0f ? 1 : 0);
    return 2 + (direction.z >= 0.0f ? 1 : 0);
}

HitResult FramePick::resolve(const Inputs& in, const HitResult& blockHit, const Vec3& start,
                             const Vec3& direction, bool aimed) {
    Mob* camera = in.camera;
    Vec3 eye = camera->getPos(in.partialTick);
    AABB box = camera->box;
    if (in.thirdPerson) {
        eye = start;
        box = AABB(start.x - 0.5f, start.y - 0.5f, start.z - 0.5f, start.x + 0.5f, start.y + 0.5f, start.z + 0.5f);
    }
    // The -1 tells reach that no block was hit. The lengths hold only for a direction of length 1.
    const Reach r = reach(blockHit.type != HitResult::NOTHING ? eye.distanceTo(blockHit.pos) : -1.0f, in);
    const Vec3 end(eye.x + direction.x * r.ray, eye.y + direction.y * r.ray, eye.z + direction.z * r.ray);
    camera->aimDirection = direction;

    // The query box: the camera's box stretched along the ray, grown by one.
    const AABB query = box.expand(direction.x * r.ray, direction.y * r.ray, direction.z * r.ray);
    const AABB grown(query.minX - 1, query.minY - 1, query.minZ - 1, query.maxX + 1, query.maxY + 1, query.maxZ + 1);
    Entity* best = nullptr;
    float bestDistance = 0.0f;
    std::vector<Entity*>* found = in.level->getEntities(camera, grown);
    if (found != nullptr) {
        for (Entity* e : *found) {
            if (!e->isPickable()) continue;
            const float g = e->getPickRadius();
            const AABB b(e->box.minX - g, e->box.minY - g, e->box.minZ - g, e->box.maxX + g, e->box.maxY + g,
                         e->box.maxZ + g);
            const bool inside = eye.x > b.minX && eye.x < b.maxX && eye.y > b.minY && eye.y < b.maxY &&
                                eye.z > b.minZ && eye.z < b.maxZ;
            if (inside) {
                best = e;
                bestDistance = 0.0f;
                continue;
            }
            const HitResult hit = b.clip(eye, end);
            if (hit.type == HitResult::NOTHING) continue;
            const float d = eye.distanceTo(hit.pos);
            if (!(d < bestDistance || bestDistance == 0.0f)) continue;
            // Choosing the mount leaves bestDistance at 0, so any later entity on the ray replaces
            // it, even one farther off.
            if (e == camera->mount) {
                // The ridden entity only stands in while nothing else is nearer.
                if (bestDistance == 0.0f) best = e;
            } else {
                best = e;
                bestDistance = d;
            }
        }
    }
    if (best != nullptr && bestDistance < r.entity) return HitResult(best);

    // A unit direction with y under -0.7 points more than about 44 degrees below level. The probe
    // runs 2 straight down from the eye, and the face comes from the direction instead of the
    // probe.
    if (aimed && blockHit.type == HitResult::NOTHING && direction.y < -0.7f) {
        HitResult below = in.level->clip(eye, Vec3(eye.x, eye.y - 2.0f, eye.z), false, false);
        if (below.type == HitResult::TILE) {
            below.fallbackPick = true;
            below.face = fallbackFace(direction);
            return below;
        }
    }
    return blockHit;
}
