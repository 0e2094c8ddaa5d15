#include "world/entity/projectile/Snowball.h"

#include "world/item/Item.h"
#include "world/level/Level.h"

Snowball::Snowball(Level* level) : Throwable(level) { rendererId = RENDERER_ID; }

Snowball::Snowball(Level* level, Mob* thrower) : Throwable(level, thrower) {
    rendererId = RENDERER_ID;
}

Snowball::Snowball(Level* level, float px, float py, float pz) : Throwable(level, px, py, pz) {
    rendererId = RENDERER_ID;
}

int Snowball::getEntityTypeId() const { return TYPE_ID; }

void Snowball::onHit(const HitResult& hit) {
    if (hit.type == HitResult::ENTITY && hit.entity != nullptr) hit.entity->hurt(this, 0);
    burst(Item::snowBall != nullptr ? Item::snowBall->id : 0);
    if (level != nullptr && !level->isClientSide) remove();
}
