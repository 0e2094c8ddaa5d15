#include "client/particle/LavaParticle.h"

#include "math/Mth.h"
#include "world/level/Level.h"

LavaParticle::LavaParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {
    // The drop's own cell, the one right of the flame; a wider rectangle
    // would show half a flame beside it.
    uv = TextureUVCoordinateSet(0.0625f, 0.1875f, 0.125f, 0.25f, 256, 256);
}

void LavaParticle::init(float, float, float, float, float, float, int) {
    motionX *= 0.8f;
    motionY *= 0.8f;
    motionZ *= 0.8f;
    motionY = particleRandom.nextFloat() * 0.4f + 0.05f;
    size *= particleRandom.nextFloat() * 2 + 0.2f;
    baseSize = size;
    lifetime = static_cast<int>(16 / (Mth::random() * 0.8f + 0.2f));
}

// Young drops pop smoke nearly every tick, old ones rarely.
void LavaParticle::tick() {
    tickHead();
    const float life = static_cast<float>(age) / static_cast<float>(lifetime);
    if (life < particleRandom.nextFloat() && level != nullptr)
        level->addParticle(ParticleType(3), x, y, z, motionX, motionY, motionZ, 0);
    motionY -= 0.03f;
    moveAndSlow(0.999f);
}

void LavaParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    const float s = (age + a) / lifetime;
    size = baseSize * (1 - s * s);
    Particle::render(t, a, xa, ya, za, xa2, za2);
}

float LavaParticle::getBrightness(float) { return 1.0f; }
