/*
 * Throws a spark along its spawn direction, reddening it while drag and a constant pull slow and
 * drop it. init stores the full size, and render scales that by fadeIn.
 */
#include "client/particle/CritParticle2.h"

#include "math/Mth.h"

CritParticle2::CritParticle2(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {
    uv = TextureUVCoordinateSet(0.0625f, 0.25f, 0.125f, 0.3125f, 256, 256);
}

void CritParticle2::init(float, float, float, float xa, float ya, float za, int data) {
    motionX = motionX * 0.1f + xa * 0.4f;
    motionY = motionY * 0.1f + ya * 0.4f;
    motionZ = motionZ * 0.1f + za * 0.4f;
    red = green = blue = Mth::random() * 0.3f + 0.6f;
    const float s = data != 0 ? static_cast<float>(data) : 1.0f;
    size = size * 0.75f * s;
    // render computes size from this copy, so the fade does not compound from frame to frame.
    baseSize = size;
    // Data 0 or 1 gives 4 to 10 ticks; data 2 doubles the quotient before the cast, giving 8 to
    // 20.
    lifetime = static_cast<int>(6 / (Mth::random() * 0.8f + 0.6f) * s);
}

void CritParticle2::tick() {
    tickHead();
    move(motionX, motionY, motionZ);
    green *= 0.96f;
    blue *= 0.9f;
    motionX *= 0.7f;
    motionY = motionY * 0.7f - 0.02f;
    motionZ *= 0.7f;
    groundFriction();
}

void CritParticle2::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    size = baseSize * fadeIn(a);
    Particle::render(t, a, xa, ya, za, xa2, za2);
}
