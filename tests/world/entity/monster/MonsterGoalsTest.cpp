/*
 * Calls the swell and arrow goals by hand against a scripted target, so a row sees what the goal
 * itself does rather than a whole monster tick. Each row builds a fresh level, stands monster and
 * target on one line along x, and reads the result from the monster's swell direction or from the
 * arrows added to the level.
 */
#include <gtest/gtest.h>

#include "world/entity/EntityMaker.h"
#include "world/entity/ai/Sensing.h"
#include "world/entity/ai/goal/ArrowAttackGoal.h"
#include "world/entity/ai/goal/SwellGoal.h"
#include "world/entity/monster/Creeper.h"
#include "world/entity/monster/Skeleton.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/monster/MonsterWorld.h"

namespace testworld {
namespace {

class MonsterGoalsTest : public MonsterWorldTest {
protected:
    void SetUp() override {
        MonsterWorldTest::SetUp();
        // This must follow the base set-up: the shot counts look for real Arrow entities in the
        // level.
        EntityMaker::set(nullptr);
    }
};

TEST_F(MonsterGoalsTest, SwellGoalRunsWhileTheTargetIsCloseAndSeen) {
    struct Row {
        const char* name;
        float targetDx;
        int dir;
        bool usable;
        int dirAfterTick;
    };
    // At 4 blocks the answer depends on the state: an idle creeper (-1) may not begin, one already
    // swelling (1) may go on. At 8 the goal is still usable while swelling, but its tick turns the
    // direction back to -1.
    const Row rows[] = {
        {"target at 2", 2.0f, -1, true, 1},
        {"target at 4, idle", 4.0f, -1, false, 1},
        {"target at 4, swelling", 4.0f, 1, true, 1},
        {"target at 8, swelling", 8.0f, 1, true, -1},
    };
    for (const Row& row : rows) {
        resetLevel();
        Creeper* c = place<Creeper>(8.5f, 8.5f);
        ScriptMob* t = spawn(8.5f + row.targetDx, 8.5f);
        c->setTarget(t);
        c->setSwellDir(row.dir);
        SwellGoal goal(c);
        EXPECT_EQ(goal.canUse(), row.usable) << row.name;
        // Start and tick run even where canUse said no, so the idle row at 4 still ends with
        // direction 1.
        goal.start();
        c->getSensing()->reset();
        goal.tick();
        EXPECT_EQ(c->getSwellDir(), row.dirAfterTick) << row.name;
        goal.stop();
        goal.tick(); // no target any more
        EXPECT_EQ(c->getSwellDir(), -1) << row.name;
    }
}

TEST_F(MonsterGoalsTest, ArrowAttackGoalFiresInRangeEveryInterval) {
    struct Row {
        const char* name;
        float targetDx;
        int type;
        int shotsIn61;
    };
    const Row rows[] = {
        {"arrows at 6", 6.0f, ArrowAttackGoal::ARROW, 2},
        {"arrows at 12", 12.0f, ArrowAttackGoal::ARROW, 0},
        {"unknown kind at 6", 6.0f, 3, 0},
    };
    for (const Row& row : rows) {
        resetLevel();
        Skeleton* s = place<Skeleton>(8.5f, 8.5f);
        ScriptMob* t = spawn(8.5f + row.targetDx, 8.5f);
        s->setTarget(t);
        ArrowAttackGoal goal(s, 1.0f, row.type, 60);
        goal.setLevel(level.get());
        // The goal is usable in every row, also at 12 blocks and for the unknown kind; those rows
        // fail to shoot only inside tick.
        ASSERT_TRUE(goal.canUse()) << row.name;
        const int before = entitiesOfType(Arrow::TYPE_ID);
        // Two shots 60 ticks apart fit into 61 ticks only at i = 0 and i = 60, so this pins both
        // an immediate first shot and the interval.
        for (int i = 0; i < 61; i++) {
            s->getSensing()->reset();
            goal.tick();
        }
        EXPECT_EQ(entitiesOfType(Arrow::TYPE_ID) - before, row.shotsIn61) << row.name;
    }
}

} // namespace
} // namespace testworld
