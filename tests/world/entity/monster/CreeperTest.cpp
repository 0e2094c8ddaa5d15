/*
 * Follows a creeper's swell counter from the lit fuse to the explosion. The first fixture mostly
 * calls the near-target and can't-see rules directly with a chosen distance, which tests them
 * without movement or target search; the second runs whole ticks with a real player nearby. The
 * swell direction steers it all: -1 shrinks, 1 swells, and 2 is ignited and no longer depends on
 * distance.
 */
#include <gtest/gtest.h>

#include "world/entity/monster/Creeper.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/entity/monster/MonsterWorld.h"

namespace testworld {
namespace {

class CreeperTest : public MonsterWorldTest {
protected:
    void SetUp() override {
        MonsterWorldTest::SetUp();
        creeper = place<Creeper>(8.5f, 8.5f);
        target = player(20.5f, 8.5f);
    }
    // Runs the close-to-target rule n times at the distance.
    void close(float distance, int n) {
        for (int i = 0; i < n && !creeper->removed; i++) creeper->checkHurtTarget(target, distance);
    }

    Creeper* creeper = nullptr;
    Player* target = nullptr;
};

// The steps add up as 1 + 28 = 29, still whole, and the next one makes 30 and explodes.
TEST_F(CreeperTest, SwellsFromUnderThreeBlocksAndExplodesOnTheThirtiethStep) {
    close(2.9f, 1);
    EXPECT_EQ(creeper->swell, 1);
    EXPECT_EQ(creeper->getSwellDir(), 1);
    EXPECT_TRUE(creeper->holdGround);
    EXPECT_TRUE(heard("random.fuse"));
    close(2.9f, 28);
    EXPECT_EQ(creeper->swell, 29);
    EXPECT_FALSE(creeper->removed);
    EXPECT_FALSE(heard("random.explode"));
    close(2.9f, 1);
    EXPECT_TRUE(creeper->removed);
    EXPECT_TRUE(heard("random.explode"));
    // The fuse is lit once, at the start.
    EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), "random.fuse"), 1);
}

// Starting and stopping use different limits, so a target moving around 3 blocks does not make the
// creeper waver: at 5 blocks an idle creeper stays idle while a swelling one goes on. Each row
// sets both direction and swell, as all rows share one creeper.
TEST_F(CreeperTest, SwellingStartsBelowThreeAndStopsAtSeven) {
    struct Row {
        const char* name;
        int dir, swell;
        float distance;
        int swellAfter, dirAfter;
    };
    const Row rows[] = {
        {"idle at 3.0 does not start", -1, 0, 3.0f, 0, -1},
        {"idle at 2.99 starts", -1, 0, 2.99f, 1, 1},
        {"idle at 3.0 with some swell shrinks", -1, 5, 3.0f, 4, -1},
        {"swelling at 6.99 keeps swelling", 1, 5, 6.99f, 6, 1},
        {"swelling at 7.0 shrinks", 1, 5, 7.0f, 4, -1},
        {"shrinking never goes below zero", 1, 0, 7.0f, 0, -1},
        {"ignited at 50 still swells", 2, 5, 50.0f, 6, 2},
    };
    for (const Row& row : rows) {
        creeper->setSwellDir(row.dir);
        creeper->swell = row.swell;
        creeper->checkHurtTarget(target, row.distance);
        EXPECT_EQ(creeper->swell, row.swellAfter) << row.name;
        EXPECT_EQ(creeper->getSwellDir(), row.dirAfter) << row.name;
    }
}

TEST_F(CreeperTest, WithoutATargetInSightOnlyAnUnignitedCreeperShrinks) {
    creeper->swell = 10;
    creeper->setSwellDir(1);
    creeper->checkCantSeeTarget(target, 40.0f);
    EXPECT_EQ(creeper->swell, 9);
    EXPECT_EQ(creeper->getSwellDir(), -1);
    // It keeps its target however far away it is.
    creeper->setAttackTarget(target);
    creeper->checkCantSeeTarget(target, 40.0f);
    EXPECT_EQ(creeper->getAttackTarget(), target);

    creeper->setSwellDir(2);
    creeper->swell = 10;
    // An ignited creeper neither shrinks nor swells under this rule: the count stays at 10.
    creeper->checkCantSeeTarget(target, 40.0f);
    creeper->setAttackTarget(nullptr);
    // With the attack target cleared and the player removed, the tick has nobody to take up again.
    target->remove();
    creeper->tick(); // no target: the can't-see rule runs too
    EXPECT_EQ(creeper->swell, 10);
    EXPECT_EQ(creeper->getSwellDir(), 2);
}

