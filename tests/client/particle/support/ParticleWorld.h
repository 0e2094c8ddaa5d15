#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "client/particle/Particle.h"
#include "client/particle/ParticleEngine.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/support/BatchVertices.h"
#include "math/Mth.h"
#include "world/level/LevelListener.h"
#include "world/support/RealLevel.h"

namespace particles {

// Hands the level's particle requests to the engine, as the level renderer
// does in the game.
class EngineListener : public LevelListener {
public:
    explicit EngineListener(ParticleEngine* engine) : engine(engine) {}
    Particle* addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                          int data) override {
        return engine->instance(type, x, y, z, xa, ya, za, data);
    }
    ParticleEngine* engine;
};

using batchread::Vertex;

// The real registries over a level of stone up to y 63, an engine on that
// level with no textures, and both random sources seeded so that every run
// draws the same numbers. Air starts at y 64; AIR_Y is well above it.
class ParticleTest : public testworld::RealLevelTest {
protected:
    static constexpr float AIR_Y = 100.0f;

    void SetUp() override {
        RealLevelTest::SetUp();
        seed(1234);
        // Collision and light read only loaded chunks.
        for (int cx = -1; cx <= 1; cx++)
            for (int cz = -1; cz <= 1; cz++) level->getChunk(cx, cz);
        engine = std::make_unique<ParticleEngine>(level.get(), nullptr);
        listener = std::make_unique<EngineListener>(engine.get());
        level->addListener(listener.get());
        Tesselator::instance.offset(0, 0, 0);
    }
    void TearDown() override {
        Tesselator::instance.cancel();
        level->removeListener(listener.get());
        engine.reset();
        RealLevelTest::TearDown();
    }

    static void seed(long long s) {
        Mth::_random.setSeed(s);
        Particle::particleRandom.setSeed(s + 1);
    }

    Particle* spawn(int type, float x = 8.5f, float y = AIR_Y, float z = 8.5f, int data = 0) {
        return engine->instance(ParticleType(type), x, y, z, 0, 0, 0, data);
    }

    // Renders the particle alone into a fresh batch, camera at the origin
    // facing along +z, and reads the four corners back.
    static std::vector<Vertex> drawn(Particle& p, float a = 0.0f) {
        Tesselator& t = Tesselator::instance;
        t.cancel();
        t.begin(4);
        p.render(t, a, 1, 1, 0, 0, 0);
        return vertices();
    }

    static std::vector<Vertex> vertices() {
        return batchread::vertices();
    }

    std::unique_ptr<ParticleEngine> engine;
    std::unique_ptr<EngineListener> listener;
};

} // namespace particles
