/*
 * Steps a scripted mob through its AI in a small test world and checks what each step leaves
 * behind: the attack target's id, the path and its index, the facing and the jump flag.
 * ScriptedMob answers the AI's questions from plain fields and writes down the calls it receives,
 * so a test sets the fields, calls updateAi or a single method, then reads the records. The
 * fixture gives each test a new mob standing on one known tile, and builds targets and hand-made
 * routes around it. Several tests rely on the mob's fixed random seed and check the coming draw
 * before they step.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "world/entity/PathfinderMob.h"
#include "world/support/PathWorld.h"

namespace testworld {
namespace {

struct Try {
    int x, y, z;
};

// A pathfinder mob whose ratings, hold-ground answer, liquids and target
// choice the test scripts, and which records what the AI step asked.
class ScriptedMob : public PathfinderMob {
public:
    // The fixed seed gives each new mob the same run of draws, so tests that depend on a chance
    // missing come out the same on each run.
    explicit ScriptedMob(Level* level) : PathfinderMob(level) {
        random = Random(1);
        health = 10;
    }
    // The position is recorded before rate is called, so a rate function can take tries.size() - 1
    // as the index of the try it is rating.
    float getWalkTargetValue(int x, int y, int z) override {
        tries.push_back({x, y, z});
        return rate ? rate(x, y, z) : 0.0f;
    }
    bool shouldHoldGround() override { return hold; }
    Entity* findAttackTarget() override { return found; }
    void checkHurtTarget(Entity*, float distance) override { hurtChecks.push_back(distance); }
    // Notes the flee ticks left at the moment of the call, then lets the real stroll search run.
    void findRandomStrollLocation() override {
        strollsAt.push_back(fleeTicks);
        PathfinderMob::findRandomStrollLocation();
    }
    bool isInWater() override { return inWater; }
    bool isInLava() override { return inLava; }
    bool useNewAi() override { return goals; }
    float getBaseSpeed() override { return 0.25f; }

    // Centres the mob on the tile with its feet at ty. The box is rebuilt by hand because the
    // position fields are written directly.
    void standAt(int tx, int ty, int tz) {
        x = tx + 0.5f;
        y = (float)ty;
        z = tz + 0.5f;
        box = AABB(x - boxWidth * 0.5f, y, z - boxWidth * 0.5f, x + boxWidth * 0.5f,
                   y + boxHeight, z + boxWidth * 0.5f);
        onGround = true;
    }
    // Whether the next draw of the 1-in-100 rest in the moving step misses.
    bool nextDrawMisses(unsigned n) {
        // Drawing from a copy leaves the mob's own generator where it was, so the AI step that
        // follows gets the very number tested here.
        Random probe = random;
        return probe.genrand_int32() % n != 0;
    }

    // When empty, each position rates 0.
    std::function<float(int, int, int)> rate;
    std::vector<Try> tries;
    std::vector<float> hurtChecks;
    std::vector<int> strollsAt;
    Entity* found = nullptr;
    bool hold = false;
    bool inWater = false;
    bool inLava = false;
    bool goals = false;
};

class PathfinderMobTest : public PathWorldTest {
protected:
    static constexpr int SX = 30, SZ = 30;

    void SetUp() override {
        PathWorldTest::SetUp();
        mob = std::make_unique<ScriptedMob>(level.get());
        mob->standAt(SX, FEET, SZ);
    }
    // A mob the level owns, standing at the tile.
    ScriptedMob* addTarget(int tx, int tz) {
        auto* t = new ScriptedMob(level.get());
        t->standAt(tx, FEET, tz);
        level->addEntity(t);
        return t;
    }
    static std::unique_ptr<Path> route(const std::vector<Try>& points) {
        std::vector<Node> store;
        for (const Try& p : points) store.emplace_back(p.x, p.y, p.z);
        // Pointers are taken only once store is complete, because a growing vector moves its
        // elements and would leave earlier pointers dangling.
        std::vector<Node*> ptrs;
        for (Node& n : store) ptrs.push_back(&n);
        return std::make_unique<Path>(ptrs);
    }

    std::unique_ptr<ScriptedMob> mob;
};

// The target is held as an entity id, with 0 for none. Removing the entity is enough: the next AI
// step clears the id, and clearing an already empty target is accepted.
TEST_F(PathfinderMobTest, TargetIsChasedUntilItIsRemoved) {
    ScriptedMob* target = addTarget(SX + 5, SZ);
    mob->setAttackTarget(target);
    EXPECT_EQ(mob->getAttackTarget(), target);
    mob->updateAi();
    EXPECT_EQ(mob->attackTargetId, target->entityId);
    ASSERT_EQ(mob->hurtChecks.size(), 1u); // in sight: the attack check ran
    // The centres are at x 30.5 and 35.5 in the same row, hence 5.
    EXPECT_NEAR(mob->hurtChecks[0], 5.0f, 1e-4);
    ASSERT_TRUE(mob->isPathFinding());
    EXPECT_EQ(end(mob->getPath()), "35,64,30");

    target->remove();
    mob->updateAi();
    EXPECT_EQ(mob->attackTargetId, 0);
    EXPECT_EQ(mob->getAttackTarget(), nullptr);
    mob->setAttackTarget(nullptr);
    EXPECT_EQ(mob->attackTargetId, 0);
}

// Nobody sets a target here. One step must ask findAttackTarget, store the id and plan the path,
// which ends six tiles south at z 30 + 6 = 36.
TEST_F(PathfinderMobTest, NewTargetIsTakenUpWithAPath) {
    ScriptedMob* target = addTarget(SX, SZ + 6);
    mob->found = target;
    mob->updateAi();
    EXPECT_EQ(mob->attackTargetId, target->entityId);
    ASSERT_TRUE(mob->isPathFinding());
    EXPECT_EQ(end(mob->getPath()), "30,64,36");
}

TEST_F(PathfinderMobTest, TargetOutOfSightIsForgottenBeyond32) {
    struct Row {
        float distance;
        bool kept;
    };
    // The limit itself still keeps the target: 32.0 holds and 32.1 forgets.
    for (const Row& row : {Row{31.9f, true}, Row{32.0f, true}, Row{32.1f, false}}) {
        // Any non-zero id will do, since the call is handed a null entity. It is set again for
        // each row.
        mob->attackTargetId = 7;
        mob->checkCantSeeTarget(nullptr, row.distance);
        EXPECT_EQ(mob->attackTargetId != 0, row.kept) << row.distance;
    }
}

// Path and target lie at right angles, south and east, so facing one cannot pass for facing the
// other. The step has to turn the mob to the target and re-express its movement inputs for that
// new facing.
TEST_F(PathfinderMobTest, HoldingGroundFacesTheTargetWhileThePathLeads) {
    ScriptedMob* target = addTarget(SX + 5, SZ); // due east
    mob->setAttackTarget(target);
    mob->hold = true;
    mob->yaw = 0.0f; // already facing along the path (south, +z)
    mob->setPath(route({{SX, FEET, SZ + 3}, {SX, FEET, SZ + 6}}));
    Path* planned = mob->getPath();
    // If this fails, the seed has landed on the 1-in-100 rest and says nothing about the steering.
    ASSERT_TRUE(mob->nextDrawMisses(100));
    mob->updateAi();
    EXPECT_EQ(mob->getPath(), planned); // no new plan for a target already held
    EXPECT_NEAR(mob->yaw, -90.0f, 1e-3);  // faces the target
    // The inputs, applied in that facing, move the mob along the path.
    mob->motionX = mob->motionZ = 0.0f;
    mob->moveRelative(mob->xxa, mob->yya, 1.0f);
    // Facing east, the mob must slide sideways to go south: nothing along x, and the whole base
    // speed of 0.25 along z.
    EXPECT_NEAR(mob->motionX, 0.0f, 1e-4);
    EXPECT_NEAR(mob->motionZ, 0.25f, 1e-4);
}

// Flee ticks start at 17 and drop by one in each step before the stroll is recorded, so the eighth
// step sees 9 and the sixteenth sees 1. Strolls thus fall eight steps apart. A high noActionTime
// or holding ground suppresses them, yet the flee ticks still run down to 1.
TEST_F(PathfinderMobTest, StrollsWhileFleeingButNeverWhileHoldingGround) {
    struct Row {
        bool hold;
        int noActionTime;
        std::vector<int> strollsAt; // flee ticks left at each stroll
    };
    const Row rows[] = {
        {false, 0, {9, 1}},
        {false, 100, {}},
        {true, 0, {}},
    };
    for (const Row& row : rows) {
        // A new mob for each row restarts the generator and empties the stroll record.
        auto m = std::make_unique<ScriptedMob>(level.get());
        m->standAt(SX, FEET, SZ);
        m->hold = row.hold;
        m->fleeTicks = 17;
        for (int t = 0; t < 16; t++) {
            // Written before each step so that whatever updateAi does to the counter cannot carry
            // into the next one.
            m->noActionTime = row.noActionTime;
            m->updateAi();
        }
        EXPECT_EQ(m->strollsAt, row.strollsAt) << row.hold << " " << row.noActionTime;
        EXPECT_EQ(m->fleeTicks, 1);
    }
}

// The doubling, 0.7 to 1.4, is lost once useNewAi answers true, even though the mob still has flee
// ticks.
TEST_F(PathfinderMobTest, FleeingDoublesTheWalkingSpeedOfTheOlderAi) {
    EXPECT_FLOAT_EQ(mob->getWalkingSpeedModifier(), 0.7f);
    mob->fleeTicks = 5;
    EXPECT_FLOAT_EQ(mob->getWalkingSpeedModifier(), 1.4f);
    mob->goals = true;
    EXPECT_FLOAT_EQ(mob->getWalkingSpeedModifier(), 0.7f);
}

// A step may skip several nodes at once. In the first row the nodes 0 and 1 tiles away are inside
// 1.2 and the one 5 tiles away is not, so the index stops at 2.
TEST_F(PathfinderMobTest, NearNodesAreSkippedAndAReachedEndDropsThePath) {
    struct Row {
        std::vector<Try> nodes;
        bool collided;
        int index;     // -1: the path is gone
        bool jumping;
    };
    const Row rows[] = {
        // Within twice the width (1.2 tiles) horizontally: skipped.
        {{{SX, FEET, SZ}, {SX, FEET, SZ + 1}, {SX, FEET, SZ + 5}}, false, 2, false},
        // The next node a step up: jump.
        {{{SX, FEET, SZ}, {SX, FEET + 1, SZ + 3}}, false, 1, true},
        // Every node reached: the path goes at once.
        {{{SX, FEET, SZ}, {SX, FEET, SZ + 1}}, false, -1, false},
        // Blocked sideways with no path left: jump.
        {{{SX, FEET, SZ}, {SX, FEET, SZ + 1}}, true, -1, true},
    };
    for (const Row& row : rows) {
        mob->standAt(SX, FEET, SZ);
        mob->collidedHorizontally = row.collided;
        // Starts from the opposite of the expected flag, so a step that never wrote it would fail.
        mob->jumping = !row.jumping;
        mob->setPath(route(row.nodes));
        // A hit on this 1-in-120 draw could replace the hand-made path. The rows share one mob and
        // its generator moves on, so the check is repeated for each.
        ASSERT_TRUE(mob->nextDrawMisses(120)); // the stroll draw comes first
        mob->updateAi();
        if (row.index < 0) {
            EXPECT_FALSE(mob->isPathFinding());
        } else {
            ASSERT_TRUE(mob->isPathFinding());
            EXPECT_EQ(mob->getPath()->getIndex(), row.index);
        }
        EXPECT_EQ(mob->jumping, row.jumping) << row.nodes.size() << row.collided;
    }
}

// The single node is five tiles off at the same height, so it is neither reached nor a step up,
// and the water alone causes the jumps. Over 1000 steps the spread of the share is about 0.013,
// which leaves 0.05 roughly four deviations wide.
TEST_F(PathfinderMobTest, SwimmersJumpFourTimesInFive) {
    mob->inWater = true;
    int jumps = 0;
    const int steps = 1000;
    for (int i = 0; i < steps; i++) {
        mob->standAt(SX, FEET, SZ);
        mob->setPath(route({{SX, FEET, SZ + 5}}));
        mob->updateAi();
        jumps += mob->jumping ? 1 : 0;
    }
    EXPECT_NEAR(jumps / (double)steps, 0.8, 0.05);
}

// A try wins only by beating the best so far, and that starts at -99999. Ties therefore stay with
// the earlier try (5, 3, 9, 9, 1 picks index 2), ratings of exactly -99999 give no path, and
// -99998 is just enough to win.
TEST_F(PathfinderMobTest, StrollGoesToTheBestRatedTry) {
    struct Row {
        std::vector<float> values; // by try, the rest rate 0
        int winner;                // -1: no stroll path
    };
    const Row rows[] = {
        {{}, 0}, // all equal: the first try
        {{5, 3, 9, 9, 1}, 2},
        {{-99999, -99999, -99999, -99999, -99999, -99999, -99999, -99999, -99999, -99999}, -1},
        {{-100000, -99998, -100000, -100000, -100000, -100000, -100000, -100000, -100000, -1e6},
         1},
    };
    for (const Row& row : rows) {
        auto m = std::make_unique<ScriptedMob>(level.get());
        m->standAt(SX, FEET, SZ);
        m->rate = [&m, &row](int, int, int) {
            const size_t i = m->tries.size() - 1;
            return i < row.values.size() ? row.values[i] : 0.0f;
        };
        m->findRandomStrollLocation();
        ASSERT_EQ(m->tries.size(), 10u);
        for (const Try& t : m->tries) {
            EXPECT_LE(std::abs(t.x - SX), 6);
            EXPECT_LE(std::abs(t.y - FEET), 3);
            EXPECT_LE(std::abs(t.z - SZ), 6);
        }
        if (row.winner < 0) {
            EXPECT_FALSE(m->isPathFinding());
            continue;
        }
        const Try& w = m->tries[(size_t)row.winner];
        ASSERT_TRUE(m->isPathFinding()) << row.winner;
        const Vec3 wanted((float)w.x, (float)w.y, (float)w.z);
        // Only the column is compared, not the height. A winner in the mob's own column is let
        // through without looking at the path's end.
        EXPECT_TRUE(m->getPath()->endsInXZ(&wanted) || (w.x == SX && w.z == SZ))
            << w.x << "," << w.y << "," << w.z << " got " << end(m->getPath());
    }
}

TEST_F(PathfinderMobTest, SpawnsOnlyWhereTheRatingIsNotNegative) {
    struct Row {
        float value;
        bool spawns;
    };
    for (const Row& row : {Row{-0.5f, false}, Row{0.0f, true}, Row{2.0f, true}}) {
        mob->rate = [&row](int, int, int) { return row.value; };
        // Emptied so that the last entry read below comes from this row's canSpawn. The assertion
        // guards back(), which is undefined on an empty vector.
        mob->tries.clear();
        EXPECT_EQ(mob->canSpawn(), row.spawns) << row.value;
        ASSERT_FALSE(mob->tries.empty());
        EXPECT_EQ(mob->tries.back().y, FEET); // rated at the feet
    }
}

} // namespace
} // namespace testworld
