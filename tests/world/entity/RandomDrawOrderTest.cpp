// Where one step of a mob, a player or an arrow draws several random numbers,
// they are drawn in reading order: the left operand of a difference first,
// the first argument of a vector first. Each case copies the generator
// before the step and draws from the copy in that order, so a build that
// evaluated two draws of one expression the other way round fails here.

#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "math/Mth.h"
#include "math/Random.h"
#include "world/entity/animal/AnimalWorld.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/entity/projectile/Arrow.h"
#include "world/item/Item.h"
#include "world/level/LevelListener.h"
#include "world/material/Material.h"

using namespace testworld;

namespace {

// The rounding matters, because EXPECT_FLOAT_EQ accepts a difference of only 4 units in the last
// place and a longer pi could shift the expected angle beyond that.
constexpr float PI = 3.1416f;
constexpr int BUBBLE = 1;
constexpr int ITEM_BREAK = 9;

// Particle positions and sound pitches, as the level sends them out.
class DrawListener : public LevelListener {
public:
    // Inside this class the name hides the global Particle, which is why addParticle spells its
    // return type with a leading ::.
    struct Particle {
        int type;
        float x, y, z;
    };
    struct Sound {
        std::string name;
        float volume, pitch;
    };

    ::Particle* addParticle(ParticleType type, float x, float y, float z, float, float, float,
                            int) override {
        particles.push_back({(int)type, x, y, z});
        return nullptr;
    }
    void playSound(const std::string& name, float, float, float, float volume,
                   float pitch) override {
        sounds.push_back({name, volume, pitch});
    }

    // Keeps the order of arrival, so the entry at index i can be matched with the i-th group of
    // draws.
    std::vector<Particle> of(int type) const {
        std::vector<Particle> out;
        for (const Particle& p : particles) {
            if (p.type == type) out.push_back(p);
        }
        return out;
    }
    // The first sound of that name, or null. The pointer goes into the sounds vector and is good
    // only until that vector next changes.
    const Sound* sound(const std::string& name) const {
        for (const Sound& s : sounds) {
            if (s.name == name) return &s;
        }
        return nullptr;
    }

    std::vector<Particle> particles;
    std::vector<Sound> sounds;
};

// First minus second, the two drawn in that order.
float difference(Random& r) {
    // Two statements fix the order, since C++ does not say which operand of a minus is evaluated
    // first. Draws of 0.7 and then 0.2 give 0.5, while swapped they would give -0.5.
    const float first = r.nextFloat();
    const float second = r.nextFloat();
    return first - second;
}

// Each test seeds the generator that the step will use, copies it, runs the step and then replays
// the draws from the copy. The copy must be taken after all set-up that may draw and before the
// step itself.
class RandomDrawOrderTest : public AnimalWorldTest {
protected:
    // Seeds whose first draws differ enough that a swapped pair shows.
    static constexpr int SEEDS[] = {1, 42, 2024, 777777};

    void SetUp() override {
        AnimalWorldTest::SetUp();
        level->addListener(&heard);
    }
    void TearDown() override {
        // The listener is a member of this fixture, so it is taken off the level before the base
        // class tears down.
        level->removeListener(&heard);
        AnimalWorldTest::TearDown();
    }

    std::vector<ItemEntity*> dropped() {
        std::vector<ItemEntity*> out;
        for (Entity* e : level->entities) {
            // Removed entities can still be in the level's list, so the flag is tested. This is
            // also what makes clearDrops take effect at once.
            if (!e->removed && e->isItemEntity()) out.push_back(static_cast<ItemEntity*>(e));
        }
        return out;
    }
    void clearDrops() {
        // Walks the separate list returned by dropped(), not the level's own.
        for (ItemEntity* e : dropped()) e->remove();
    }

