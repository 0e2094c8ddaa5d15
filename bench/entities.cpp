#include <benchmark/benchmark.h>

#include <climits>
#include <vector>

#include "math/Random.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/MoveControl.h"
#include "world/entity/ai/goal/FloatGoal.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

namespace {

// A mob of the usual size that stays however far it is from players. The
// goal-driven kind walks toward a point that moves on every few ticks, so
// its controls and movement have work each tick, and swims as the farm
// animals do. It takes no damage: a mob that walks into a lake can drown
// (now and then even a swimmer, under an overhang), and the crowd would
// shrink by a different number on each run.
class BenchMob : public Mob {
public:
    BenchMob(Level* level, bool goals) : Mob(level), goals(goals) {
        if (goals) goalSelector.addGoal(0, new FloatGoal(this));
    }
    bool hurt(Entity*, int) override { return false; }
    float getBaseSpeed() override { return 0.25f; }
    int getMaxHealth() const override { return 10; }
    bool useNewAi() override { return goals; }
    bool removeWhenFarAway() override { return false; }
    void serverAiMobStep() override {
        if (--untilTurn <= 0) {
            untilTurn = 20 + (int)(random.genrand_int32() % 40u);
            targetX = x + (float)((int)(random.genrand_int32() % 17u) - 8);
            targetZ = z + (float)((int)(random.genrand_int32() % 17u) - 8);
        }
        getMoveControl()->setWantedPosition(targetX, y, targetZ, 1.0f);
    }

private:
    bool goals;
    int untilTurn = 0;
    float targetX = 0, targetZ = 0;
};

// A generated world with 200 mobs (half of them goal-driven) and 500
// dropped stacks on dry ground around its middle.
class CrowdWorld {
public:
    static constexpr int MOBS = 200;
    static constexpr int ITEMS = 500;

    CrowdWorld() : world(12345) {
        world.forceAll();
        Level* level = world.level.get();
        level->setUpdateLights(false);
        Random random(7);
        int mobs = 0, items = 0;
        while (mobs < MOBS || items < ITEMS) {
            const int x = 64 + (int)(random.genrand_int32() % 128u);
            const int z = 64 + (int)(random.genrand_int32() % 128u);
            const int y = world.dryFeetHeight(x, z);
            if (y < 0) continue;
            if (mobs < MOBS) {
                auto* mob = new BenchMob(level, mobs % 2 == 0);
                mob->postInit();
                mob->moveTo((float)x + 0.5f, (float)y, (float)z + 0.5f, 0.0f, 0.0f);
                level->addEntity(mob);
                mobs++;
            } else {
                auto* item = new ItemEntity(level, (float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f,
                                            ItemInstance(Tile::dirt->id, 1, 0));
                item->lifeTime = INT_MAX; // the crowd stays the same size however long we run
                level->addEntity(item);
                items++;
            }
        }
    }

    testworld::GeneratedLevel world;
};

CrowdWorld& crowdWorld() {
    static testworld::GeneratorTables tables;
    static CrowdWorld world;
    return world;
}

// One iteration is one entity pass of the level: every mob and every
// dropped stack ticks once. "entities" stays at 700 when the work is the
// same on every run.
void BM_TickTwoHundredMobsAndFiveHundredItems(benchmark::State& state) {
    Level* level = crowdWorld().world.level.get();
    for (auto _ : state) {
        level->tickEntities();
    }
    state.counters["entities"] = (double)level->entities.size();
}
BENCHMARK(BM_TickTwoHundredMobsAndFiveHundredItems)->Unit(benchmark::kMillisecond);

} // namespace
