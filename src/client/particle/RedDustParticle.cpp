/*
 * Makes a red speck that drifts with little motion, its cell following its age and its size fading
 * in. Data scales both size and lifetime, with 0 counting as 1.
 */
#include "client/particle/RedDustParticle.h"

#include "math/Mth.h"

RedDustParticle::RedDustParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {}

void RedDustParticle::init(float, float, float, float, float, float, int data) {
    red = 1;
    green = 0;
    blue = 0;
    const int s = data != 0 ? data : 1;
    motionX *= 0.1f;
    motionY *= 0.1f;
    motionZ *= 0.1f;
    const float f = Mth::random() * 0.4f + 0.6f;
    // Red ends between 0.48 and 1; green and blue start at 0, so their products stay 0.
    red *= (Mth::random() * 0.2f + 0.8f) * f;
    green *= (Mth::random() * 0.2f + 0.8f) * f;
    blue *= (Mth::random() * 0.2f + 0.8f) * f;
    size = size * 0.75f * static_cast<float>(s);
    baseSize = size;
    // The cast comes before the scaling: a draw of 0.625 gives 11.4, cut to 11, and a scale of 3
    // makes it 33.
    lifetime = static_cast<int>(8 / (Mth::random() * 0.8f + 0.2f)) * s;
}

void RedDustParticle::tick() {
    tickHead();
    setFrameFromAge();
    moveAndSlow(0.96f, true);
}

void RedDustParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    size = baseSize * fadeIn(a);
    Particle::render(t, a, xa, ya, za, xa2, za2);
}
