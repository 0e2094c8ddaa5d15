#include "world/level/Explosion.h"
#include "world/level/Level.h"
#include "world/level/LevelBroadcaster.h"

void Level::explode(Entity* source, float x, float y, float z, float radius) {
    explode(source, x, y, z, radius, false);
}

void Level::explode(Entity* source, float x, float y, float z, float radius, bool fire) {
    if (isClientSide) return;
    Explosion explosion(this, source, x, y, z, radius);
    explosion.fire = fire;
    explosion.explode();
    explosion.finalizeExplosion();
    // Air cells too: a peer removes exactly the cells the host reached.
    if (rakNetInstance != nullptr) rakNetInstance->sendExplode(x, y, z, radius, explosion.getToBlow());
}
