/*
 * Carries a flame along its given motion with almost none of the base's jitter, shrinking it in
 * render from the stored baseSize.
 */
#include "client/particle/FlameParticle.h"

#include "math/Mth.h"

FlameParticle::FlameParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {
    uv = TextureUVCoordinateSet(0.0f, 0.1875f, 0.0625f, 0.25f, 256, 256);
    ignoresCollision = true;
}

void FlameParticle::init(float, float, float, float xa, float ya, float za, int) {
    motionX = motionX * 0.01f + xa;
    motionY = motionY * 0.01f + ya;
    motionZ = motionZ * 0.01f + za;
    // These draws keep the shared sequence in step with the other kinds.
    for (int i = 0; i < 6; i++) particleRandom.nextFloat();
    baseSize = size;
    red = green = blue = 1;
    // At least 12 ticks, so the division by lifetime in render never meets a zero.
    lifetime = static_cast<int>(8 / (Mth::random() * 0.8f + 0.2f)) + 4;
}

void FlameParticle::tick() {
    tickHead();
    moveAndSlow(0.96f);
}

void FlameParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    const float s = (age + a) / lifetime;
    // The shrink is slow at first: 0.875 of full size at half life, 0.5 at the end.
    size = baseSize * (1 - s * s * 0.5f);
    Particle::render(t, a, xa, ya, za, xa2, za2);
}

// Full brightness whatever the light around the flame.
float FlameParticle::getBrightness(float) { return 1.0f; }
