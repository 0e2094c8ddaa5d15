/*
 * Checks the rules monsters follow for spawning, targeting, anger, melee, loot and their
 * constants, mostly by setting a few fields, calling one method and reading the fields back. Loose
 * monsters belong to the test and stay out of the level's lists; placed ones belong to the level
 * and can be found by others. Rules that depend on chance are repeated many times and held to
 * bounds instead of exact counts. The second fixture clears the entity maker after the base
 * set-up, so its tests work with real arrows that know their shooter.
 */
#include <memory>

#include <gtest/gtest.h>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/monster/Creeper.h"
#include "world/entity/monster/PigZombie.h"
#include "world/entity/monster/Skeleton.h"
#include "world/entity/monster/Spider.h"
#include "world/entity/monster/Zombie.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/MobFactory.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/entity/monster/MonsterWorld.h"

namespace testworld {
namespace {

class MonsterRulesTest : public MonsterWorldTest {};

TEST_F(MonsterRulesTest, LightDecidesSpawningOddsFromAlwaysToNever) {
    struct Row {
        const char* name;
        int sky, block, darken;
        int minPass, maxPass; // out of 400 tries
    };
    // The last two rows both end at raw light 4 (15 - 11 = 4 for the sky row), yet the sky row
    // must pass less often: 30 to 130 tries against 150 to 250. Sky light before darkening
    // therefore counts against a spawn as well.
    const Row rows[] = {
        {"raw 0 under the night sky", 0, 0, 0, 400, 400},
        {"raw 8 by torch light", 0, 8, 0, 0, 0},
        {"raw 15 in full daylight", 15, 0, 0, 0, 0},
        {"raw 4: half the tries", 0, 4, 0, 150, 250},
        {"sky 15 at night: raw 4 after darkening", 15, 0, 11, 30, 130},
    };
    for (const Row& row : rows) {
        level->skyDarken = row.darken;
        auto m = loose<Zombie>(8.5f, 8.5f);
        // Only the tile under the monster's feet is set: 8.5 lies in tile 8 on both axes.
        light(8, GROUND, 8, row.sky, row.block);
        int passed = 0;
        for (int i = 0; i < 400; i++) passed += m->isDarkEnoughToSpawn() ? 1 : 0;
        EXPECT_GE(passed, row.minPass) << row.name;
        EXPECT_LE(passed, row.maxPass) << row.name;
    }
}

TEST_F(MonsterRulesTest, SpawnRuleAddsTheFreeSpaceTestAndPigZombiesNeedOnlyDifficulty) {
    light(8, GROUND, 8, 0, 0);
    auto zombie = loose<Zombie>(8.5f, 8.5f);
    EXPECT_TRUE(zombie->canSpawn());
    // Feet two blocks under GROUND put the body inside the floor, so the free space test has to
    // refuse it.
    auto buried = loose<Zombie>(8.5f, 8.5f, (float)GROUND - 2.0f);
    EXPECT_FALSE(buried->canSpawn());

    light(8, GROUND, 8, 15, 15);
    auto pig = loose<PigZombie>(8.5f, 8.5f);
    EXPECT_TRUE(pig->canSpawn()); // no light test
    // Nothing but the difficulty changes between the two checks, so it alone accounts for the
    // refusal.
    level->difficulty = 0;
    EXPECT_FALSE(pig->canSpawn());
}

TEST_F(MonsterRulesTest, MonstersRemoveThemselvesOnAPeacefulHost) {
    struct Row {
        const char* name;
        int difficulty;
        bool client;
        bool removed;
    };
    const Row rows[] = {
        {"peaceful host", 0, false, true},
        {"easy host", 1, false, false},
        {"peaceful client", 0, true, false},
    };
    for (const Row& row : rows) {
        // The level is declared before the monsters that point to it, so it is destroyed after
        // them. They are never added to it, because they live on the stack and the level must not
        // own them.
        auto lvl = makeLevel(row.client);
        lvl->difficulty = row.difficulty;
        Creeper c(lvl.get());
        Spider s(lvl.get());
        PigZombie p(lvl.get());
        for (Mob* m : {(Mob*)&c, (Mob*)&s, (Mob*)&p}) {
            m->moveTo(8.5f, (float)GROUND, 8.5f, 0.0f, 0.0f);
            m->tick();
            EXPECT_EQ(m->removed, row.removed) << row.name << " " << m->getEntityTypeId();
        }
    }
}

TEST_F(MonsterRulesTest, HurtingAPigZombieAngersTheOthersWithinTwelveBlocks) {
    // The others stand 10 blocks away (near), 22 away (far) and 6 away (the zombie). The zombie is
    // well inside the range, so it stays calm because of its kind, not its distance.
    PigZombie* hit = place<PigZombie>(8.5f, 8.5f);
    PigZombie* near = place<PigZombie>(18.5f, 8.5f);
    PigZombie* far = place<PigZombie>(8.5f, 30.5f);
    Zombie* zombie = place<Zombie>(8.5f, 14.5f);
    Player* p = player(10.5f, 8.5f);

    ASSERT_TRUE(hit->hurt(p, 1));
    EXPECT_EQ(near->getAttackTarget(), p);
    EXPECT_GE(near->anger, 400);
    EXPECT_LT(near->anger, 800);
    EXPECT_EQ(far->anger, 0);
    EXPECT_EQ(far->getAttackTarget(), nullptr);
    EXPECT_EQ(zombie->getAttackTarget(), nullptr);
    // The one hit turns on its attacker without getting anger itself.
    EXPECT_EQ(hit->getAttackTarget(), p);
    EXPECT_EQ(hit->anger, 0);

    // Hits without a player behind them anger nobody.
    PigZombie* calm = place<PigZombie>(12.5f, 12.5f);
    // The pig zombie hit first is less than 6 blocks from this one, close enough to be angered, so
    // its anger staying 0 below means the call never went out.
    ScriptMob* mob = spawn(12.5f, 14.5f);
    // Without clearing the window before each hit, the second one could be ignored and the test
    // would prove nothing about it.
    calm->invulnerableTicks = 0;
    calm->hurt(nullptr, 1);
    calm->invulnerableTicks = 0;
    calm->hurt(mob, 1);
    EXPECT_EQ(hit->anger, 0);
    EXPECT_EQ(calm->getAttackTarget(), mob);
}

TEST_F(MonsterRulesTest, PigZombiesWaitThenPickOnlyClosePlayersUnlessAngry) {
    struct Row {
        const char* name;
        int delay, anger;
        float distance;
        bool picks;
    };
    // The waiting row is angry and has the player at only 3 blocks, so the delay outranks both.
    // Anger 500 then makes the difference at 6 blocks, where a calm one does not pick.
    const Row rows[] = {
        {"still waiting", 10, 500, 3.0f, false},
        {"calm, close", 0, 0, 4.0f, true},
        {"calm, 6 away", 0, 0, 6.0f, false},
        {"angry, 6 away", 0, 500, 6.0f, true},
    };
    for (const Row& row : rows) {
        resetLevel();
        PigZombie* pz = place<PigZombie>(8.5f, 8.5f);
        pz->targetDelay = row.delay;
        pz->anger = row.anger;
        Player* p = addPlayer(8.5f + row.distance, (float)GROUND, 8.5f);
        // Comparing with this very player makes a null result count as not picked.
        EXPECT_EQ(pz->findAttackTarget() == p, row.picks) << row.name;
    }
    PigZombie* pz = place<PigZombie>(20.5f, 20.5f);
    // Sixty ticks must be enough to use up the starting delay, and the count has to stop at 0
    // instead of running below it.
    for (int i = 0; i < 60; i++) pz->tick();
    EXPECT_EQ(pz->targetDelay, 0);
}

TEST_F(MonsterRulesTest, PigZombieAngerIsSavedAsAShort) {
    PigZombie* pz = place<PigZombie>(8.5f, 8.5f);
    pz->alert(nullptr);
    CompoundTag tag;
    pz->addAdditonalSaveData(&tag);
    PigZombie back(level.get());
    back.readAdditionalSaveData(&tag);
    EXPECT_EQ(back.anger, pz->anger);
    // Reading the tag directly pins the key and the short type; the round trip alone would still
    // pass if saving and loading changed together.
    EXPECT_EQ((int)tag.getShort("Anger"), pz->anger);
}

TEST_F(MonsterRulesTest, MeleeNeedsCoolDownReachAndVerticalOverlap) {
    struct Row {
        const char* name;
        int attackTime;
        float distance, targetFeet;
        bool hits;
    };
    // The limits are exclusive: a distance of 1.9 hits while 2.0 misses, and a height difference
    // of 1.8 either way misses while 0.5 hits.
    const Row rows[] = {
        {"ready and close", 0, 1.9f, 0.0f, true},
        {"cooling down", 1, 1.9f, 0.0f, false},
        {"at 2.0", 0, 2.0f, 0.0f, false},
        {"target standing on its head", 0, 1.9f, 1.8f, false},
        {"target just below its feet", 0, 1.9f, -1.8f, false},
        {"target half a block up", 0, 1.9f, 0.5f, true},
    };
    for (const Row& row : rows) {
        resetLevel();
        Zombie* z = place<Zombie>(8.5f, 8.5f);
        ScriptMob* victim = spawn(9.5f, 8.5f, (float)GROUND + row.targetFeet);
        const int before = victim->health;
        z->attackTime = row.attackTime;
        // The reach is judged by the distance passed in, not by the positions: the victim stands 1
        // block away in every row. Its real position matters for the vertical overlap.
        z->checkHurtTarget(victim, row.distance);
        // The 4 is the zombie's attack damage, also pinned in the table of constants.
        EXPECT_EQ(victim->health, row.hits ? before - 4 : before) << row.name;
        if (row.hits) {
            EXPECT_EQ(z->attackTime, 20) << row.name;
        }
    }
}

TEST_F(MonsterRulesTest, AHitMonsterTurnsOnItsAttacker) {
    Skeleton* s = place<Skeleton>(8.5f, 8.5f);
    ScriptMob* attacker = spawn(10.5f, 8.5f);
    EXPECT_TRUE(s->hurt(attacker, 1));
    EXPECT_EQ(s->getAttackTarget(), attacker);
    // Inside the invulnerability window the hit does not count.
    ScriptMob* other = spawn(6.5f, 8.5f);
    EXPECT_FALSE(s->hurt(other, 1));
    EXPECT_EQ(s->getAttackTarget(), attacker);
}

TEST_F(MonsterRulesTest, TargetsAreVisiblePlayersWithinSixteen) {
    Zombie* z = place<Zombie>(8.5f, 8.5f);
    EXPECT_EQ(z->findAttackTarget(), nullptr);
    Player* p = addPlayer(20.5f, (float)GROUND, 8.5f);
    EXPECT_EQ(z->findAttackTarget(), p);
    // The wall at x = 14 stands between the zombie at 8.5 and the player at 20.5, who is 12 blocks
    // away and so in range; only sight is lost.
    fill(14, GROUND, 6, 14, GROUND + 3, 11, Tile::rock->id);
    EXPECT_EQ(z->findAttackTarget(), nullptr);
    // The player goes to 22 blocks before the wall is cleared, so from then on only distance can
    // be the reason for finding nobody.
    p->moveTo(30.5f, (float)GROUND, 8.5f, 0.0f, 0.0f);
    fill(14, GROUND, 6, 14, GROUND + 3, 11, 0);
    EXPECT_EQ(z->findAttackTarget(), nullptr);
}

TEST_F(MonsterRulesTest, SpidersHuntInTheDarkAndDropTargetsInTheLight) {
    Spider* s = place<Spider>(8.5f, 8.5f);
    Player* p = addPlayer(12.5f, (float)GROUND, 8.5f);
    light(8, GROUND, 8, 15, 15);
    EXPECT_GE(s->getBrightness(1.0f), 0.5f);
    EXPECT_EQ(s->findAttackTarget(), nullptr);
    int dropped = 0;
    for (int i = 0; i < 3000; i++) {
        // A drop clears the target, so it is set again on every pass; otherwise one drop would be
        // counted for all passes that follow.
        s->setAttackTarget(p);
        s->attackTime = 100; // no melee in the way
        s->checkHurtTarget(p, 1.0f);
        dropped += s->getAttackTarget() == nullptr ? 1 : 0;
    }
    // Dropping is a matter of chance: 11 to 59 drops in 3000 calls are accepted, roughly one in
    // 270 to one in 50.
    EXPECT_GT(dropped, 10);
    EXPECT_LT(dropped, 60);

    light(8, GROUND, 8, 0, 0);
    EXPECT_EQ(s->findAttackTarget(), p);
    s->setAttackTarget(p);
    int leaps = 0;
    // A leap is also left to chance, so up to 200 tries are made. Ground contact and vertical
    // motion are reset each time, so a positive motionY can only come from this call, and the loop
    // stops at the first leap to keep its motion for the checks below.
    for (int i = 0; i < 200 && leaps == 0; i++) {
        s->onGround = true;
        s->motionY = 0.0f;
        s->checkHurtTarget(p, 4.0f);
        leaps += s->motionY > 0.0f ? 1 : 0;
    }
    ASSERT_EQ(leaps, 1);
    EXPECT_FLOAT_EQ(s->motionY, 0.4f);
    EXPECT_GT(s->motionX, 0.3f); // toward the player
}

TEST_F(MonsterRulesTest, SpidersClimbWhatTheyBumpInto) {
    Spider* s = place<Spider>(8.5f, 8.5f);
    EXPECT_FALSE(s->onLadder());
    s->setClimbing(true);
    EXPECT_TRUE(s->isClimbing());
    EXPECT_TRUE(s->onLadder());
    // With no collision recorded, tick must take the climbing state away again, so it does not
    // outlast the wall.
    s->collidedHorizontally = false;
    s->tick();
    EXPECT_FALSE(s->isClimbing());
}

TEST_F(MonsterRulesTest, KindsCarryTheirConstants) {
    struct Row {
        std::unique_ptr<Monster> m;
        int type, health, damage, renderer;
        float speed, width;
        const char* texture;
        const char* hurt;
    };
    // The monsters take the level pointer but are not added to it; the table owns them and frees
    // them while the fixture's level still exists.
    Row rows[] = {
        {std::make_unique<Creeper>(level.get()), 33, 16, 2, 14, 0.25f, 0.6f, "mob/creeper.png", "mob.creeper"},
        {std::make_unique<Skeleton>(level.get()), 34, 10, 2, 12, 0.25f, 0.6f, "mob/skeleton.png", "mob.skeletonhurt"},
        {std::make_unique<Spider>(level.get()), 35, 8, 2, 13, 0.3f, 1.4f, "mob/spider.png", "mob.spider"},
        {std::make_unique<Zombie>(level.get()), 32, 12, 4, 11, 0.23f, 0.6f, "mob/zombie.png", "mob.zombiehurt"},
        {std::make_unique<PigZombie>(level.get()), 36, 12, 5, 11, 0.25f, 0.6f, "mob/pigzombie.png",
         "mob.zombiepig.zpighurt"},
    };
    for (Row& row : rows) {
        Monster& m = *row.m;
        EXPECT_EQ(m.getEntityTypeId(), row.type);
        EXPECT_EQ(m.getCreatureBaseType(), 1) << row.type;
        EXPECT_EQ(m.getMaxHealth(), row.health) << row.type;
        EXPECT_EQ(m.attackDamage, row.damage) << row.type;
        EXPECT_EQ(m.rendererId, row.renderer) << row.type;
        EXPECT_FLOAT_EQ(m.getBaseSpeed(), row.speed) << row.type;
        EXPECT_FLOAT_EQ(m.boxWidth, row.width) << row.type;
        EXPECT_EQ(m.getTexture(), row.texture) << row.type;
        // The sound is a C string, so it is compared by content and not by pointer.
        EXPECT_STREQ(m.getHurtSound(), row.hurt) << row.type;
        EXPECT_FALSE(m.useNewAi()) << row.type;
    }
}

TEST_F(MonsterRulesTest, LootStaysWithinEachKindsDrops) {
    struct Row {
        const char* name;
        int type;
        std::vector<int> allowed;
        int maxPerDeath;
    };
    const Row rows[] = {
        {"creeper", 33, {Item::sulphur->id}, 2},
        {"skeleton", 34, {Item::arrow->id, Item::bone->id}, 4},
        {"spider", 35, {Item::string->id}, 2},
        {"zombie", 32, {Item::feather->id, Item::carrot->id, Item::potato->id}, 3},
        {"pig zombie", 36, {Item::goldIngot->id, Item::feather->id, Item::carrot->id, Item::potato->id}, 4},
    };
    for (const Row& row : rows) {
        resetLevel();
        int total = 0;
        for (int i = 0; i < 40; i++) {
            // The dying mob is never added to the level, so any growth of the entity list comes
            // from its drops.
            const size_t before = level->entities.size();
            std::unique_ptr<Mob> m(MobFactory::CreateMob(row.type, level.get()));
            // A different seed for each of the 40 deaths varies the draws while keeping every run
            // the same.
            m->random = Random(100 + i);
            m->moveTo(8.5f, (float)GROUND, 8.5f, 0.0f, 0.0f);
            m->die(nullptr);
            const int dropped = (int)(level->entities.size() - before);
            EXPECT_LE(dropped, row.maxPerDeath) << row.name;
            total += dropped;
        }
        // Without this a kind that drops nothing would pass, since both the maximum and the
        // allowed list hold for no items.
        EXPECT_GT(total, 0) << row.name;
        // The level still holds the drops of all 40 deaths, so one pass checks them together.
        for (Entity* e : level->entities) {
            if (!e->isItemEntity()) continue;
            const int id = static_cast<ItemEntity*>(e)->item.getId();
            EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), id), row.allowed.end())
                << row.name << " dropped " << id;
        }
    }
}

} // namespace
} // namespace testworld

