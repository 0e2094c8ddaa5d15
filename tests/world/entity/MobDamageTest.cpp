/*
 * Hits, heals and kills scripted mobs and checks how damage turns into lost health, knockback,
 * sounds, events, loot and score. The path starts at hurt, which weighs the invulnerability window
 * and the armour first; fall and void damage are tried through their own entry points. Results are
 * read from the mob's fields, from the text lines the fake network collected and from the sounds
 * the effect listener heard. A client level must leave damage to the host and act on its events
 * alone. The last tests cover saved tags, remembered mobs, shared flags, the arm swing and the
 * view vector.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/entity/item/ItemEntity.h"
#include "world/support/MobWorld.h"

using namespace testworld;

namespace {

class MobDamageTest : public MobWorldTest {
protected:
    // Compares whole lines including the entity id, so events of other mobs in the same test do
    // not count.
    int eventsOf(const Mob* mob, int event) {
        const std::string line = "event " + std::to_string(mob->entityId) + " " + std::to_string(event);
        return (int)std::count(net.sent.begin(), net.sent.end(), line);
    }
    int soundsNamed(const std::string& name) {
        return (int)std::count(effects.sounds.begin(), effects.sounds.end(), name);
    }
};

// One hit of a scripted sequence: the invulnerability left when it lands
// (-1 keeps what the previous hits left), its damage, and what follows.
struct Hit {
    int invulnerableBefore;
    int damage;
    // What hurt must answer: false means that the hit was swallowed by the window.
    bool counts;
    int healthAfter;
    int lastHurtAfter;
};

// A full hit opens a window of 20 ticks. While more than 10 are left, a new hit costs only what it
// has above the last one: 4 and then 6 take 4 + 2, leaving 14. With 11 left, 7 after 4 costs 3.
// With 10 or fewer the hit costs its full damage, and lastHurt takes its value even when that is
// smaller.
TEST_F(MobDamageTest, InvulnerabilityWindowDecidesWhatAHitCosts) {
    struct Row {
        const char* name;
        std::vector<Hit> hits;
    };
    const Row rows[] = {
        {"a fresh hit costs its damage", {{-1, 4, true, 16, 4}}},
        {"a second equal hit in the first half costs nothing", {{-1, 4, true, 16, 4}, {-1, 4, false, 16, 4}}},
        {"a bigger hit in the first half costs the difference",
         {{-1, 4, true, 16, 4}, {-1, 4, false, 16, 4}, {-1, 6, true, 14, 6}}},
        {"a smaller hit in the first half costs nothing", {{-1, 5, true, 15, 5}, {15, 2, false, 15, 5}}},
        {"at exactly half the window a hit counts in full", {{-1, 4, true, 16, 4}, {10, 3, true, 13, 3}}},
        {"one tick before half only the excess counts", {{-1, 4, true, 16, 4}, {11, 7, true, 13, 7}}},
        {"after the window a hit counts in full", {{-1, 4, true, 16, 4}, {0, 2, true, 14, 2}}},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn();
        for (size_t i = 0; i < row.hits.size(); i++) {
            const Hit& hit = row.hits[i];
            // Sets the remaining window directly instead of ticking the mob, which could change
            // other state as well.
            if (hit.invulnerableBefore >= 0) mob->invulnerableTicks = hit.invulnerableBefore;
            EXPECT_EQ(mob->hurt(nullptr, hit.damage), hit.counts) << row.name << " hit " << i;
            EXPECT_EQ(mob->health, hit.healthAfter) << row.name << " hit " << i;
            EXPECT_EQ(mob->lastHurt, hit.lastHurtAfter) << row.name << " hit " << i;
        }
    }
}

TEST_F(MobDamageTest, FullHitOpensTheWindowFlashesAndTellsPeers) {
    ScriptMob* mob = spawn();
    mob->noActionTime = 50;
    ASSERT_TRUE(mob->hurt(nullptr, 3));
    EXPECT_EQ(mob->invulnerableTicks, 20);
    EXPECT_EQ(mob->hurtTime, 10);
    EXPECT_EQ(mob->hurtDuration, 10);
    // The health before the hit, not after it.
    EXPECT_EQ(mob->lastHealth, 20);
    EXPECT_EQ(mob->noActionTime, 0);
    EXPECT_FLOAT_EQ(mob->walkAnimSpeed, 1.5f);
    EXPECT_TRUE(mob->markedHurt);
    // Without an attacker there is no direction to take, so one of these two angles is picked.
    EXPECT_TRUE(mob->hurtDir == 0.0f || mob->hurtDir == 180.0f) << mob->hurtDir;
    EXPECT_EQ(eventsOf(mob, 2), 1);
    EXPECT_EQ(soundsNamed("random.hurt"), 1);

    // A partial hit inside the window sends nothing more.
    ASSERT_TRUE(mob->hurt(nullptr, 5));
    // 5 against the earlier 3 costs 2 and hurt answers true, yet peers have already been told of
    // this window.
    EXPECT_EQ(eventsOf(mob, 2), 1);
    EXPECT_EQ(soundsNamed("random.hurt"), 1);
}

// Damage is reckoned in 25ths: damage times (25 - armour) plus the remainder is divided by 25, and
// what is left over is carried along. With armour 5 a hit of 1 gives 20, so no health is lost. The
// next makes 40, which costs 1 and leaves 15, and the third makes 35, which costs 1 and leaves 10.
TEST_F(MobDamageTest, ArmourTakesItsShareAndCarriesTheRemainder) {
    struct Row {
        const char* name;
        int armor;
        std::vector<int> hits;
        std::vector<int> healthAfter;
        std::vector<int> spillAfter;
    };
    const Row rows[] = {
        {"no armour costs exactly the damage", 0, {1, 3, 7}, {19, 16, 9}, {0, 0, 0}},
        {"armour 5 and three hits of 1", 5, {1, 1, 1}, {20, 19, 18}, {20, 15, 10}},
        {"full armour takes everything", 25, {4, 4}, {20, 20}, {0, 0}},
    };
    for (const Row& row : rows) {
        ScriptMob* mob = spawn();
        mob->armor = row.armor;
        for (size_t i = 0; i < row.hits.size(); i++) {
            // Closes the window opened by the previous hit, so that each one reaches the armour
            // with its full damage.
            mob->invulnerableTicks = 0;
            mob->hurt(nullptr, row.hits[i]);
            EXPECT_EQ(mob->health, row.healthAfter[i]) << row.name << " hit " << i;
            EXPECT_EQ(mob->dmgSpill, row.spillAfter[i]) << row.name << " hit " << i;
        }
        // Armour wears by the damage that came in, not by what it let through, so the hits appear
        // here unchanged even at 0 or 25 armour.
        EXPECT_EQ(mob->armorWear, row.hits) << row.name;
    }

    ScriptMob* bypassing = spawn();
    bypassing->armor = 20;
    bypassing->bypassArmor = true;
    bypassing->hurt(nullptr, 6);
    EXPECT_EQ(bypassing->health, 14);
    EXPECT_TRUE(bypassing->armorWear.empty());
}

// The motion is halved before the push is added. The attacker stands towards +x, so 0.2 becomes
// 0.1 - 0.4 = -0.3. Upwards, 0.15 + 0.4 is cut to 0.4.
TEST_F(MobDamageTest, KnockbackPushesAwayFromTheSourceAndRemembersIt) {
    ScriptMob* mob = spawn(8.5f, 8.5f);
    ScriptMob* attacker = spawn(10.5f, 8.5f);
    mob->motionX = 0.2f;
    mob->motionY = 0.3f;
    ASSERT_TRUE(mob->hurt(attacker, 2));
    EXPECT_NEAR(mob->motionX, 0.1f - 0.4f, 1e-6);
    EXPECT_NEAR(mob->motionZ, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(mob->motionY, 0.4f); // 0.15 + 0.4, capped
    EXPECT_NEAR(mob->hurtDir, 0.0f, 1e-3);
    EXPECT_EQ(mob->getLastHurtByMob(), attacker);
    EXPECT_EQ(mob->lastHurtByMobTime, 60);

    // A source on the very spot still gives a direction.
    ScriptMob* hugged = spawn(4.5f, 4.5f);
    // Both mobs share one position, so the offset between them has no length, and dividing by it
    // would spread NaN into motion and angle.
    ScriptMob* onTop = spawn(4.5f, 4.5f);
    ASSERT_TRUE(hugged->hurt(onTop, 1));
    const float push = std::sqrt(hugged->motionX * hugged->motionX + hugged->motionZ * hugged->motionZ);
    EXPECT_NEAR(push, 0.4f, 1e-4);
    EXPECT_TRUE(std::isfinite(hugged->hurtDir));
}

// Loot is a random roll that may come out as 0, so each row kills twelve mobs with different
// seeds. Every death must stay within its limit, and the row as a whole must show whether anything
// drops at all.
TEST_F(MobDamageTest, DeathDropsLootTellsPeersAndRemovesTheBodyLater) {
    struct Row {
        const char* name;
        int loot;
        bool baby;
        int maxDrops;
    };
    const Row rows[] = {
        {"a grown mob drops 0 to 2 of its loot", 288, false, 2},
        {"a baby drops nothing", 288, true, 0},
        {"a mob without loot drops nothing", 0, false, 0},
    };
    for (const Row& row : rows) {
        int total = 0;
        bool sawSome = false;
        for (int seed = 0; seed < 12; seed++) {
            // Drops of earlier seeds stay in the level, so only the growth is counted.
            const int before = entitiesOfType(ItemEntity::TYPE_ID);
            ScriptMob* mob = spawn();
            // A fixed seed makes the roll the same in every run.
            mob->random.setSeed(seed);
            mob->loot = row.loot;
            mob->baby = row.baby;
            // 25 is more than the 20 health of a new mob, so a single hit kills.
            ASSERT_TRUE(mob->hurt(nullptr, 25)) << row.name;
            const int drops = entitiesOfType(ItemEntity::TYPE_ID) - before;
            EXPECT_GE(drops, 0) << row.name;
            EXPECT_LE(drops, row.maxDrops) << row.name;
            sawSome = sawSome || drops > 0;
            total += drops;
            EXPECT_EQ(eventsOf(mob, 3), 1) << row.name;
            EXPECT_FALSE(mob->isAlive()) << row.name;
        }
        EXPECT_EQ(sawSome, row.maxDrops > 0) << row.name << " dropped " << total;
    }
    EXPECT_EQ(soundsNamed("random.hurt"), 36); // the death sound of each

    ScriptMob* mob = spawn();
    mob->hurt(nullptr, 30);
    // Forgets the particles of the hit, so the count below covers just the body's disappearance.
    effects.particles.clear();
    // The body lies there for 20 ticks and goes in the 21st; leaving the level any sooner would
    // cut the death short.
    for (int tick = 1; tick <= 20; tick++) {
        mob->baseTick();
        ASSERT_FALSE(mob->removed) << "tick " << tick;
    }
    mob->baseTick();
    EXPECT_TRUE(mob->removed);
    EXPECT_EQ(mob->deathTime, 21);
    EXPECT_EQ(effects.count(4), 20);
}

TEST_F(MobDamageTest, KillerIsAwardedTheDeathScore) {
    ScriptMob* victim = spawn();
    ScriptMob* killer = spawn(10.5f, 8.5f);
    victim->deathScore = 5;
    victim->hurt(killer, 40);
    ASSERT_EQ(killer->awarded.size(), 1u);
    // The award names the victim by id together with its score.
    EXPECT_EQ(killer->awarded[0], std::make_pair(victim->entityId, 5));
    // A dead mob takes no more hits.
    EXPECT_FALSE(victim->hurt(killer, 4));
    // A second award for the same body would let one kill be counted twice.
    EXPECT_EQ(killer->awarded.size(), 1u);
}

// On a client hurt answers false and changes nothing. Event 2 replays the flash, the sound and the
// window without touching health, and event 3 sets health to 0 without dropping loot. Event 7
// leaves the health as it is.
TEST_F(MobDamageTest, ClientLevelsLeaveDamageToTheHostAndReplayItsEvents) {
    std::unique_ptr<Level> client = makeLevel(true);
    // The client is a separate level, so the shared listener has to be added for its sounds to be
    // heard.
    client->addListener(&effects);
    auto* mob = new ScriptMob(client.get());
    mob->postInit();
    mob->moveTo(8.5f, (float)GROUND, 8.5f, 0, 0);
    client->addEntity(mob);

    EXPECT_FALSE(mob->hurt(nullptr, 5));
    EXPECT_EQ(mob->health, 20);
    EXPECT_EQ(mob->invulnerableTicks, 0);

    mob->handleEntityEvent(2);
    EXPECT_EQ(mob->hurtTime, 10);
    EXPECT_EQ(mob->invulnerableTicks, 20);
    EXPECT_EQ(mob->health, 20);
    EXPECT_EQ(soundsNamed("random.hurt"), 1);

    mob->loot = 288;
    const int itemsBefore = (int)client->entities.size();
    mob->handleEntityEvent(3);
    EXPECT_EQ(mob->health, 0);
    EXPECT_EQ((int)client->entities.size(), itemsBefore); // loot is the host's
    mob->handleEntityEvent(7);
    EXPECT_EQ(mob->health, 0);
    client->players.clear();
}

// The cost is the distance beyond 3, rounded up: 3.1 - 3 = 0.1 costs 1 and 8 - 3 costs 5. The
// sound changes with the cost, small at 4 and big at 5.
TEST_F(MobDamageTest, FallsCostTheirLengthBeyondThreeBlocks) {
    struct Row {
        const char* name;
        float distance;
        int healthAfter;
        const char* sound;
    };
    const Row rows[] = {
        {"three blocks are free", 3.0f, 20, nullptr},
        {"a little more costs one", 3.1f, 19, "damage.fallsmall"},
        {"seven blocks cost four", 7.0f, 16, "damage.fallsmall"},
        {"eight blocks cost five", 8.0f, 15, "damage.fallbig"},
    };
    for (const Row& row : rows) {
        effects.sounds.clear();
        ScriptMob* mob = spawn();
        mob->causeFallDamage(row.distance);
        EXPECT_EQ(mob->health, row.healthAfter) << row.name;
        if (row.sound == nullptr) {
            EXPECT_TRUE(effects.sounds.empty()) << row.name;
        } else {
            ASSERT_FALSE(effects.sounds.empty()) << row.name;
            // The first sound must be that of the fall and the last the ground's step sound;
            // whatever lies between is left open.
            EXPECT_EQ(effects.sounds.front(), row.sound) << row.name;
            // The ground under the mob answers with its step sound.
            EXPECT_EQ(effects.sounds.back(), Tile::rock->soundType->stepSound) << row.name;
        }
    }
}

TEST_F(MobDamageTest, HealingStopsAtTheMaximumAndNeverRevives) {
    struct Row {
        const char* name;
        int maxHealth;
        int health;
        int amount;
        int expected;
    };
    const Row rows[] = {
        {"heals by the amount", 20, 12, 5, 17},
        {"stops at the maximum", 20, 18, 5, 20},
        {"a lower maximum holds too", 8, 6, 5, 8},
        {"the dead stay dead", 20, 0, 5, 0},
        {"the dead below zero stay dead", 20, -3, 10, -3},
    };
    // A living mob also gets 10 ticks of invulnerability from healing, even when the maximum cuts
    // the amount short: 18 + 5 stops at 20. At 0 or below nothing changes.
    for (const Row& row : rows) {
        ScriptMob* mob = spawn();
        mob->maxHealth = row.maxHealth;
        mob->health = row.health;
        mob->heal(row.amount);
        EXPECT_EQ(mob->health, row.expected) << row.name;
        EXPECT_EQ(mob->invulnerableTicks, row.health > 0 ? 10 : 0) << row.name;
    }
}

TEST_F(MobDamageTest, TheVoidBitesThroughInvulnerability) {
    ScriptMob* mob = spawn();
    mob->outOfWorld();
    // Each bite costs 4, and the second lands straight after the first with no tick between them:
    // 20, 16, 12.
    EXPECT_EQ(mob->health, 16);
    // Inside the window a second bite of the same size would not count.
    mob->outOfWorld();
    EXPECT_EQ(mob->health, 12);
}

TEST_F(MobDamageTest, SavedTagsRoundTripAndAMissingHealthMeansWhole) {
    ScriptMob* mob = spawn();
    mob->health = 7;
    mob->hurtTime = 4;
    mob->deathTime = 0;
    mob->attackTime = 9;
    CompoundTag tag;
    // Calls the mob's own part of saving directly, so the tag holds no position or id.
    mob->addAdditonalSaveData(&tag);
    EXPECT_EQ(tag.getShort("Health"), 7);
    EXPECT_EQ(tag.getShort("HurtTime"), 4);
    EXPECT_EQ(tag.getShort("AttackTime"), 9);

    ScriptMob loaded;
    loaded.readAdditionalSaveData(&tag);
    EXPECT_EQ(loaded.health, 7);
    EXPECT_EQ(loaded.hurtTime, 4);
    EXPECT_EQ(loaded.attackTime, 9);

    CompoundTag noHealth;
    noHealth.putShort("HurtTime", 2);
    ScriptMob whole;
    // Set before reading, because a tag without health falls back to the maximum. A missing short
    // reads as 0, and taking that at face value would load the mob dead.
    whole.maxHealth = 14;
    whole.readAdditionalSaveData(&noHealth);
    EXPECT_EQ(whole.health, 14);
    EXPECT_TRUE(whole.isAlive());
}

TEST_F(MobDamageTest, RelationsAreIdsThatFadeOrVanish) {
    ScriptMob* mob = spawn();
    ScriptMob* other = spawn(12.5f, 8.5f);
    mob->setLastHurtByMob(other);
    // The memory lasts 60 ticks: after the 60th the attacker is still known, and the 61st clears
    // the id.
    for (int i = 0; i < 60; i++) mob->baseTick();
    EXPECT_EQ(mob->getLastHurtByMob(), other);
    mob->baseTick();
    EXPECT_EQ(mob->lastHurtByMobId, 0);
    EXPECT_EQ(mob->getLastHurtByMob(), nullptr);

    mob->setTarget(other);
    EXPECT_EQ(mob->getTarget(), other);
    mob->doHurtTarget(other);
    EXPECT_EQ(mob->getLastHurtMob(), other);
    // Mobs are remembered by id and looked up when asked for. Once the level has dropped the other
    // one the lookups give null, and the id of the last hurt mob is cleared as well. The pointer
    // must not be used after this.
    level->removeEntity(other);
    level->tickEntities();
    EXPECT_EQ(mob->getTarget(), nullptr);
    EXPECT_EQ(mob->getLastHurtMob(), nullptr);
    EXPECT_EQ(mob->lastHurtMobId, 0);

    // Only mobs are remembered as hurt.
    Entity plain;
    mob->setLastHurtMob(&plain);
    EXPECT_EQ(mob->lastHurtMobId, 0);
}

TEST_F(MobDamageTest, SharedFlagsChangeTheTableOnlyWhenTheyChange) {
    ScriptMob* mob = spawn();
    // Spawning may already have marked the table, so it starts out clean here.
    mob->getEntityData()->clearDirty();
    mob->setSneaking(false);
    EXPECT_FALSE(mob->getEntityData()->isDirty());
    mob->setSneaking(true);
    EXPECT_TRUE(mob->isSneaking());
    EXPECT_TRUE(mob->getEntityData()->isDirty());
    mob->getEntityData()->clearDirty();
    // Setting a flag to the value it already has must not mark the table, or unchanged data would
    // count as changed.
    mob->setSneaking(true);
    EXPECT_FALSE(mob->getEntityData()->isDirty());

    // The host mirrors burning into bit 0 every tick.
    mob->fireTicks = 40;
    // Setting fireTicks alone does not touch the flag; it takes a tick to carry the change over,
    // in both directions.
    mob->tick();
    EXPECT_TRUE(mob->getSharedFlag(Mob::FLAG_ON_FIRE));
    mob->fireTicks = 0;
    mob->tick();
    EXPECT_FALSE(mob->getSharedFlag(Mob::FLAG_ON_FIRE));
    EXPECT_FALSE(mob->isOnFire());
}

TEST_F(MobDamageTest, ArmSwingRunsEightTicks) {
    ScriptMob* mob = spawn();
    mob->swing();
    std::vector<float> anim;
    for (int i = 0; i < 9; i++) {
        mob->updateAttackAnim();
        anim.push_back(mob->attackAnim);
    }
    // The swing advances by an eighth each tick, and eighths are exact in a float, so comparing
    // for equality is fine. The first update still shows 0, and the ninth ends the swing and
    // returns to 0.
    const std::vector<float> expected = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.0f};
    EXPECT_EQ(anim, expected);
    EXPECT_FALSE(mob->swinging);
}

// Yaw turns from +z towards -x and a positive pitch looks down, so at pitch 90 the vector is (0,
// -1, 0) whatever the yaw. The tolerance covers the rounding of sine and cosine.
TEST_F(MobDamageTest, ViewVectorFollowsYawAndPitch) {
    struct Row {
        const char* name;
        float yaw, pitch;
        float x, y, z;
    };
    const Row rows[] = {
        {"yaw 0 looks along +z", 0, 0, 0, 0, 1},
        {"yaw 90 looks along -x", 90, 0, -1, 0, 0},
        {"pitch 90 looks down", 0, 90, 0, -1, 0},
        {"pitch -90 looks up", 0, -90, 0, 1, 0},
    };
    for (const Row& row : rows) {
        ScriptMob mob;
        mob.yaw = row.yaw;
        mob.pitch = row.pitch;
        const Vec3 v = mob.getViewVector(1.0f);
        EXPECT_NEAR(v.x, row.x, 1e-3) << row.name;
        EXPECT_NEAR(v.y, row.y, 1e-3) << row.name;
        EXPECT_NEAR(v.z, row.z, 1e-3) << row.name;
    }
}

} // namespace
