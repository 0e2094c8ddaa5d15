/*
 * Defines the three spawn categories as static objects and lists their addresses in an array; the
 * spawn materials stay null until initMobCategories fills them in.
 */
#include "world/entity/MobCategory.h"

#include "world/material/Material.h"

MobCategory MobCategory::monster(1, 10, 20, false);
MobCategory MobCategory::creature(2, 10, 15, true);
MobCategory MobCategory::waterCreature(3, 5, 10, true);
// Holds pointers, not copies, so an entry compares equal to the named category.
MobCategory* const MobCategory::values[MobCategory::numValues] = {&MobCategory::monster, &MobCategory::creature,
                                             &MobCategory::waterCreature};

// Each category is given a second count too, which nothing reads.
MobCategory::MobCategory(int base, int, int cap, bool isFriendly)
    : baseType(base), maxInstances(cap), friendly(isFriendly) {}

void MobCategory::initMobCategories() {
    monster.spawnMaterial = Material::air;
    creature.spawnMaterial = Material::air;
    waterCreature.spawnMaterial = Material::water;
}
