/*
 * Supplies the egg's ids and its hit, which may hatch chickens before the egg bursts.
 */
#include "world/entity/projectile/ThrownEgg.h"

#include "world/entity/AgableMob.h"
#include "world/entity/MobFactory.h"
#include "world/item/Item.h"
#include "world/level/Level.h"

ThrownEgg::ThrownEgg(Level* level) : Throwable(level, RENDERER_ID) {}

ThrownEgg::ThrownEgg(Level* level, Mob* thrower) : Throwable(level, thrower, RENDERER_ID) {}

ThrownEgg::ThrownEgg(Level* level, float px, float py, float pz)
    : Throwable(level, px, py, pz, RENDERER_ID) {}

int ThrownEgg::getEntityTypeId() const { return TYPE_ID; }

void ThrownEgg::onHit(const HitResult& hit) {
    hurtHitEntity(hit);
    if (level != nullptr && !level->isClientSide) {
        // Three low bits are all zero once in 8 draws, and the five bits below once in 32, so a
        // brood of four comes once in 256 hits.
        if ((sharedRandom().genrand_int32() & 7u) == 0) {
            const int brood = (sharedRandom().genrand_int32() & 31u) == 0 ? 4 : 1;
            for (int i = 0; i < brood; i++) {
                Mob* chick = MobFactory::CreateMob(CHICKEN_TYPE_ID, level);
                if (chick == nullptr) continue;
                if (auto* agable = dynamic_cast<AgableMob*>(chick)) agable->setAge(BABY_AGE);
                chick->moveTo(x, y, z, yaw, 0.0f);
                // A chick the level does not take still belongs to this method and is freed here.
                if (!level->addEntity(chick)) delete chick;
            }
        }
    }
    breakUp(Item::egg != nullptr ? Item::egg->id : 0);
}
