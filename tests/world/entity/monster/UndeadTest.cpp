/*
 * Covers how skeletons shoot, how sunlight sets the undead on fire, and the combat values of
 * zombies and pig zombies. Here the base fixture's recording maker stays in place, so a shot is
 * counted from the calls it recorded and its power read from there, not from an arrow in the
 * level. Monsters are driven directly through tick, aiStep or a single attack call.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "world/entity/monster/PigZombie.h"
#include "world/entity/monster/Skeleton.h"
#include "world/entity/monster/Zombie.h"
#include "world/entity/monster/MonsterWorld.h"
#include "world/tile/Tile.h"

namespace testworld {
namespace {

// Overriding isBaby is all the sunlight test needs to get a baby that otherwise behaves as a plain
// zombie.
class BabyZombie : public Zombie {
public:
    using Zombie::Zombie;
    bool isBaby() const override { return true; }
};

class UndeadTest : public MonsterWorldTest {};

TEST_F(UndeadTest, SkeletonShootsOnlyUnderTenBlocksAndFacesItsTarget) {
    struct Row {
        const char* name;
        float dx, dz, distance;
        bool shoots;
    };
    const Row rows[] = {
        {"east at 9.9", 9.9f, 0.0f, 9.9f, true},
        {"south at 5", 0.0f, 5.0f, 5.0f, true},
        {"at 10.0 nothing at all", 10.0f, 0.0f, 10.0f, false},
    };
    for (const Row& row : rows) {
        // All rows share one level and its recorders, so old calls and sounds are cleared here and
        // both mobs removed at the end of each row.
        maker.calls.clear();
        effects.sounds.clear();
        Skeleton* s = place<Skeleton>(8.5f, 8.5f);
        s->yaw = 33.0f;
        Player* p = player(8.5f + row.dx, 8.5f + row.dz);
        s->checkHurtTarget(p, row.distance);
        EXPECT_EQ(arrowsMade(), row.shoots ? 1 : 0) << row.name;
        EXPECT_EQ(heard("random.bow"), row.shoots) << row.name;
        EXPECT_EQ(s->attackTime, row.shoots ? 60 : 0) << row.name;
        EXPECT_EQ(s->holdGround, row.shoots) << row.name;
        // East gives atan2(0, 9.9) = 0 degrees, so yaw -90; south gives 90 degrees, so yaw 0.
        // Without a shot the yaw keeps its starting 33, which shows that the skeleton did not even
        // turn.
        const float facing = row.shoots ? std::atan2(row.dz, row.dx) * 57.296f - 90.0f : 33.0f;
        EXPECT_NEAR(s->yaw, facing, 1e-3) << row.name;
        if (row.shoots) {
            ASSERT_FALSE(maker.powers.empty());
            EXPECT_FLOAT_EQ(maker.powers.back(), 1.0f);
        }
        s->remove();
        p->remove();
    }
}

TEST_F(UndeadTest, SkeletonInRangeShootsEverySixtyTicks) {
    Skeleton* s = place<Skeleton>(8.5f, 8.5f);
    Player* p = player(14.5f, 8.5f);
    std::vector<int> shotAt;
    for (int t = 0; t < 150; t++) {
        const int before = arrowsMade();
        s->tick();
        if (arrowsMade() > before) shotAt.push_back(t);
    }
    // Three shots 60 ticks apart within 150 ticks mean that the first comes at t = 29 or earlier.
    ASSERT_EQ(shotAt.size(), 3u);
    EXPECT_EQ(shotAt[1] - shotAt[0], 60);
    EXPECT_EQ(shotAt[2] - shotAt[1], 60);
    EXPECT_EQ(s->getAttackTarget(), p);
}

TEST_F(UndeadTest, SunBurnsAdultsUnderOpenSkyByDay) {
    struct Row {
        const char* name;
        bool day, roof, baby, skeleton;
        bool burns;
    };
    const Row rows[] = {
        {"zombie at noon", true, false, false, false, true},
        {"skeleton at noon", true, false, false, true, true},
        {"zombie baby at noon", true, false, true, false, false},
        {"zombie at night", false, false, false, false, false},
        {"zombie under a roof", true, true, false, false, false},
    };
    for (const Row& row : rows) {
        resetLevel();
        level->skyDarken = row.day ? 0 : 11;
        if (row.roof) {
            // The roof reaches two tiles past the monster's own tile on every side, three tiles
            // above its feet.
            for (int x = 6; x <= 10; x++)
                for (int z = 6; z <= 10; z++) level->setTile(x, GROUND + 3, z, Tile::rock->id, 3);
        }
        // The casts give the branches one common type, which the conditional operator needs.
        Mob* m = row.skeleton ? (Mob*)place<Skeleton>(8.5f, 8.5f)
                 : row.baby   ? (Mob*)place<BabyZombie>(8.5f, 8.5f)
                              : (Mob*)place<Zombie>(8.5f, 8.5f);
        m->aiStep();
        m->aiStep();
        EXPECT_EQ(m->fireTicks > 0, row.burns) << row.name;
        if (row.burns) {
            EXPECT_EQ(m->fireTicks, 160) << row.name;
        }
    }
}

TEST_F(UndeadTest, ABurningZombieIsNotSetOnFireAgain) {
    level->skyDarken = 0;
    Zombie* z = place<Zombie>(8.5f, 8.5f);
    z->fireTicks = 5;
    z->aiStep();
    z->aiStep();
    // Still 5 after two steps in the sun: aiStep neither renews the fire to 160 nor counts it
    // down.
    EXPECT_EQ(z->fireTicks, 5);
}

TEST_F(UndeadTest, ZombieArmourDamageAndDoors) {
    Zombie* z = place<Zombie>(8.5f, 8.5f);
    EXPECT_EQ(z->getArmorValue(), 2);
    EXPECT_EQ(z->getAttackDamage(nullptr), 4);
    EXPECT_FALSE(z->useNewAi());
    PigZombie* pz = place<PigZombie>(4.5f, 4.5f);
    ASSERT_NE(pz->getCarriedItem(), nullptr);
    // The gold sword adds its damage to the pig zombie's own five.
    EXPECT_EQ(pz->getAttackDamage(nullptr), 5 + pz->getCarriedItem()->getAttackDamage(pz));
    // The sum above would also hold if the sword added nothing; this rules that out.
    EXPECT_GT(pz->getAttackDamage(nullptr), 5);
    EXPECT_EQ(pz->getAttackTime(), 40);
    EXPECT_TRUE(pz->fireImmune);
}

} // namespace
} // namespace testworld
