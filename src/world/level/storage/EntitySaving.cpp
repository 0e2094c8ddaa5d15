/*
 * Saves and creates no entity: saveEntity answers false, createEntity null, and the other two
 * leave their arguments untouched.
 */
#include "world/level/storage/EntitySaving.h"

#include "world/entity/Entity.h"

const char* const EntitySaving::RIDING_TAG = "Riding";

bool EntitySaving::saveEntity(Entity*, CompoundTag*) { return false; }

void EntitySaving::savePlayer(Player*, CompoundTag*) {}

void EntitySaving::loadInto(Entity*, CompoundTag*) {}

Entity* EntitySaving::createEntity(CompoundTag*, Level*) { return nullptr; }
