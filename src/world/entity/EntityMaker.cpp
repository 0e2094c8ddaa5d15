#include "world/entity/EntityMaker.h"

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
Mob* EntityMaker::createMob(int, Level*) { return nullptr; }
Entity* EntityMaker::createTripodCamera(Level*, Player*, float, float, float) { return nullptr; }

EntityMaker* EntityMaker::get() { return current; }

void EntityMaker::set(EntityMaker* maker) { current = maker != nullptr ? maker : &baseMaker; }
