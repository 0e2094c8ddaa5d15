#include <vector>

#include <benchmark/benchmark.h>

#include "math/Random.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/ItemInstance.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

namespace {

// One level entity pass over 500 dropped stacks scattered over the surface
// of a generated world: their falls, slides, tile contact and water tests.
void BM_TickDroppedItems(benchmark::State& state) {
    testworld::GeneratorTables tables;
    testworld::GeneratedLevel world(12345);
    world.forceAll();
    world.settleLight();
    Level* level = world.level.get();
    Random random(7);
    std::vector<ItemEntity*> items;
    for (int i = 0; i < 500; i++) {
        const int x = 64 + (int)(random.genrand_int32() % 128u);
        const int z = 64 + (int)(random.genrand_int32() % 128u);
        const float y = (float)level->getTopTileY(x, z) + 2.0f;
        auto* e = new ItemEntity(level, (float)x + 0.5f, y, (float)z + 0.5f,
                                 ItemInstance(Tile::rock->id, 1, 0));
        level->addEntity(e);
        items.push_back(e);
    }
    for (auto _ : state) {
        level->tickEntities();
        // Keep every stack alive for as long as the benchmark runs.
        for (ItemEntity* e : items) e->age = 0;
    }
    benchmark::DoNotOptimize(items.front()->y);
    state.SetItemsProcessed(state.iterations() * (int64_t)items.size());
}
BENCHMARK(BM_TickDroppedItems)->Unit(benchmark::kMicrosecond);

} // namespace