TEST_F(CreeperTest, TickWithoutTargetLetsTheSwellGoDown) {
    target->remove(); // nobody to find
    creeper->swell = 3;
    creeper->setSwellDir(1);
    creeper->tick();
    EXPECT_EQ(creeper->oldSwell, 3);
    EXPECT_EQ(creeper->swell, 2);
    // Halfway between the old swell of 3 and the new one of 2 is 2.5, which is then divided by 28.
    EXPECT_FLOAT_EQ(creeper->getSwelling(0.5f), 2.5f / 28.0f);
}

// Distance 12 is well past the limit of 7 that would stop an ordinary swell.
TEST_F(CreeperTest, AnIgnitedCreeperExplodesFarFromItsTarget) {
    creeper->setSwellDir(2);
    close(12.0f, 30);
    EXPECT_TRUE(creeper->removed);
    EXPECT_TRUE(heard("random.explode"));
}

// The second use still returns true and wears the tool from 1 to 2, but plays no sound. The sounds
// are cleared in between so that the first ignition cannot be mistaken for another.
TEST_F(CreeperTest, FlintAndSteelIgnitesOnceAndWearsEachTime) {
    ItemInstance flint(Item::flintAndSteel, 1);
    std::unique_ptr<Player> p = playerWith(flint);
    EXPECT_TRUE(creeper->interactWithPlayer(p.get()));
    EXPECT_EQ(creeper->getSwellDir(), 2);
    EXPECT_TRUE(heard("fire.ignite"));
    EXPECT_EQ(p->getSelectedItem()->getAuxValue(), 1);

    effects.sounds.clear();
    EXPECT_TRUE(creeper->interactWithPlayer(p.get()));
    EXPECT_FALSE(heard("fire.ignite"));
    EXPECT_EQ(p->getSelectedItem()->getAuxValue(), 2);
    EXPECT_EQ(creeper->getSwellDir(), 2);
}

TEST_F(CreeperTest, AnythingButFlintAndSteelIsDeclined) {
    const ItemInstance stacks[] = {ItemInstance(), ItemInstance(Item::flint, 1),
                                   ItemInstance(Item::sword_gold, 1)};
    for (const ItemInstance& stack : stacks) {
        std::unique_ptr<Player> p = playerWith(stack);
        EXPECT_FALSE(creeper->interactWithPlayer(p.get())) << stack.getId();
        EXPECT_EQ(creeper->getSwellDir(), -1);
    }
    // Checked after the loop, so it covers all three stacks.
    EXPECT_TRUE(effects.sounds.empty());
}

// On a client level the swell runs up and holds at MAX_SWELL, without the creeper being removed,
// even after 40 ticks. The direction is set by hand, as there is no target here to start it.
TEST_F(CreeperTest, AClientCreeperAnimatesItsOwnSwell) {
    auto client = makeLevel(true);
    client->addListener(&effects);
    Creeper c(client.get());
    c.moveTo(8.5f, (float)GROUND, 8.5f, 0.0f, 0.0f);
    c.setSwellDir(1);
    for (int i = 0; i < 40; i++) c.tick();
    EXPECT_EQ(c.swell, Creeper::MAX_SWELL);
    EXPECT_FALSE(c.removed);
    EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), "random.fuse"), 1);
    client->removeListener(&effects);
}

} // namespace
} // namespace testworld

namespace testworld {
namespace {

// Adds no creeper or player of its own, so each test decides who stands where.
class CreeperInWorldTest : public MonsterWorldTest {};

TEST_F(CreeperInWorldTest, ACreeperTakesUpANearbyPlayerAndBlowsUpThirtyTicksLater) {
    Creeper* c = place<Creeper>(8.5f, 8.5f);
    Player* p = addPlayer(10.5f, (float)GROUND, 8.5f);
    ASSERT_LT(p->distanceTo(c), 3.0f);
    int ticks = 0;
    // The limit of 40 ends the loop if the creeper never explodes.
    while (!c->removed && ticks < 40) {
        c->tick();
        ticks++;
    }
    EXPECT_TRUE(c->removed);
    // One tick to take the player up as its target, then thirty of swelling.
    EXPECT_EQ(ticks, 31);
    EXPECT_TRUE(heard("random.explode"));
}

// Four blocks lies between the two limits: near enough to keep a swell going, too far to start
// one. The creeper takes the player as its target but its swell stays at 0.
TEST_F(CreeperInWorldTest, APlayerFourBlocksAwayIsChasedButNotBlownUp) {
    Creeper* c = place<Creeper>(8.5f, 8.5f);
    Player* p = addPlayer(12.5f, (float)GROUND, 8.5f);
    ASSERT_GT(p->distanceTo(c), 3.0f);
    c->tick();
    EXPECT_EQ(c->getAttackTarget(), p);
    EXPECT_EQ(c->swell, 0);
    EXPECT_FALSE(heard("random.fuse"));
}

} // namespace
} // namespace testworld
