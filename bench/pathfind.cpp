#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "math/Mth.h"
#include "math/Random.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/pathfinder/NodePool.h"
#include "world/entity/pathfinder/Path.h"
#include "world/entity/pathfinder/PathFinder.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/support/GeneratedWorld.h"
#include "world/support/Walker.h"
#include "world/tile/Tile.h"

namespace {

using testworld::Walker;

// A generated world with a player near its middle and 100 mobs standing on
// dry ground 4 to 15 tiles away from it in every direction (inside the
// search distance of 16).
class ChaseWorld {
public:
    static constexpr int MOBS = 100;

    ChaseWorld() : world(12345), player(world.level.get()) {
        world.forceAll();
        Random random(99);
        int px = 128, pz = 128;
        while (world.dryFeetHeight(px, pz) < 0) px++;
        player.standAt(px, world.dryFeetHeight(px, pz), pz);
        while ((int)mobs.size() < MOBS) {
            const int dx = (int)(random.genrand_int32() % 31) - 15;
            const int dz = (int)(random.genrand_int32() % 31) - 15;
            if (dx * dx + dz * dz < 16 || dx * dx + dz * dz >= 225) continue;
            const int y = world.dryFeetHeight(px + dx, pz + dz);
            if (y < 0) continue;
            mobs.push_back(std::make_unique<Walker>(world.level.get()));
            mobs.back()->standAt(px + dx, y, pz + dz);
        }
    }

    testworld::GeneratedLevel world;
    Walker player;
    std::vector<std::unique_ptr<Walker>> mobs;
};

ChaseWorld& chaseWorld() {
    static testworld::GeneratorTables tables;
    static ChaseWorld world;
    return world;
}

// Every one of the 100 mobs asks for a new path towards the player in the
// same tick: the worst case of one tick. The target is 2 ms.
void BM_HundredSearchesInOneTick(benchmark::State& state) {
    ChaseWorld& w = chaseWorld();
    Level* level = w.world.level.get();
    long long nodes = 0, reached = 0;
    for (auto _ : state) {
        for (auto& mob : w.mobs) {
            auto path = level->findPath(mob.get(), &w.player, 16, true, false, false, false);
            if (path != nullptr) {
                nodes += path->getLength();
                const Vec3 feet(w.player.x, w.player.box.minY, w.player.z);
                reached += path->endsInXZ(&feet) ? 1 : 0;
            }
            benchmark::DoNotOptimize(path.get());
        }
    }
    state.counters["path_nodes"] =
        benchmark::Counter((double)nodes, benchmark::Counter::kAvgIterations);
    state.counters["reached"] =
        benchmark::Counter((double)reached, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HundredSearchesInOneTick)->Unit(benchmark::kMillisecond);

// Every mob asks its navigation for a new path towards the target every 4
// to 10 ticks, staggered, and every navigation follows its path each tick.
// One iteration is one tick.
void chase(benchmark::State& state, ChaseWorld& w, Mob* target) {
    Random random(5);
    std::vector<int> recalc(w.mobs.size());
    for (int& r : recalc) r = (int)(random.genrand_int32() % 10);
    for (auto _ : state) {
        for (size_t i = 0; i < w.mobs.size(); i++) {
            PathNavigation* navigation = w.mobs[i]->getNavigation();
            if (--recalc[i] <= 0) {
                recalc[i] = 4 + (int)(random.genrand_int32() % 7);
                navigation->moveTo(target, 1.0f);
            }
            navigation->tick();
        }
    }
}

// 100 mobs chasing the player as a melee attacker does; the target is
// 2 ms per tick on average.
void BM_HundredMobsChasingPerTick(benchmark::State& state) {
    ChaseWorld& w = chaseWorld();
    chase(state, w, &w.player);
}
BENCHMARK(BM_HundredMobsChasingPerTick)->Unit(benchmark::kMillisecond);

// A stand-in for the player on a pillar of rock three tiles high where it
// stands, which no mob can climb; the pillar goes again with it.
class RaisedPlayer {
public:
    explicit RaisedPlayer(ChaseWorld& w)
        : level(w.world.level.get()), x(Mth::floor(w.player.x)), y(Mth::floor(w.player.y)),
          z(Mth::floor(w.player.z)), walker(level) {
        for (int i = 0; i < 3; i++) level->setTileNoUpdate(x, y + i, z, Tile::rock->id);
        walker.standAt(x, y + 3, z);
    }
    ~RaisedPlayer() {
        for (int i = 0; i < 3; i++) level->setTileNoUpdate(x, y + i, z, 0);
    }
    Walker* get() { return &walker; }

private:
    Level* level;
    int x, y, z;
    Walker walker;
};

// The same chase towards a player the mobs cannot reach: it stands on a
// pillar three tiles high, so every search ends beside the pillar's foot
// (it stops there once it knows the top is sealed off). The target is 2 ms
// per tick on average.
void BM_HundredMobsChasingUnreachablePerTick(benchmark::State& state) {
    ChaseWorld& w = chaseWorld();
    RaisedPlayer raised(w);
    chase(state, w, raised.get());
}
BENCHMARK(BM_HundredMobsChasingUnreachablePerTick)->Unit(benchmark::kMillisecond);

// Every one of the 100 mobs asks for a new path towards the player on its
// pillar in the same tick: the heaviest tick the chase can have. The first
// search works out that the pillar top is sealed off and the level's node
// pool keeps that for the others. The target is 2 ms per tick.
void BM_HundredUnreachableSearchesInOneTick(benchmark::State& state) {
    ChaseWorld& w = chaseWorld();
    Level* level = w.world.level.get();
    RaisedPlayer raised(w);
    for (auto _ : state) {
        for (auto& mob : w.mobs) {
            auto path = level->findPath(mob.get(), raised.get(), 16, true, false, false, false);
            benchmark::DoNotOptimize(path.get());
        }
    }
}
BENCHMARK(BM_HundredUnreachableSearchesInOneTick)->Unit(benchmark::kMillisecond);

// A search that cannot succeed: the target lies deep in the rock, so the
// search floods the ground above until its node budget is spent. The node
// pool is kept between searches, as a level keeps its own.
void BM_HopelessSearch(benchmark::State& state) {
    ChaseWorld& w = chaseWorld();
    Level* level = w.world.level.get();
    Walker& mob = *w.mobs.front();
    NodePool pool;
    for (auto _ : state) {
        PathFinder finder(level, &pool, true, false, false, false);
        auto path = finder.findPath(&mob, (int)w.player.x, 12, (int)w.player.z, 64);
        benchmark::DoNotOptimize(path.get());
    }
}
BENCHMARK(BM_HopelessSearch)->Unit(benchmark::kMicrosecond);

} // namespace