namespace testworld {
namespace {

class MonsterArrowTest : public MonsterWorldTest {
protected:
    void SetUp() override {
        MonsterWorldTest::SetUp();
        EntityMaker::set(nullptr); // real arrows
    }
};

TEST_F(MonsterArrowTest, APlayersArrowAngersThePigZombiesButAMobsDoesNot) {
    PigZombie* hit = place<PigZombie>(8.5f, 8.5f);
    PigZombie* near = place<PigZombie>(14.5f, 8.5f);
    Player* p = player(12.5f, 12.5f);
    Skeleton* s = place<Skeleton>(4.5f, 4.5f);

    Arrow* fromMob = new Arrow(level.get(), s, 1.0f);
    level->addEntity(fromMob);
    hit->hurt(fromMob, 1);
    EXPECT_EQ(near->anger, 0);

    Arrow* fromPlayer = new Arrow(level.get(), p, 1.0f);
    level->addEntity(fromPlayer);
    // The mob's arrow has just hit; the window it may have opened is cleared so that the player's
    // arrow counts.
    hit->invulnerableTicks = 0;
    hit->hurt(fromPlayer, 1);
    EXPECT_GE(near->anger, 400);
    EXPECT_EQ(near->getAttackTarget(), fromPlayer); // the arrow itself

    // Once the shooter is gone its arrow angers nobody.
    PigZombie* later = place<PigZombie>(8.5f, 14.5f);
    Arrow* orphan = new Arrow(level.get(), p, 1.0f);
    level->addEntity(orphan);
    // The arrow was made while its shooter was still in the level, so what decides is whether the
    // shooter is there at the moment of the hit.
    level->removeEntity(p);
    hit->invulnerableTicks = 0;
    hit->hurt(orphan, 1);
    EXPECT_EQ(later->anger, 0);
}

TEST_F(MonsterArrowTest, SkeletonArrowsFlyTowardTheTarget) {
    Skeleton* s = place<Skeleton>(8.5f, 8.5f);
    Player* p = player(8.5f, 16.5f);
    // Each shot is spread at random; on average they head south.
    float sumX = 0.0f, sumZ = 0.0f;
    const int shots = 20;
    for (int i = 0; i < shots; i++) {
        const size_t before = level->entities.size();
        // A shot starts a cooldown, which has to be cleared or the next call would add no arrow.
        s->attackTime = 0;
        s->checkHurtTarget(p, 8.0f);
        ASSERT_EQ(level->entities.size(), before + 1);
        // Exactly one entity was added, so the last in the list is this shot's arrow.
        Entity* arrow = level->entities.back();
        ASSERT_EQ(arrow->getEntityTypeId(), Arrow::TYPE_ID);
        sumX += arrow->motionX;
        sumZ += arrow->motionZ;
    }
    // The player is 8 blocks away along +z with the same x, so the mean motion must be clearly
    // positive in z and close to 0 in x.
    EXPECT_GT(sumZ / shots, 1.0f);
    EXPECT_LT(std::abs(sumX / shots), 0.4f);
}

TEST_F(MonsterArrowTest, GoalListsAreRegisteredButTheOlderAiRuns) {
    struct Row {
        std::unique_ptr<Monster> m;
        size_t atLeastGoals, targets;
    };
    Row rows[] = {
        {std::make_unique<Creeper>(level.get()), 6, 2},
        {std::make_unique<Skeleton>(level.get()), 7, 2},
        {std::make_unique<Zombie>(level.get()), 6, 2},
        {std::make_unique<Spider>(level.get()), 0, 0},
    };
    for (Row& row : rows) {
        EXPECT_GE(row.m->goalSelector.getGoals().size(), row.atLeastGoals) << row.m->getEntityTypeId();
        EXPECT_EQ(row.m->targetSelector.getGoals().size(), row.targets) << row.m->getEntityTypeId();
        EXPECT_FALSE(row.m->useNewAi());
    }
    // The spider's row above asks for at least 0 goals, which any count meets, so the empty list
    // is checked here.
    EXPECT_TRUE(Spider(level.get()).goalSelector.getGoals().empty());
}

} // namespace
} // namespace testworld
