/*
 * Settles body and head yaw once per clientTick, by one of two rules. While the mob moves, the
 * body leads and the head is kept in range; while it stands, the head leads and the body follows.
 */
#include "world/entity/ai/BodyControl.h"

#include <cmath>

#include "math/Mth.h"
#include "world/entity/Mob.h"

namespace {
float clampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
} // namespace

void BodyControl::clientTick() {
    const float mx = mob->x - mob->prevX;
    const float mz = mob->z - mob->prevZ;
    const float moved = mx * mx + mz * mz;
    // The limit is squared, 0.0005 tiles in a tick. The negated test sends NaN here as well.
    if (!(moved <= 2.5e-7f)) {
        mob->yBodyRot += clampTo(Mth::wrapDegrees(mob->yaw - mob->yBodyRot), -10.0f, 10.0f);
        // Body 0 and head 100 leave the head at 75.
        mob->yHeadRot =
            mob->yBodyRot - clampTo(Mth::wrapDegrees(mob->yBodyRot - mob->yHeadRot), -MAX_GAP, MAX_GAP);
        timeStill = 0;
        lastHeadY = mob->yHeadRot;
        return;
    }
    float gap = MAX_GAP;
    if (!(std::fabs(mob->yHeadRot - lastHeadY) <= 15.0f)) {
        lastHeadY = mob->yHeadRot;
        timeStill = 0;
    } else {
        timeStill++;
        if (timeStill > 10) {
            // At 11 still ticks the gap is 67.5, at 15 it is 37.5, and from 20 on it is 0.
            const float f = 1.0f - (float)(timeStill - 10) / 10.0f;
            gap = f >= 0.0f ? MAX_GAP * f : 0.0f;
        }
    }
    mob->yBodyRot = mob->yHeadRot - clampTo(Mth::wrapDegrees(mob->yHeadRot - mob->yBodyRot), -gap, gap);
    mob->yaw = mob->yBodyRot;
}
