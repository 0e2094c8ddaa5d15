/*
 * Floats a heart upwards, its size set by data and faded in by render; the lifetime stays the one
 * drawn in _init.
 */
#include "client/particle/HeartParticle.h"

HeartParticle::HeartParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {
    uv = TextureUVCoordinateSet(0.0f, 0.3125f, 0.0625f, 0.375f, 256, 256);
}

// Hearts keep a hundredth of the spawn motion and float straight up.
void HeartParticle::init(float, float, float, float, float, float, int data) {
    // Data 4 gives a factor of 3, and 0 falls back to 1.5, the same as data 2.
    const float f = data != 0 ? data * 0.75f : 1.5f;
    size *= f;
    baseSize = size;
    motionX *= 0.01f;
    motionY = motionY * 0.01f + 0.1f;
    motionZ *= 0.01f;
}

void HeartParticle::tick() {
    tickHead();
    // The boost speeds the sideways motion when the heart's height did not change.
    moveAndSlow(0.86f, true);
}

void HeartParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    size = baseSize * fadeIn(a);
    Particle::render(t, a, xa, ya, za, xa2, za2);
}
