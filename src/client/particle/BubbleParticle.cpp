/*
 * Sends a bubble drifting through water with a little random scatter. init sets size, motion and
 * lifetime over the base's values; tick adds lift, moves, damps the motion and removes the bubble
 * once its cell is not water.
 */
#include "client/particle/BubbleParticle.h"

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

BubbleParticle::BubbleParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {
    uv = TextureUVCoordinateSet(0.0f, 0.125f, 0.0625f, 0.1875f, 256, 256);
}

void BubbleParticle::init(float, float, float, float xa, float ya, float za, int) {
    size *= particleRandom.nextFloat() * 0.6f + 0.2f;
    motionX = xa * 0.2f + (Mth::random() * 2 - 1) * 0.02f;
    motionY = ya * 0.2f + (Mth::random() * 2 - 1) * 0.02f;
    motionZ = za * 0.2f + (Mth::random() * 2 - 1) * 0.02f;
    // The divisor lies between 0.2 and 1, so this gives 8 to 40.
    lifetime = static_cast<int>(8 / (Mth::random() * 0.8f + 0.2f));
}

// Bubbles neither age nor fall: they rise until they leave the water or
// their lifetime runs down.
void BubbleParticle::tick() {
    prevX = x;
    prevY = y;
    prevZ = z;
    motionY += 0.002f;
    move(motionX, motionY, motionZ);
    motionX *= 0.85f;
    motionY *= 0.85f;
    motionZ *= 0.85f;
    if (level == nullptr || level->getMaterial(Mth::floor(x), Mth::floor(y), Mth::floor(z)) != Material::water)
        remove();
    // The lifetime itself is the countdown, as age is not advanced here; the tick inside _init
    // uses up the first step.
    if (lifetime-- <= 0) remove();
}
