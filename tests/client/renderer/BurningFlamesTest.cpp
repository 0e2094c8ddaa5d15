/*
 * Counts the particles that burning entities ask for. Each test spawns pigs into the fixture's
 * level, sets some of the pigs alight and calls the tick of BurningFlames by hand; the requests
 * come back through the listener, which records them in order. With an engine set, the listener
 * also makes the particles, so that their lifetimes and the entity a flame follows can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/particle/MobFlameParticle.h"
#include "client/particle/Particle.h"
#include "client/particle/ParticleEngine.h"
#include "client/renderer/BurningFlames.h"
#include "client/support/ModeWorld.h"
#include "world/entity/animal/Pig.h"
#include "world/level/LevelListener.h"

namespace {

// Writes down the particle types the level is asked for; with an engine,
// makes them too, as the level renderer does.
class ParticleLog : public LevelListener {
public:
    Particle* addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                          int data) override {
        types.push_back(static_cast<int>(type));
        datas.push_back(data);
        heights.push_back(y);
        if (engine == nullptr) return nullptr;
        Particle* p = engine->instance(type, x, y, z, xa, ya, za, data);
        made.push_back(p);
        // The lifetime is noted before the pointer goes back to the caller, so a later change to
        // it shows. A null particle gets a 0, which keeps this list in step with made.
        madeLifetimes.push_back(p != nullptr ? p->lifetime : 0);
        return p;
    }
    ParticleEngine* engine = nullptr;
    std::vector<Particle*> made;
    std::vector<int> madeLifetimes;
    int count(int type) const {
        int n = 0;
        for (int t : types) n += t == type ? 1 : 0;
        return n;
    }
    std::vector<int> types, datas;
    std::vector<float> heights;
};

class BurningFlamesTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        level->addListener(&log);
        camera = spawn(20.0f);
    }
    void TearDown() override {
        // The log is a member of the fixture, so it leaves the level's listeners before the base
        // tears down.
        level->removeListener(&log);
        ModeWorldTest::TearDown();
    }
    Pig* spawn(float x) {
        auto* pig = new Pig(level.get());
        pig->setPos(x, static_cast<float>(GROUND) + pig->positionHeight, 20.0f);
        level->addEntity(pig);
        return pig;
    }
    ParticleLog log;
    BurningFlames flames;
    Pig* camera = nullptr;
};

// The flame is the last of the six requests, and the counter is back at 0 after the tenth tick.
TEST_F(BurningFlamesTest, TenTicksOfOneBurningPigGiveFiveSmokesAndOneFlame) {
    Pig* pig = spawn(24.0f);
    pig->setOnFire(8);
    for (int tick = 0; tick < 10; tick++) flames.tick(level.get(), camera, false);
    EXPECT_EQ(log.count(BurningFlames::SMOKE), 5);
    EXPECT_EQ(log.count(BurningFlames::MOB_FLAME), 1);
    EXPECT_EQ(log.types.size(), 6u);
    EXPECT_EQ(log.datas.front(), 250);
    EXPECT_EQ(log.types.back(), BurningFlames::MOB_FLAME);
    EXPECT_FLOAT_EQ(log.heights.back(), pig->box.minY);
    EXPECT_EQ(flames.counter, 0);
}

TEST_F(BurningFlamesTest, OnlyBurningEntitiesTheFrameWouldDraw) {
    spawn(24.0f); // not burning
    camera->setOnFire(8);
    for (int tick = 0; tick < 10; tick++) flames.tick(level.get(), camera, false);
    EXPECT_TRUE(log.types.empty()) << "the first-person camera is not drawn, so it does not smoke";
    // The log is not cleared between the loops, so the six requests below count only because the
    // first loop left none.
    for (int tick = 0; tick < 10; tick++) flames.tick(level.get(), camera, true);
    EXPECT_EQ(log.types.size(), 6u) << "in third person it is drawn";
}

TEST_F(BurningFlamesTest, SmokeLivesHalfAsLongAndTheFlameClingsToItsEntity) {
    ParticleEngine engine(level.get(), nullptr);
    log.engine = &engine;
    Pig* pig = spawn(24.0f);
    pig->setOnFire(8);
    for (int tick = 0; tick < 10; tick++) flames.tick(level.get(), camera, false);
    ASSERT_EQ(log.made.size(), 6u);
    // The loop stops one short, since the last particle is the flame. The halving is in whole
    // numbers: a noted lifetime of 9 must become 4.
    for (size_t i = 0; i + 1 < log.made.size(); i++) {
        ASSERT_NE(log.made[i], nullptr);
        EXPECT_EQ(log.made[i]->lifetime, log.madeLifetimes[i] / 2) << "smoke " << i;
    }
    auto* flame = dynamic_cast<MobFlameParticle*>(log.made.back());
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->entity, pig->entityId);
}

// A counter for each pig would only have reached 2 here, too early for a flame.
TEST_F(BurningFlamesTest, TheCounterIsSharedByAllEntities) {
    for (float x : {22.0f, 23.0f, 24.0f, 25.0f, 26.0f}) spawn(x)->setOnFire(8);
    flames.tick(level.get(), camera, false);
    flames.tick(level.get(), camera, false);
    // Ten calls over two ticks: one flame, five smokes.
    EXPECT_EQ(log.count(BurningFlames::MOB_FLAME), 1);
    EXPECT_EQ(log.count(BurningFlames::SMOKE), 5);
}

} // namespace
