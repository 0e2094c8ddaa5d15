#include <benchmark/benchmark.h>

#include "client/renderer/Tesselator.h"
#include "client/renderer/tile/TileRenderer.h"
#include "world/level/Region.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

// Meshing a whole generated world (256 x 256 x 128, light settled) on one
// core: every 16 x 16 x 16 section read through a region around it and
// drawn by the tile renderer, ambient occlusion on, into one quad batch in
// the tesselator's client memory, closed into triangle indices. No GL.
namespace {

struct MeshedWorld {
    MeshedWorld() : world(12345) {
        world.forceAll();
        world.settleLight();
    }
    testworld::GeneratorTables tables; // the tiles exist before the world
    testworld::GeneratedLevel world;
};

MeshedWorld& meshedWorld() {
    static MeshedWorld w;
    return w;
}

// Draws one section; returns the vertices it made.
int meshSection(Level* level, int sx, int sy, int sz) {
    const int x0 = sx * 16, y0 = sy * 16, z0 = sz * 16;
    Region region(level, x0 - 1, y0 - 1, z0 - 1, x0 + 16, y0 + 16, z0 + 16);
    TileRenderer renderer(&region);
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    t.offset(float(-x0), float(-y0), float(-z0));
    for (int y = y0; y < y0 + 16; ++y) {
        for (int z = z0; z < z0 + 16; ++z) {
            for (int x = x0; x < x0 + 16; ++x) {
                const int id = region.getTile(x, y, z);
                if (id == 0) continue;
                Tile* tile = Tile::tiles[id];
                if (tile != nullptr) renderer.tesselateInWorld(tile, x, y, z);
            }
        }
    }
    const int vertices = t.getVertexCount();
    Tesselator::Batch batch = t.finishBatch();
    benchmark::DoNotOptimize(batch.indices);
    t.offset(0, 0, 0);
    return vertices;
}

void BM_MeshWholeWorld(benchmark::State& state) {
    Level* level = meshedWorld().world.level.get();
    long long vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (int sx = 0; sx < 16; ++sx)
            for (int sz = 0; sz < 16; ++sz)
                for (int sy = 0; sy < 8; ++sy) vertices += meshSection(level, sx, sy, sz);
    }
    state.counters["vertices"] = double(vertices);
    state.counters["sections"] = 16 * 16 * 8;
}
BENCHMARK(BM_MeshWholeWorld)->Unit(benchmark::kMillisecond);

} // namespace
