#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "math/Random.h"
#include "world/entity/AgableMob.h"
#include "world/entity/Entity.h"
#include "world/level/MobSpawner.h"
#include "world/support/MobWorld.h"
#include "world/support/WorldTest.h"

using namespace testworld;

namespace {

// An animal with an age, so the spawner's baby rule applies to it.
class Calf : public AgableMob {
public:
    explicit Calf(Level* level) : AgableMob(level) {}
    int getCreatureBaseType() const override { return 2; }
};

std::vector<unsigned> draws(Random& random, int n) {
    std::vector<unsigned> out;
    for (int i = 0; i < n; i++) out.push_back(random.genrand_int32());
    return out;
}

class EntityRandomTest : public WorldTest {
protected:
    // What a level's entities draw: the own generators of its first two
    // mobs, then its shared entity generator.
    std::vector<unsigned> entityDraws(Level* level) {
        ScriptMob first(level);
        ScriptMob second(level);
        Entity thing(level);
        std::vector<unsigned> out = draws(first.random, 3);
        for (unsigned d : draws(second.random, 3)) out.push_back(d);
        for (unsigned d : draws(thing.sharedRandom(), 3)) out.push_back(d);
        return out;
    }
};

} // namespace

// Mobs no longer take their seeds from the clock, nor entities their splash
// and scatter draws from a generator of the whole process: each comes from
// the level, whose generator starts from the world seed.
TEST_F(EntityRandomTest, ALevelsEntitiesDrawTheSameNumbersForTheSameSeed) {
    struct Row {
        const char* name;
        long long seedA, seedB;
        bool same;
    };
    const Row rows[] = {
        {"same seed", 12345, 12345, true},
        {"same seed, negative", -77, -77, true},
        {"another seed", 12345, 12346, false},
    };
    for (const Row& r : rows) {
        auto a = makeLevel(false, r.seedA);
        const std::vector<unsigned> fromA = entityDraws(a.get());
        // Between the two: ids move on, another level's entities draw, and
        // an entity outside any level draws from the generator kept for it.
        auto other = makeLevel(false, 999);
        entityDraws(other.get());
        Entity stray(nullptr);
        draws(stray.sharedRandom(), 5);
        auto b = makeLevel(false, r.seedB);
        EXPECT_EQ(r.same, fromA == entityDraws(b.get())) << r.name;
    }
}

TEST_F(EntityRandomTest, MobsOfOneLevelGetSequencesOfTheirOwn) {
    auto level = makeLevel();
    ScriptMob first(level.get());
    ScriptMob second(level.get());
    EXPECT_NE(draws(first.random, 4), draws(second.random, 4));
}

TEST_F(EntityRandomTest, AnEntityOutsideALevelLeavesEveryLevelGeneratorAlone) {
    auto level = makeLevel();
    const Random before = level->entityRandom;
    Entity stray(nullptr);
    ScriptMob loose(nullptr);
    draws(stray.sharedRandom(), 3);
    Random expected = before;
    EXPECT_EQ(expected.genrand_int32(), level->entityRandom.genrand_int32());
}

// Baby decisions follow each level's own generator, which starts alike in
// every level: a level decides the same way however many babies another
// level decided before it.
TEST_F(EntityRandomTest, BabyDecisionsArePerLevel) {
    auto decide = [](Level* level, int n) {
        std::vector<bool> babies;
        for (int i = 0; i < n; i++) {
            Calf calf(level);
            MobSpawner::makeBabyMob(&calf, 0.5f);
            babies.push_back(calf.isBaby());
        }
        return babies;
    };
    Random reference(98495119);
    std::vector<bool> expected;
    for (int i = 0; i < 20; i++) expected.push_back(reference.nextFloat() < 0.5f);

    auto other = makeLevel();
    EXPECT_EQ(decide(other.get(), 20), expected);
    auto level = makeLevel();
    EXPECT_EQ(decide(level.get(), 20), expected) << "a fresh level starts from the same seed";
    EXPECT_NE(decide(level.get(), 20), expected) << "and goes on with its own sequence";
}
