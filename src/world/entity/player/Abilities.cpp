/*
 * Writes the four ability flags into a nested compound of the given tag and reads them back; both
 * directions use the same keys, so they must change together.
 */
#include "world/entity/player/Abilities.h"

#include <memory>

#include "nbt/CompoundTag.h"

namespace {
const char* const ABILITIES = "abilities";
}

void Abilities::addSaveData(CompoundTag* tag) const {
    if (tag == nullptr) return;
    auto abilities = std::make_unique<CompoundTag>();
    abilities->putBoolean("invulnerable", invulnerable);
    abilities->putBoolean("flying", flying);
    abilities->putBoolean("mayfly", mayfly);
    abilities->putBoolean("instabuild", instabuild);
    tag->put(ABILITIES, std::move(abilities));
}

void Abilities::loadSaveData(CompoundTag* tag) {
    if (tag == nullptr || !tag->contains(ABILITIES)) return;
    const CompoundTag* abilities = tag->getCompound(ABILITIES);
    // The flags come back as bytes, and a value other than zero counts as set.
    invulnerable = abilities->getByte("invulnerable") != 0;
    flying = abilities->getByte("flying") != 0;
    mayfly = abilities->getByte("mayfly") != 0;
    instabuild = abilities->getByte("instabuild") != 0;
}
