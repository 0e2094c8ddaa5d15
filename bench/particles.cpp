#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include "client/particle/Particle.h"
#include "client/particle/ParticleEngine.h"
#include "client/renderer/Tesselator.h"
#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/material/Material.h"
#include "world/tile/StoneTile.h"
#include "world/tile/Tile.h"

// A full engine over a flat stone world: the same number of live particles
// in each of two atlases, smoke puffs rising from the ground and stone
// fragments falling onto it, both colliding with the tiles. Dead particles
// are replaced from the pools after every tick, so the population stays put.
namespace {

struct World {
    World() {
        Mth::init();
        Material::initMaterials();
        stone = std::make_unique<StoneTile>(1, "stone");
        stone->init();
        Tile::rock = stone.get();
        level = std::make_unique<Level>(&storage, "bench", LevelSettings(1, 0), false, 1, new bench::FlatDimension());
        for (int cx = 0; cx < 4; cx++)
            for (int cz = 0; cz < 4; cz++) level->getChunk(cx, cz);
        level->setUpdateLights(false);
        engine = std::make_unique<ParticleEngine>(level.get(), nullptr);
        Mth::_random.setSeed(5);
        Particle::particleRandom.setSeed(6);
    }
    ~World() {
        engine.reset();
        level.reset();
        Tile::rock = nullptr;
    }

    // Tops both atlases up to n particles each over a 48 x 48 area.
    void fill(int n) {
        while (engine->liveCount(Particle::PARTICLE_ATLAS) < n) {
            const float x = 8 + Mth::random() * 48, z = 8 + Mth::random() * 48;
            engine->instance(ParticleType(3), x, 64.2f, z, 0, 0, 0, 0);
        }
        while (engine->liveCount(Particle::TERRAIN_ATLAS) < n) {
            const float x = 8 + Mth::random() * 48, z = 8 + Mth::random() * 48;
            engine->instance(ParticleType(15), x, 65.5f, z, 0, 0, 0, 1);
        }
    }

    bench::MemoryStorage storage;
    std::unique_ptr<StoneTile> stone;
    std::unique_ptr<Level> level;
    std::unique_ptr<ParticleEngine> engine;
};

class Camera : public Mob {
public:
    int getEntityTypeId() const override { return 0; }
};

} // namespace

static void BM_TickFullEngine(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    w.fill(n);
    for (auto _ : state) {
        w.engine->tick();
        w.fill(n);
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_TickFullEngine)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

static void BM_TesselateFullEngine(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    w.fill(n);
    Camera camera;
    camera.setPos(32, 70, 32);
    camera.prevX = 32, camera.prevY = 70, camera.prevZ = 32;
    camera.yaw = 30, camera.pitch = 20;
    Tesselator& t = Tesselator::instance;
    for (auto _ : state) {
        const ParticleEngine::CameraAxes axes = ParticleEngine::setCamera(&camera, 0.5f);
        for (const std::string* atlas : {&Particle::PARTICLE_ATLAS, &Particle::TERRAIN_ATLAS}) {
            t.begin(n / 4 * 4);
            w.engine->tesselate(*atlas, t, 0.5f, axes);
            benchmark::DoNotOptimize(t.finishBatch().indexCount);
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_TesselateFullEngine)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
