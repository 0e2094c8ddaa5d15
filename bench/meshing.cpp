#include <benchmark/benchmark.h>

#include "client/renderer/FacingRuns.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/tile/TileRenderer.h"
#include "client/renderer/tile/TileSnapshot.h"
#include "world/level/Region.h"
#include "world/support/GeneratedWorld.h"
#include "world/tile/Tile.h"

// Meshing a whole generated world (256 x 256 x 128, light settled) on one
// core: every 16 x 16 x 16 section read through a region around it and
// drawn by the tile renderer, ambient occlusion on, into one quad batch in
// the tesselator's client memory, closed into triangle indices and sorted by
// facing. No GL.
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

// Draws the cells of one section that `draws` lets through into one batch;
// returns the vertices it made.
template <typename Source, typename Draws>
int drawSection(Source& source, int x0, int y0, int z0, Draws draws) {
    TileRenderer renderer(&source);
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    t.offset(float(-x0), float(-y0), float(-z0));
    for (int y = y0; y < y0 + 16; ++y) {
        for (int z = z0; z < z0 + 16; ++z) {
            for (int x = x0; x < x0 + 16; ++x) {
                const int id = draws(x, y, z);
                if (id == 0) continue;
                Tile* tile = Tile::tiles[id];
                if (tile != nullptr) renderer.tesselateInWorld(tile, x, y, z);
            }
        }
    }
    const int vertices = t.getVertexCount();
    Tesselator::Batch batch = t.finishBatch();
    benchmark::DoNotOptimize(batch.indices);
    // The quads sorted by facing, as a render chunk uploads them.
    static FacingRuns runs;
    static FacingRuns::Bytes sorted;
    if (batch.vertexCount > 0) runs.sort(batch.vertices, batch.vertexCount, batch.format->stride, sorted);
    benchmark::DoNotOptimize(sorted.data());
    t.offset(0, 0, 0);
    return vertices;
}

// Every cell through the region's virtual look-ups.
int meshSection(Level* level, int sx, int sy, int sz) {
    const int x0 = sx * 16, y0 = sy * 16, z0 = sz * 16;
    Region region(level, x0 - 1, y0 - 1, z0 - 1, x0 + 16, y0 + 16, z0 + 16);
    return drawSection(region, x0, y0, z0, [&](int x, int y, int z) { return region.getTile(x, y, z); });
}

// The same section read through a snapshot of its tiles: ids copied out of
// the chunks once, brightness read once per cell, empty sections and
// buried cubes skipped.
int meshSectionFromSnapshot(Level* level, TileSnapshot& snapshot, int sx, int sy, int sz) {
    const int x0 = sx * 16, y0 = sy * 16, z0 = sz * 16;
    Region region(level, x0 - 1, y0 - 1, z0 - 1, x0 + 16, y0 + 16, z0 + 16);
    snapshot.fill(&region, x0, y0, z0);
    if (snapshot.sectionIsEmpty()) return 0;
    return drawSection(snapshot, x0, y0, z0, [&](int x, int y, int z) {
        return snapshot.isEnclosed(x, y, z) ? 0 : snapshot.tileAt(x, y, z);
    });
}

template <typename Mesh>
void meshWorld(benchmark::State& state, Mesh mesh) {
    long long vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (int sx = 0; sx < 16; ++sx)
            for (int sz = 0; sz < 16; ++sz)
                for (int sy = 0; sy < 8; ++sy) vertices += mesh(sx, sy, sz);
    }
    state.counters["vertices"] = double(vertices);
    state.counters["sections"] = 16 * 16 * 8;
}

void BM_MeshWholeWorldThroughRegion(benchmark::State& state) {
    Level* level = meshedWorld().world.level.get();
    meshWorld(state, [&](int sx, int sy, int sz) { return meshSection(level, sx, sy, sz); });
}
BENCHMARK(BM_MeshWholeWorldThroughRegion)->Unit(benchmark::kMillisecond);

void BM_MeshWholeWorld(benchmark::State& state) {
    Level* level = meshedWorld().world.level.get();
    static TileSnapshot snapshot;
    meshWorld(state, [&](int sx, int sy, int sz) { return meshSectionFromSnapshot(level, snapshot, sx, sy, sz); });
}
BENCHMARK(BM_MeshWholeWorld)->Unit(benchmark::kMillisecond);

} // namespace