    DrawListener heard;
};

TEST_F(RandomDrawOrderTest, ShornWoolIsThrownByTheSheepsDrawsInReadingOrder) {
    for (int seed : SEEDS) {
        clearDrops();
        Sheep* sheep = put<Sheep>();
        auto player = playerWith(ItemInstance(Item::shears, 1, 0));
        sheep->random.setSeed(seed);
        Random expected = sheep->random;
        // Two generators are at work here: the sheep's decides the count and the throw, and this
        // shared one gives each stack its start motion.
        const Random shared = Mth::_random; // the dropped stacks' own start motion
        sheep->interactWithPlayer(player.get());

        const std::vector<ItemEntity*> wool = dropped();
        // The count is the first draw, and lies between 1 and 3: a draw of 7 leaves 1, so two
        // stacks fall.
        const size_t count = (size_t)(expected.genrand_int32() % 3u) + 1;
        EXPECT_EQ(wool.size(), count) << seed;
        // Rewinds the shared generator, so that the stacks built below get the same start motions,
        // one after another, as the real wool did.
        Mth::_random = shared;
        // Bounded by both sizes, so a wrong count is reported above without reading past the
        // vector.
        for (size_t i = 0; i < wool.size() && i < count; i++) {
            const ItemEntity start(level.get(), sheep->x, sheep->y + 1.0f, sheep->z,
                                   ItemInstance(Tile::cloth, 1, 0));
            // Each stack uses five draws: one for the lift, two for x, two for z.
            const float up = expected.nextFloat();
            const float sideX = difference(expected);
            const float sideZ = difference(expected);
            EXPECT_FLOAT_EQ(wool[i]->motionY, start.motionY + up * 0.05f) << seed << " #" << i;
            EXPECT_FLOAT_EQ(wool[i]->motionX, start.motionX + sideX * 0.1f) << seed << " #" << i;
            EXPECT_FLOAT_EQ(wool[i]->motionZ, start.motionZ + sideZ * 0.1f) << seed << " #" << i;
        }
        sheep->remove();
    }
}

// Eight bubbles with a pair of draws for each of three axes make 48 draws in a row. Any other draw
// from the mob's generator ahead of them would shift the whole comparison, so the mob's state is
// set by hand before the tick.
TEST_F(RandomDrawOrderTest, DrowningBubblesSitByTheMobsDrawsInReadingOrder) {
    fill(40, GROUND - 4, 8, 44, GROUND - 1, 12, Tile::calmWater->id);
    for (int seed : SEEDS) {
        // The arguments run x, z, y: 42.5 and 10.5 fall within the pool and GROUND - 4 is its
        // lowest layer.
        ScriptMob* mob = spawn(42.5f, 10.5f, (float)GROUND - 4.0f);
        ASSERT_TRUE(mob->isUnderLiquid(Material::water));
        mob->air = -19; // out of air: this tick hurts
        mob->wasInWater = true;
        mob->firstTick = false;
        mob->ambientSoundTime = 1; // no ambient roll this tick
        heard.particles.clear();
        mob->random.setSeed(seed);
        Random expected = mob->random;
        mob->baseTick();

        const std::vector<DrawListener::Particle> bubbles = heard.of(BUBBLE);
        EXPECT_EQ(bubbles.size(), 8u) << seed;
        for (size_t i = 0; i < bubbles.size(); i++) {
            const float ox = difference(expected);
            const float oy = difference(expected);
            const float oz = difference(expected);
            EXPECT_FLOAT_EQ(bubbles[i].x, mob->x + ox) << seed << " #" << i;
            EXPECT_FLOAT_EQ(bubbles[i].y, mob->y + oy) << seed << " #" << i;
            EXPECT_FLOAT_EQ(bubbles[i].z, mob->z + oz) << seed << " #" << i;
        }
        mob->remove();
    }
}

// With attacker and mob at the same x and z there is no direction to push in, so one is drawn from
// the shared generator, not from the mob's.
TEST_F(RandomDrawOrderTest, AHitFromTheVerySpotKnocksTheMobByDrawsInReadingOrder) {
    for (int seed : SEEDS) {
        ScriptMob* mob = spawn();
        ScriptMob attacker(level.get());
        attacker.x = mob->x;
        attacker.z = mob->z;
        // Seeded after both mobs exist, so nothing their construction draws can count.
        Mth::_random.setSeed(seed);
        Random expected = Mth::_random;
        mob->hurt(&attacker, 1);

        float dx = 0, dz = 0;
        // The zero start forces a first pass, and a pair that is too short is drawn again.
        // Differences of 0.6 and 0.5 give 0.000036 + 0.000025 = 0.000061, which is below the
        // limit; 0.9 and 0.8 give 0.000145 and are kept.
        while (dx * dx + dz * dz < 0.0001f) {
            dx = difference(expected) * 0.01f;
            dz = difference(expected) * 0.01f;
        }
        // 57.296 turns radians into degrees, and the result is relative to the mob's own yaw.
        EXPECT_FLOAT_EQ(mob->hurtDir, std::atan2(dz, dx) * 57.296f - mob->yaw) << seed;
        mob->remove();
    }
}

TEST_F(RandomDrawOrderTest, AStackThrownAheadRisesByThePlayersDrawsInReadingOrder) {
    for (int seed : SEEDS) {
        clearDrops();
        auto player = playerWith(ItemInstance());
        // With yaw and pitch at zero the throw goes straight along +z, so x holds nothing but the
        // random spread and z is 0.3 plus its share.
        player->yaw = 0;
        player->pitch = 0;
        player->random.setSeed(seed);
        Random expected = player->random;
        const ItemInstance stack(Item::apple, 1, 0);
        player->drop(&stack, false);

        const std::vector<ItemEntity*> thrown = dropped();
        ASSERT_EQ(thrown.size(), 1u) << seed;
        // Four draws in this order: angle, spread, then the pair for the rise.
        const float angle = expected.nextFloat() * PI * 2.0f;
        const float spread = expected.nextFloat() * 0.02f;
        const float rise = difference(expected);
        EXPECT_FLOAT_EQ(thrown[0]->motionX, Mth::cos(angle) * spread) << seed;
        EXPECT_FLOAT_EQ(thrown[0]->motionY, 0.1f + rise * 0.1f) << seed;
        EXPECT_FLOAT_EQ(thrown[0]->motionZ, 0.3f + Mth::sin(angle) * spread) << seed;
    }
}

TEST_F(RandomDrawOrderTest, EatingCrumbsAndTheirSoundFollowThePlayersDrawsInReadingOrder) {
    for (int seed : SEEDS) {
        heard.particles.clear();
        heard.sounds.clear();
        auto player = playerWith(ItemInstance());
        player->yaw = 0;
        player->pitch = 0;
        player->random.setSeed(seed);
        Random expected = player->random;
        const ItemInstance apple(Item::apple);
        player->spawnEatParticles(&apple, 3);

        const std::vector<DrawListener::Particle> crumbs = heard.of(ITEM_BREAK);
        EXPECT_EQ(crumbs.size(), 3u) << seed;
        for (size_t i = 0; i < crumbs.size(); i++) {
            // The value is not compared, as the listener drops speeds, but the draw must still be
            // used up or the next two would be off by one.
            expected.nextFloat(); // the crumb's sideways speed
            const float across = expected.nextFloat();
            const float down = expected.nextFloat();
            // With yaw and pitch at zero the offset needs no turning. Draws of 0.9 across and 0.5
            // down put the crumb 0.12 to the side and 0.6 below head height.
            EXPECT_FLOAT_EQ(crumbs[i].x, (across - 0.5f) * 0.3f + player->x) << seed << " #" << i;
            EXPECT_FLOAT_EQ(crumbs[i].y, (-down * 0.6f - 0.3f) + player->y + player->getHeadHeight())
                << seed << " #" << i;
        }
        // Follows the nine crumb draws. The lowest bit of one integer draw picks a volume of 0.5
        // or 1.0, and the pitch takes the two draws after it.
        const float volume = 0.5f + 0.5f * (float)(expected.genrand_int32() & 1u);
        const float pitch = difference(expected) * 0.2f + 1.0f;
        const DrawListener::Sound* eat = heard.sound("random.eat");
        ASSERT_NE(eat, nullptr) << seed;
        EXPECT_FLOAT_EQ(eat->volume, volume) << seed;
        EXPECT_FLOAT_EQ(eat->pitch, pitch) << seed;
    }
}

TEST_F(RandomDrawOrderTest, AnArrowPickedUpPopsAtAPitchDrawnInReadingOrder) {
    for (int seed : SEEDS) {
        heard.sounds.clear();
        Arrow arrow(level.get(), 8.5f, (float)GROUND + 0.5f, 8.5f);
        arrow.inGround = 1;
        arrow.shotByPlayer = 1;
        arrow.shake = 0;
        auto player = playerWith(ItemInstance());
        // The pitch comes from the level's entity generator, seeded here once the arrow and the
        // player are built.
        level->entityRandom.setSeed(seed);
        Random expected = level->entityRandom;
        arrow.playerTouch(player.get());

        const DrawListener::Sound* pop = heard.sound("random.pop");
        ASSERT_NE(pop, nullptr) << seed;
        // A swapped pair mirrors the pitch around 2: a difference of 0.5 gives 2.7, and -0.5 gives
        // 1.3.
        EXPECT_FLOAT_EQ(pop->pitch, (difference(expected) * 0.7f + 1.0f) * 2.0f) << seed;
    }
}

} // namespace
