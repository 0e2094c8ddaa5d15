/*
 * Checks snowballs and eggs from the throw through flight, hit and hatching to saving. Flight
 * tests set the motion and run step, while hatching tests call onHit directly with a made-up
 * ground hit, so that thousands of eggs need no flight. The fixture installs a mob maker that
 * records each chick it makes, and removes it again afterwards. Random results are drawn from the
 * level's entityRandom, which the tests that depend on it seed first.
 */
#include <cmath>
#include <map>
#include <memory>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/AgableMob.h"
#include "world/entity/MobFactory.h"
#include "world/entity/projectile/ProjectileWorld.h"
#include "world/entity/projectile/Snowball.h"
#include "world/entity/projectile/ThrownEgg.h"

namespace testworld {
namespace {

// A stand-in chicken so that hatching can be counted.
class Chick : public AgableMob {
public:
    explicit Chick(Level* l) { level = l; }
    int getEntityTypeId() const override { return 10; }
};

class ThrowableTest : public ProjectileWorldTest {
protected:
    void SetUp() override {
        ProjectileWorldTest::SetUp();
        // The lambda holds a pointer to this fixture, so TearDown must take it out; left in place,
        // a later hatching would write into a list that no longer exists.
        MobFactory::setMaker([this](int typeId, Level* l) -> Mob* {
            // Other mob types get null, so they are neither made nor counted.
            if (typeId != 10) return nullptr;
            auto* c = new Chick(l);
            chicks.push_back(c);
            return c;
        });
    }
    void TearDown() override {
        MobFactory::setMaker(nullptr);
        ProjectileWorldTest::TearDown();
    }
    std::vector<Chick*> chicks;
};

TEST_F(ThrowableTest, ASnowballHitsForNothingBurstsAndIsGone) {
    TargetMob* target = addTarget(8.5f, GROUND + 2.0f, 10.0f);
    Snowball s(level.get(), 8.5f, GROUND + 2.5f, 8.9f);
    s.motionZ = 1.5f;
    step(s);
    ASSERT_EQ(target->hits.size(), 1u);
    // A hit worth 0 still goes through hurt, so the target learns of it and of its source.
    EXPECT_EQ(target->hits[0], 0);
    EXPECT_EQ(target->sources[0], &s);
    EXPECT_TRUE(s.removed);
    EXPECT_EQ(effects.count(10), 6);
}

TEST_F(ThrowableTest, OnAClientATileHitOnlyShowsTheBurst) {
    auto client = makeLevel(true);
    // The client level is a second level and needs its own chunks, since the fixture's ground
    // belongs to another one.
    loadChunks(*client);
    Snowball s(client.get(), 8.5f, GROUND + 0.5f, 8.5f);
    // From half a tile above the ground, one tile down in a single tick is enough to hit it.
    s.motionY = -1.0f;
    step(s);
    EXPECT_FALSE(s.removed);
    Snowball onHost(level.get(), 8.5f, GROUND + 0.5f, 8.5f);
    onHost.motionY = -1.0f;
    step(onHost);
    EXPECT_TRUE(onHost.removed);
}

TEST_F(ThrowableTest, AThrowFollowsTheDirectionWithTheSpreadOfTheUncertainty) {
    struct Row {
        const char* name;
        float dx, dy, dz, power, uncertainty;
        float speed, tolerance;
    };
    // The vector gives only a direction and power sets the speed: (0, 0, 2) at power 1.5 must give
    // 1.5, not 3. The zero vectors check that a length of 0 does not turn the motion into NaN.
    const Row rows[] = {
        {"mob throw", 3.0f, 1.0f, -4.0f, 1.6f, 12.0f, 1.6f, 0.6f},
        {"exact", 0.0f, 0.0f, 2.0f, 1.5f, 0.0f, 1.5f, 1e-5f},
        {"zero vector is all spread", 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.05f},
        {"zero vector, no spread", 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    };
    level->entityRandom.setSeed(5);
    for (const Row& r : rows) {
        Snowball s(level.get(), 8.0f, 70.0f, 8.0f);
        s.shoot(r.dx, r.dy, r.dz, r.power, r.uncertainty);
        const float speed =
            std::sqrt(s.motionX * s.motionX + s.motionY * s.motionY + s.motionZ * s.motionZ);
        EXPECT_NEAR(speed, r.speed, r.tolerance) << r.name;
        const float len = std::sqrt(r.dx * r.dx + r.dy * r.dy + r.dz * r.dz);
        if (len > 0.0f) {
            // This is the part of the motion that lies along the wanted direction. Divided by the
            // speed it is the cosine of the angle between them, so 0.9 allows about 25 degrees of
            // spread.
            const float along = (s.motionX * r.dx + s.motionY * r.dy + s.motionZ * r.dz) / len;
            EXPECT_GT(along / speed, 0.9f) << r.name;
        }
    }
}

TEST_F(ThrowableTest, WaterSlowsAThrownThingToFourFifthsInsteadOf99Hundredths) {
    fill(0, GROUND, 0, 15, GROUND + 6, 15, Tile::calmWater);
    struct Row {
        const char* name;
        float y, factor;
    };
    const Row rows[] = {{"water", GROUND + 2.5f, 0.8f}, {"air", GROUND + 12.5f, 0.99f}};
    for (const Row& r : rows) {
        Snowball s(level.get(), 4.5f, r.y, 4.5f);
        s.motionX = 0.5f;
        step(s);
        EXPECT_NEAR(s.motionX, 0.5f * r.factor, 1e-5f) << r.name;
        // Gravity is the same in water and air, so it is added after the drag; otherwise water
        // would give -0.024.
        EXPECT_NEAR(s.motionY, -0.03f, 1e-5f) << r.name;
    }
}

TEST_F(ThrowableTest, EggsHatchOneChickInEightHitsAndFourInOneOf256) {
    level->entityRandom.setSeed(2024);
    std::map<size_t, int> broods;
    const int hits = 20000;
    for (int i = 0; i < hits; i++) {
        const size_t before = chicks.size();
        ThrownEgg egg(level.get(), 8.5f, GROUND + 2.0f, 8.5f);
        // The hit describes the top face of the ground tile: tile y is GROUND - 1 and the point
        // lies at GROUND.
        egg.onHit(HitResult(8, GROUND - 1, 8, 1, Vec3(8.5f, (float)GROUND, 8.5f)));
        EXPECT_TRUE(egg.removed);
        broods[chicks.size() - before]++;
    }
    // The size must be checked before the reads below, because operator[] on a map inserts a
    // missing key and would hide an absent brood size.
    EXPECT_EQ(broods.size(), 3u);
    // 1/8 * 31/32 and 1/8 * 1/32 of the hits, with room for the draw.
    EXPECT_NEAR(broods[1] / (double)hits, 0.12109, 0.012);
    // One hit in 256 is about 78 of 20000, and the tolerance allows 30 either way.
    EXPECT_NEAR(broods[4] / (double)hits, 0.0039, 0.0015);
    EXPECT_EQ(broods[0] + broods[1] + broods[4], hits);
    for (Chick* c : chicks) EXPECT_EQ(c->getAge(), ThrownEgg::BABY_AGE);
    ASSERT_FALSE(chicks.empty());
    EXPECT_EQ(chicks[0]->level, level.get());
    EXPECT_FLOAT_EQ(chicks[0]->x, 8.5f);
}

TEST_F(ThrowableTest, SavedThrownThingsKeepHighTileIdsAndLieStillUntilTheirTileChanges) {
    Snowball s(level.get(), 8.5f, GROUND + 0.1f, 8.5f);
    s.xTile = 8;
    s.yTile = GROUND - 1;
    s.zTile = 8;
    // 250 does not fit a signed byte, so it comes back right only if loading removes the sign.
    s.inTile = 250;
    s.inGround = 1;
    CompoundTag tag;
    s.addAdditonalSaveData(&tag);
    Snowball back(level.get());
    back.readAdditionalSaveData(&tag);
    EXPECT_EQ(back.inTile, 250);
    EXPECT_EQ(back.inGround, 1);
    EXPECT_EQ(back.yTile, GROUND - 1);

    // Resting on stone: it stays until 1,200 ticks have passed.
    Snowball resting(level.get(), 8.5f, GROUND + 0.1f, 8.5f);
    resting.xTile = 8;
    resting.yTile = GROUND - 1;
    resting.zTile = 8;
    // This must match the tile really below, or the snowball would come loose instead of ageing in
    // place.
    resting.inTile = Tile::rock->id;
    resting.inGround = 1;
    for (int i = 0; i < 1199; i++) step(resting);
    EXPECT_FALSE(resting.removed);
    step(resting);
    EXPECT_TRUE(resting.removed);
}

TEST_F(ThrowableTest, AHatchedChickIsARealBabyChickenWhereTheEggBroke) {
    // Without the fixture's maker the egg gets its mob from the default one, so the real chicken
    // is tested and not Chick.
    MobFactory::setMaker(nullptr);
    level->entityRandom.setSeed(7);
    Mob* chick = nullptr;
    // About one egg in eight hatches, so 200 tries without a chick are next to impossible. The
    // loop ends at the first one.
    for (int i = 0; i < 200 && chick == nullptr; i++) {
        ThrownEgg egg(level.get(), 6.5f, GROUND + 1.0f, 6.5f);
        egg.yaw = 45.0f;
        egg.onHit(HitResult(6, GROUND - 1, 6, 1, Vec3(6.5f, (float)GROUND, 6.5f)));
        for (Entity* e : level->entities) {
            if (e->getEntityTypeId() == 10) chick = static_cast<Mob*>(e);
        }
    }
    ASSERT_NE(chick, nullptr);
    auto* agable = dynamic_cast<AgableMob*>(chick);
    ASSERT_NE(agable, nullptr);
    EXPECT_EQ(agable->getAge(), ThrownEgg::BABY_AGE);
    // The chick takes over the yaw given to the egg.
    EXPECT_FLOAT_EQ(chick->yaw, 45.0f);
    EXPECT_FLOAT_EQ(chick->pitch, 0.0f);
}

TEST_F(ThrowableTest, AMobThrowsAlongItsViewAtOneAndAHalf) {
    TargetMob thrower(level.get());
    thrower.moveTo(8.5f, GROUND + 1.0f, 8.5f, 90.0f, 0.0f);
    Snowball s(level.get(), &thrower);
    EXPECT_EQ(s.getAuxData(), thrower.entityId);
    // Yaw 90 looks towards -x, so the whole speed of 1.5 lies on that axis.
    EXPECT_NEAR(s.motionX, -1.5f, 0.1f);
    EXPECT_NEAR(s.motionZ, 0.0f, 0.1f);
    EXPECT_EQ(s.rendererId, Snowball::RENDERER_ID);
}

} // namespace
} // namespace testworld
