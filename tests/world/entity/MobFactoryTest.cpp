/*
 * Checks how mobs get made: the factory turns a numeric id and a level into a mob through a
 * replaceable maker, fills its health, and caches test mobs for one level at a time. Maker and
 * cache are static and outlast a single test, so the fixture's teardown resets both. Mobs from
 * CreateMob belong to the caller and sit in a unique_ptr here, while those from getStaticTestMob
 * stay with the cache. The last test covers the table of mob categories and their caps.
 */
#include <memory>
#include <gtest/gtest.h>

#include "world/entity/EntityMaker.h"
#include "world/entity/MobCategory.h"
#include "world/entity/MobFactory.h"
#include "world/material/Material.h"
#include "world/support/MobWorld.h"

using namespace testworld;

namespace {

class MobFactoryTest : public MobWorldTest {
protected:
    void TearDown() override {
        MobFactory::setMaker(nullptr);
        // Cached mobs keep a pointer to their level, so the cache is emptied before the base
        // teardown runs.
        MobFactory::getStaticTestMob(0, nullptr);
        MobWorldTest::TearDown();
    }
};

TEST_F(MobFactoryTest, TheTableNamesEveryKindAndMakesTheBuiltOnes) {
    struct Row {
        int id;
        const char* key;
        bool built;
    };
    // Ids in a gap, such as 14, and ids off either end, such as -1 and 64, must give an empty name
    // and no mob.
    const Row rows[] = {
        {10, "entity.Chicken", true},  {11, "entity.Cow", true},       {12, "entity.Pig", true},
        {13, "entity.Sheep", true},    {32, "entity.Zombie", true},    {33, "entity.Creeper", true},
        {34, "entity.Skeleton", true},  {35, "entity.Spider", true},   {36, "entity.PigZombie", true},
        {0, "", false},                {14, "", false},                {37, "", false},
        {-1, "", false},               {64, "", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MobFactory::GetMobNameID(row.id), row.key) << row.id;
        std::unique_ptr<Mob> mob(MobFactory::CreateMob(row.id, level.get()));
        EXPECT_EQ(mob != nullptr, row.built) << row.id;
        if (mob != nullptr) {
            EXPECT_EQ(mob->getEntityTypeId(), row.id);
            EXPECT_EQ(mob->level, level.get());
            EXPECT_EQ(mob->health, mob->getMaxHealth());
        }
    }
}

TEST_F(MobFactoryTest, SpawnEggsAndTheReactorGetTheirMobsFromTheFactory) {
    EntityMaker base;
    std::unique_ptr<Mob> sheep(base.createMob(13, level.get()));
    ASSERT_NE(sheep, nullptr);
    EXPECT_EQ(sheep->getEntityTypeId(), 13);
    EXPECT_EQ(sheep->health, sheep->getMaxHealth());
    EXPECT_EQ(base.createMob(99, level.get()), nullptr);
}

TEST_F(MobFactoryTest, MadeMobsStartAtFullHealthNotTheConstructorsTen) {
    // ScriptMob's constructor leaves health at 10, so the 20 checked below comes from CreateMob
    // raising it to the maximum once the maker has returned.
    MobFactory::setMaker([](int, Level* lvl) -> Mob* { return new ScriptMob(lvl); });
    std::unique_ptr<Mob> mob(MobFactory::CreateMob(32, level.get()));
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->health, 20);
    EXPECT_EQ(ScriptMob().health, 10);
}

TEST_F(MobFactoryTest, TestMobsAreCachedPerLevel) {
    // Static because neither a local class nor a lambda without captures can use the test's
    // automatic variables.
    static int made;
    static int destroyed;
    struct Counted : ScriptMob {
        using ScriptMob::ScriptMob;
        ~Counted() override { destroyed++; }
    };
    made = destroyed = 0;
    MobFactory::setMaker([](int id, Level* lvl) -> Mob* {
        made++;
        return id == 32 ? new Counted(lvl) : nullptr;
    });
    std::unique_ptr<Level> other = makeLevel(false);

    Mob* first = MobFactory::getStaticTestMob(32, level.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MobFactory::getStaticTestMob(32, level.get()), first);
    EXPECT_EQ(made, 1);

    // Unknown ids give null, and the null is kept.
    EXPECT_EQ(MobFactory::getStaticTestMob(14, level.get()), nullptr);
    EXPECT_EQ(MobFactory::getStaticTestMob(14, level.get()), nullptr);
    // One call for 32 and one for 14: the second lookup of 14 is answered by the stored null.
    EXPECT_EQ(made, 2);

    // Another level empties the cache first.
    Mob* second = MobFactory::getStaticTestMob(32, other.get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->level, other.get());
    // Only the mob for 32 counts here, as the null kept for 14 has nothing to destroy.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(made, 3);

    // The teardown call empties it and answers null.
    EXPECT_EQ(MobFactory::getStaticTestMob(0, nullptr), nullptr);
    EXPECT_EQ(destroyed, 2);
    MobFactory::getStaticTestMob(32, other.get());
    EXPECT_EQ(made, 4);
}

TEST_F(MobFactoryTest, CategoriesCapTheirBaseTypes) {
    MobCategory::initMobCategories();
    struct Row {
        const char* name;
        const MobCategory* category;
        int baseType;
        int cap;
        bool friendly;
        const Material* material;
    };
    const Row rows[] = {
        {"monsters", &MobCategory::monster, 1, 20, false, Material::air},
        {"creatures", &MobCategory::creature, 2, 15, true, Material::air},
        {"water creatures", &MobCategory::waterCreature, 3, 10, true, Material::water},
    };
    // An ASSERT, because the loop runs to numValues and a larger count would read past the three
    // rows.
    ASSERT_EQ(MobCategory::numValues, 3);
    for (int i = 0; i < MobCategory::numValues; i++) {
        const Row& row = rows[i];
        EXPECT_EQ(MobCategory::values[i], row.category) << row.name;
        EXPECT_EQ(row.category->getBaseType(), row.baseType) << row.name;
        EXPECT_EQ(row.category->getMaxInstancesPerLevel(), row.cap) << row.name;
        EXPECT_EQ(row.category->isFriendly(), row.friendly) << row.name;
        EXPECT_EQ(row.category->getSpawnPositionMaterial(), row.material) << row.name;
        // Two null materials would compare equal above, so this makes sure the material was really
        // set up.
        EXPECT_NE(row.material, nullptr) << row.name;
    }
}

} // namespace
