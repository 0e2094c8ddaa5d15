/*
 * Turns a stored look wish into head yaw and pitch. Both setLookAt overloads end in the one that
 * takes a point, which overwrites an earlier wish; tick uses it up and then checks the head
 * against the body.
 */
#include "world/entity/ai/LookControl.h"

#include <cmath>

#include "math/Mth.h"
#include "world/entity/Mob.h"

void LookControl::setLookAt(Entity* entity, float yawLimit, float pitchLimit) {
    const float eyes = entity->isMob() ? entity->y + entity->getHeadHeight()
                                       : (entity->box.minY + entity->box.maxY) * 0.5f;
    setLookAt(entity->x, eyes, entity->z, yawLimit, pitchLimit);
}

void LookControl::setLookAt(float x, float y, float z, float yawLimit, float pitchLimit) {
    wantedX = x;
    wantedY = y;
    wantedZ = z;
    yMax = yawLimit;
    xMax = pitchLimit;
    wanted = true;
}

void LookControl::tick() {
    // Pitch starts from level in each tick, so xMax bounds the tilt itself and a mob without a
    // wish looks level again.
    mob->pitch = 0.0f;
    if (wanted) {
        wanted = false;
        const float dx = wantedX - mob->x;
        const float dy = wantedY - (mob->y + mob->getHeadHeight());
        const float dz = wantedZ - mob->z;
        const float h = std::sqrt(dx * dx + dz * dz);
        // Yaw 0 faces +z: dx 0, dz 1 gives 90 - 90 = 0, and dx 1, dz 0 gives -90.
        const float yawTarget = std::atan2(dz, dx) * 180.0f / 3.1416f - 90.0f;
        const float pitchTarget = -(std::atan2(dy, h) * 180.0f / 3.1416f);
        mob->pitch = Mth::clampRotate(mob->pitch, pitchTarget, xMax);
        mob->yHeadRot = Mth::clampRotate(mob->yHeadRot, yawTarget, yMax);
    } else {
        mob->yHeadRot = Mth::clampRotate(mob->yHeadRot, mob->yBodyRot, 10.0f);
    }
    // fmod first, so a huge angle cannot keep a loop turning.
    float d = std::fmod(mob->yHeadRot - mob->yBodyRot, 360.0f);
    // After fmod one correction is enough: head 350 and body 10 give 340, which becomes -20.
    if (d < -180.0f) d += 360.0f;
    if (d >= 180.0f) d -= 360.0f;
    // While a path is followed the head keeps to the way ahead.
    if (mob->isFollowingPath()) {
        if (d < -75.0f) mob->yHeadRot = mob->yBodyRot - 75.0f;
        if (d > 75.0f) mob->yHeadRot = mob->yBodyRot + 75.0f;
    }
}
