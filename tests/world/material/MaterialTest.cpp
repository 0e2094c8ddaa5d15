/*
 * Checks the material flags against a truth table, and the life cycle of the shared Material
 * instances through init, repeated init and teardown. The table stores the addresses of the static
 * pointers, so the same rows serve before and after a rebuild. Each test calls initMaterials
 * itself and so doesn't depend on another having run.
 */
#include <gtest/gtest.h>

#include "world/material/Material.h"

namespace {

struct Row {
    const char* name;
    // A pointer to the static slot: TABLE can be filled before the materials exist, and reads
    // whatever instance the slot holds at the time of the check.
    const Material* const* material;
    // L W S B SB AD M F R
    int liquid, water, solid, light, solidBlocking, destroyable, motion, flammable, replaceable;
};

// Values follow the field order of Row. Glass, for example, is solid and blocks light (1, 1) but
// isn't solid blocking (0).
const Row TABLE[] = {
    {"air", &Material::air, 0, 1, 0, 0, 0, 1, 0, 0, 1},
    {"dirt", &Material::dirt, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"wood", &Material::wood, 0, 0, 1, 1, 1, 1, 1, 1, 0},
    {"stone", &Material::stone, 0, 0, 1, 1, 1, 0, 1, 0, 0},
    {"metal", &Material::metal, 0, 0, 1, 1, 1, 0, 1, 0, 0},
    {"water", &Material::water, 1, 0, 0, 1, 0, 1, 0, 0, 1},
    {"lava", &Material::lava, 1, 0, 0, 1, 0, 1, 0, 0, 1},
    {"leaves", &Material::leaves, 0, 0, 1, 1, 0, 1, 1, 1, 0},
    {"plant", &Material::plant, 0, 1, 0, 0, 0, 1, 0, 0, 0},
    {"replaceable_plant", &Material::replaceable_plant, 0, 1, 0, 0, 0, 1, 0, 1, 1},
    {"sponge", &Material::sponge, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"cloth", &Material::cloth, 0, 0, 1, 1, 1, 1, 1, 1, 0},
    {"fire", &Material::fire, 0, 1, 0, 0, 0, 1, 0, 0, 1},
    {"sand", &Material::sand, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"decoration", &Material::decoration, 0, 1, 0, 0, 0, 1, 0, 0, 0},
    {"glass", &Material::glass, 0, 0, 1, 1, 0, 1, 1, 0, 0},
    {"explosive", &Material::explosive, 0, 0, 1, 1, 0, 1, 1, 1, 0},
    {"coral", &Material::coral, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"ice", &Material::ice, 0, 0, 1, 1, 0, 1, 1, 0, 0},
    {"topSnow", &Material::topSnow, 0, 1, 0, 0, 0, 0, 0, 0, 1},
    {"snow", &Material::snow, 0, 0, 1, 1, 1, 0, 1, 0, 0},
    {"cactus", &Material::cactus, 0, 0, 1, 1, 0, 1, 1, 0, 0},
    {"clay", &Material::clay, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"vegetable", &Material::vegetable, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"portal", &Material::portal, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"cake", &Material::cake, 0, 0, 1, 1, 1, 1, 1, 0, 0},
    {"web", &Material::web, 0, 0, 1, 1, 0, 0, 0, 0, 0},
};

void expectTable() {
    for (const Row& r : TABLE) {
        const Material* m = *r.material;
        // Stops this function before a null material is dereferenced. ASSERT macros return without
        // a value, which is why expectTable is void.
        ASSERT_NE(m, nullptr) << r.name;
        // The table holds 0 or 1 as int; the comparison with 0 turns it into a bool to match the
        // getter.
        EXPECT_EQ(m->isLiquid(), r.liquid != 0) << r.name;
        EXPECT_EQ(m->letsWaterThrough(), r.water != 0) << r.name;
        EXPECT_EQ(m->isSolid(), r.solid != 0) << r.name;
        EXPECT_EQ(m->blocksLight(), r.light != 0) << r.name;
        EXPECT_EQ(m->isSolidBlocking(), r.solidBlocking != 0) << r.name;
        EXPECT_EQ(m->isAlwaysDestroyable(), r.destroyable != 0) << r.name;
        EXPECT_EQ(m->blocksMotion(), r.motion != 0) << r.name;
        EXPECT_EQ(m->isFlammable(), r.flammable != 0) << r.name;
        EXPECT_EQ(m->isReplaceable(), r.replaceable != 0) << r.name;
    }
}

} // namespace

TEST(MaterialTest, TruthTable) {
    Material::initMaterials();
    expectTable();
}

TEST(MaterialTest, InstancesAreDistinctAndBuiltOnce) {
    Material::initMaterials();
    const Material* air = Material::air;
    Material::initMaterials();
    EXPECT_EQ(Material::air, air) << "a second init keeps the shared instances";
    for (const Row& a : TABLE) {
        for (const Row& b : TABLE) {
            // Compares slots, not instances, to skip a row paired with itself; two different slots
            // sharing one instance would still be caught.
            if (a.material != b.material) {
                EXPECT_NE(*a.material, *b.material) << a.name << b.name;
            }
        }
    }
}

TEST(MaterialTest, TeardownClearsAndInitRebuilds) {
    Material::initMaterials();
    Material::teardownMaterials();
    for (const Row& r : TABLE) EXPECT_EQ(*r.material, nullptr) << r.name;
    // Rebuilding also leaves the materials in place for tests that run later in the same process.
    Material::initMaterials();
    expectTable();
}
