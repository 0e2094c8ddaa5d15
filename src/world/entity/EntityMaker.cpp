#include "world/entity/EntityMaker.h"

#include "world/entity/MobFactory.h"

namespace {
EntityMaker baseMaker;
EntityMaker* current = &baseMaker;
} // namespace

Entity* EntityMaker::createArrow(Level*, Mob*, float, bool) { return nullptr; }
Entity* EntityMaker::createSnowball(Level*, Mob*) { return nullptr; }
Entity* EntityMaker::createThrownEgg(Level*, Mob*) { return nullptr; }
Entity* EntityMaker::createMinecart(Level*, float, float, float, int) { return nullptr; }
Entity* EntityMaker::createPainting(Level*, int, int, int, int) { return nullptr; }
bool EntityMaker::survives(Entity*) { return true; }
// Mobs come from the mob factory unless an installed maker says otherwise.
Mob* EntityMaker::createMob(int typeId, Level* level) { return MobFactory::CreateMob(typeId, level); }
Entity* EntityMaker::createTripodCamera(Level*, Player*, float, float, float) { return nullptr; }

EntityMaker* EntityMaker::get() { return current; }

void EntityMaker::set(EntityMaker* maker) { current = maker != nullptr ? maker : &baseMaker; }

std::string EntityMaker::mobNameId(int typeId) {
    switch (typeId) {
    case 10: return "entity.Chicken";
    case 11: return "entity.Cow";
    case 12: return "entity.Pig";
    case 13: return "entity.Sheep";
    case 32: return "entity.Zombie";
    case 33: return "entity.Creeper";
    case 34: return "entity.Skeleton";
    case 35: return "entity.Spider";
    case 36: return "entity.PigZombie";
    default: return "entity.Unknown";
    }
}
