/*
 * Turns a stored position wish into yaw, speed and, if needed, a jump request. The wish is cleared
 * before the distance test, so a point already reached uses it up too.
 */
#include "world/entity/ai/MoveControl.h"

#include <cmath>

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/JumpControl.h"

MoveControl::MoveControl(Mob* m) : mob(m), wantedX(m->x), wantedY(m->y), wantedZ(m->z) {}

void MoveControl::setWantedPosition(float x, float y, float z, float s) {
    wantedX = x;
    wantedY = y;
    wantedZ = z;
    speed = s;
    wanted = true;
}

void MoveControl::tick() {
    mob->setYya(0.0f);
    if (!wanted) return;
    wanted = false;
    // Feet are rounded to a whole height, so at 63.6 a point at 64 is no step up.
    const float foot = (float)Mth::floor(mob->box.minY + 0.5f);
    const float dx = wantedX - mob->x;
    const float dy = wantedY - foot;
    const float dz = wantedZ - mob->z;
    const float d2 = dx * dx + dy * dy + dz * dz;
    if (!(d2 >= 2.5e-7f)) return; // there already (or no number to go by)

    // Yaw 170 and heading -170 differ by -340, which becomes 20: the mob turns the short way.
    float turn = std::fmod(std::atan2(dz, dx) * 180.0f / 3.1416f - 90.0f - mob->yaw, 360.0f);
    if (turn >= 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    if (turn > MAX_TURN) turn = MAX_TURN;
    if (turn < -MAX_TURN) turn = -MAX_TURN;
    mob->yaw += turn;
    mob->setSpeed(speed * mob->getBaseSpeed());
    if (dy > 0.0f && dx * dx + dz * dz < 1.0f) mob->getJumpControl()->jump();
}
