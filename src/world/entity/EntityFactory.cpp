/*
 * Picks the class for a saved type id, builds the entity with its defaults and then has its own
 * load overwrite them from the tag. loadMounts calls loadEntity again for each nested riding
 * compound, so a ridden stack comes back one mount at a time.
 */
#include "world/entity/EntityFactory.h"

#include "nbt/CompoundTag.h"
#include "nbt/Tag.h"
#include "world/entity/Entity.h"
#include "world/entity/Mob.h"
#include "world/entity/MobFactory.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/MinecartRideable.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/Snowball.h"
#include "world/entity/projectile/ThrownEgg.h"
#include "world/level/Level.h"

Entity* EntityFactory::CreateEntity(int typeId, Level* level) {
    switch (typeId) {
    case ItemEntity::TYPE_ID: return new ItemEntity(level);
    case PrimedTnt::TYPE_ID: return new PrimedTnt(level);
    case FallingTile::TYPE_ID: return new FallingTile(level);
    case Arrow::TYPE_ID: return new Arrow(level);
    case Snowball::TYPE_ID: return new Snowball(level);
    case ThrownEgg::TYPE_ID: return new ThrownEgg(level);
    case Painting::TYPE_ID: return new Painting(level);
    case Minecart::TYPE_ID: return new MinecartRideable(level);
    default: return nullptr;
    }
}

Entity* EntityFactory::loadEntity(CompoundTag* tag, Level* level) {
    if (tag == nullptr) return nullptr;
    const int id = tag->getInt("id");
    if (id < 0) return nullptr;
    Entity* e = id > 63 ? CreateEntity(id, level) : MobFactory::CreateMob(id, level);
    if (e == nullptr) return nullptr;
    e->load(tag);
    // The stack is known only once load has run, so this test cannot come earlier. Nobody else
    // holds the entity yet, which is why it is deleted here.
    if (e->isItemEntity() && !static_cast<ItemEntity*>(e)->hasValidItem()) {
        delete e;
        return nullptr;
    }
    return e;
}

int EntityFactory::loadMounts(Entity* rider, CompoundTag* tag, Level* level) {
    int added = 0;
    // For A riding B riding C, the first pass links A to B, the second B to C, and the result is
    // 2. A mount that fails to load ends the chain: what was nested under it is skipped, while the
    // mounts already added stay.
    while (rider != nullptr && tag != nullptr && level != nullptr &&
           tag->contains(Entity::RIDING_TAG, Tag::TAG_Compound)) {
        CompoundTag* mountTag = tag->getCompound(Entity::RIDING_TAG);
        Entity* mount = loadEntity(mountTag, level);
        if (mount == nullptr) break;
        level->addEntity(mount);
        rider->ride(mount);
        added++;
        rider = mount;
        tag = mountTag;
    }
    return added;
}
