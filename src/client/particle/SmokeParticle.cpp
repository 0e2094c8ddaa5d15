/*
 * Each puff starts dark grey and mostly drops its base velocity for the given one, then rises a
 * little faster every tick. init() stores baseSize, which render() scales by the fade-in so that
 * growth never accumulates in size.
 */
#include "client/particle/SmokeParticle.h"

#include "math/Mth.h"

SmokeParticle::SmokeParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {}

void SmokeParticle::init(float, float, float, float xa, float ya, float za, int data) {
    const float s = data != 0 ? data / 100.0f : 1.0f;
    motionX = motionX * 0.1f + xa;
    motionY = motionY * 0.1f + ya;
    motionZ = motionZ * 0.1f + za;
    red = green = blue = Mth::random() * 0.5f;
    size = size * 0.75f * s;
    baseSize = size;
    // At scale 1, a random value of 0.5 gives 8 / 0.6, or 13 ticks.
    lifetime = static_cast<int>(8 * s / (Mth::random() * 0.8f + 0.2f));
}

void SmokeParticle::tick() {
    tickHead();
    motionY += 0.004f;
    moveAndSlow(0.96f, true);
}

void SmokeParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    const float l = fadeIn(a);
    setFrameFromAge();
    size = baseSize * l;
    Particle::render(t, a, xa, ya, za, xa2, za2);
}
