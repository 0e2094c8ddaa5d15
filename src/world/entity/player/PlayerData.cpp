/*
 * Copies a saved record onto a player, bounding position, motion and rotation first. Previous and
 * last-tick positions get the same bounded values as the final setPos, so loading does not look
 * like a movement.
 */
#include "world/entity/player/PlayerData.h"

#include <cmath>

#include "world/entity/player/Player.h"

namespace {
// Written so that a value that is not a number ends at the lower bound.
float clampAbove(float v, float low, float high) {
    if (v > high) return high;
    if (!(v > low)) return low;
    return v;
}

// Drops an excessive speed instead of cutting it to the limit: 12 gives 0, not 10.
float calmMotion(float v) { return std::isfinite(v) && std::fabs(v) <= 10.0f ? v : 0.0f; }

float boundedRotation(float v) {
    // Tested first, because a value that is not a number fails both comparisons below and would be
    // returned unchanged.
    if (std::isnan(v)) return 0.0f;
    if (v > 100000.0f) return 100000.0f;
    if (v <= -100000.0f) return -100000.0f;
    return v;
}
}  // namespace

void PlayerData::loadPlayer(Player* player) const {
    if (player == nullptr) return;
    player->setPos(0, 0, 0);
    const float px = clampAbove(x, 4.0f, 252.0f);
    const float py = clampAbove(y, 4.0f, 126.0f);
    const float pz = clampAbove(z, 4.0f, 252.0f);
    player->prevX = player->lastTickX = px;
    player->prevY = player->lastTickY = py;
    player->prevZ = player->lastTickZ = pz;
    player->motionX = calmMotion(xd);
    player->motionY = calmMotion(yd);
    player->motionZ = calmMotion(zd);
    player->yaw = player->prevYaw = boundedRotation(yRot);
    player->pitch = player->prevPitch = boundedRotation(xRot);
    player->fallDistance = fallDistance;
    player->fireTicks = onFire;
    player->air = airSupply;
    player->onGround = onGround;
    player->setPos(px, py, pz);
}
