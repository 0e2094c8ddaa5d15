/*
 * Spawns a pale grey puff that drifts slowly upwards while its texture cell follows its age.
 */
#include "client/particle/ExplodeParticle.h"

#include "math/Mth.h"

ExplodeParticle::ExplodeParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {}

// The spawn direction is kept as given, not rescaled like the base's.
void ExplodeParticle::init(float, float, float, float xa, float ya, float za, int) {
    motionX = xa + (Mth::random() * 2 - 1) * 0.05f;
    motionY = ya + (Mth::random() * 2 - 1) * 0.05f;
    motionZ = za + (Mth::random() * 2 - 1) * 0.05f;
    red = green = blue = particleRandom.nextFloat() * 0.3f + 0.7f;
    const float s1 = particleRandom.nextFloat();
    const float s2 = particleRandom.nextFloat();
    // The product of two draws favours small puffs: 0.5 and 0.5 give 2.5, within a range of 1 to
    // 7.
    size = s1 * s2 * 6 + 1;
    lifetime = static_cast<int>(16 / (particleRandom.nextFloat() * 0.8f + 0.2f)) + 2;
}

void ExplodeParticle::tick() {
    tickHead();
    // The constructor sets no uv because the tick inside _init already picks a cell before the
    // first draw.
    setFrameFromAge();
    motionY += 0.004f;
    moveAndSlow(0.9f);
}
