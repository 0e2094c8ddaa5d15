/*
 * Moves a flying mob for one tick: thrust along its facing, a collision move, then drag on all
 * three axes with no gravity term. The drag comes from the liquid, the air or the tile below.
 */
#include "world/entity/FlyingMob.h"

#include <algorithm>
#include <cmath>

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

float FlyingMob::flyingFriction() {
    if (!onGround || level == nullptr) return 0.91f;
    const int id = level->getTile(Mth::floor(x), Mth::floor(box.minY - 0.5f), Mth::floor(z));
    if (id > 0 && id < Tile::NUM_TILES && Tile::tiles[id] != nullptr) return Tile::tiles[id]->friction * 0.91f;
    return 0.546f;
}

void FlyingMob::travel(float xa, float ya) {
    const bool water = isInWater();
    if (water || isInLava()) {
        const float drag = water ? 0.8f : 0.5f;
        moveRelative(xa, ya, 0.02f);
        move(motionX, motionY, motionZ);
        motionX *= drag;
        motionY *= drag;
        motionZ *= drag;
    } else {
        float friction = flyingFriction();
        // On a floor with friction 0.546 the cube is about 0.16277, so the push is 0.1. A more
        // slippery floor, with a higher value, gives less.
        const float push = onGround ? 0.016277f / (friction * friction * friction) : 0.02f;
        moveRelative(xa, ya, push);
        friction = flyingFriction();
        move(motionX, motionY, motionZ);
        motionX *= friction;
        motionY *= friction;
        motionZ *= friction;
    }
    walkAnimSpeedO = walkAnimSpeed;
    const float dx = x - prevX, dz = z - prevZ;
    const float d = std::min(4.0f * std::sqrt(dx * dx + dz * dz), 1.0f);
    walkAnimSpeed += (d - walkAnimSpeed) * 0.4f;
    walkAnimPos += walkAnimSpeed;
}
