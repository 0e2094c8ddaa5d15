/*
 * Supplies the snowball's ids and its hit: a blow without damage, then a burst of snowball
 * particles.
 */
#include "world/entity/projectile/Snowball.h"

#include "world/item/Item.h"
#include "world/level/Level.h"

Snowball::Snowball(Level* level) : Throwable(level, RENDERER_ID) {}

Snowball::Snowball(Level* level, Mob* thrower) : Throwable(level, thrower, RENDERER_ID) {}

Snowball::Snowball(Level* level, float px, float py, float pz)
    : Throwable(level, px, py, pz, RENDERER_ID) {}

int Snowball::getEntityTypeId() const { return TYPE_ID; }

void Snowball::onHit(const HitResult& hit) {
    hurtHitEntity(hit);
    // Item id 0 stands in when the snowball item is not registered.
    breakUp(Item::snowBall != nullptr ? Item::snowBall->id : 0);
}
