/*
 * Gives the particle kinds their shared spawn, motion and drawing. _init resets the state, draws
 * random defaults, lets the kind's init adjust them and runs one tick. A kind's tick is built from
 * the protected steps, of which tickHead must come first because it records the previous position
 * that stallBoost and emitQuad read. Drawing also depends on the static camera values, which have
 * to be set for the frame beforehand.
 */
#include "client/particle/Particle.h"

#include <algorithm>
#include <cmath>

#include "client/renderer/Tesselator.h"
#include "math/Mth.h"

const std::string Particle::PARTICLE_ATLAS = "particles.png";
const std::string Particle::TERRAIN_ATLAS = "terrain-atlas.tga";
const std::string Particle::ITEMS_ATLAS = "items-opaque.png";
Vec3 Particle::playerViewDir = Vec3(0, 0, 0);
float Particle::xOff = 0, Particle::yOff = 0, Particle::zOff = 0;
Random Particle::particleRandom;

Particle::Particle(Level* level, ParticleType type, const std::string& atlasName)
    : Entity(level), particleType(type), atlasName(atlasName) {}

// Objects are reused, so per-spawn state must be reset here or in init. The kind's init comes
// after the defaults because several kinds scale the motion and size already drawn.
void Particle::_init(float px, float py, float pz, float xa, float ya, float za, int data) {
    Entity::_init();
    removed = false;
    fireImmune = true;
    gravity = 0;
    age = 0;
    red = green = blue = 1;
    setSize(0.2f, 0.2f);
    positionHeight = boxHeight / 2;
    setPos(px, py, pz);

    motionX = xa + (Mth::random() * 2 - 1) * 0.4f;
    motionY = ya + (Mth::random() * 2 - 1) * 0.4f;
    motionZ = za + (Mth::random() * 2 - 1) * 0.4f;
    const float r1 = Mth::random();
    const float r2 = Mth::random();
    const float length = std::sqrt(motionX * motionX + motionY * motionY + motionZ * motionZ);
    // The jitter can cancel the spawn motion exactly; such a particle just
    // rises instead of dividing by zero.
    const float k = length > 0 ? (r1 + r2 + 1) * 0.15f * 0.4f / length : 0.0f;
    // The jittered direction is rescaled to a length between 0.06 and 0.18 before the upward 0.1
    // is added.
    motionX *= k;
    motionY = motionY * k + 0.1f;
    motionZ *= k;

    uvJitterU = particleRandom.nextFloat() * 3;
    uvJitterV = particleRandom.nextFloat() * 3;
    size = (particleRandom.nextFloat() * 0.5f + 0.5f) * 2;
    makesStepSounds = false;
    // Gives 4 to 40 ticks unless the kind's init replaces it.
    lifetime = static_cast<int>(4 / (particleRandom.nextFloat() * 0.9f + 0.1f));

    init(px, py, pz, xa, ya, za, data);
    tick();
}

// Age is tested before it is advanced, so a lifetime of 4 survives four calls and is removed on
// the fifth. The caller's remaining steps still run after the removal.
void Particle::tickHead() {
    prevX = x;
    prevY = y;
    prevZ = z;
    if (age >= lifetime) remove();
    age++;
}

void Particle::groundFriction() {
    if (!onGround) return;
    motionX *= 0.7f;
    motionZ *= 0.7f;
}

// An exact comparison: any vertical movement since tickHead, however small, prevents the boost.
void Particle::stallBoost() {
    if (y != prevY) return;
    motionX *= 1.1f;
    motionZ *= 1.1f;
}

// The move comes first so that stallBoost compares the new height with the old one; the drag then
// affects the next tick's move.
void Particle::moveAndSlow(float drag, bool boostWhenStalled) {
    move(motionX, motionY, motionZ);
    if (boostWhenStalled) stallBoost();
    motionX *= drag;
    motionY *= drag;
    motionZ *= drag;
    groundFriction();
}

void Particle::tick() {
    tickHead();
    motionY -= 0.04f * gravity;
    moveAndSlow(0.98f);
}

// With lifetime 40, age 1 and a 0 this gives 0.8, and from age 2 on it is 1.
float Particle::fadeIn(float a) const {
    if (lifetime <= 0) return 1.0f;
    return std::clamp((age + a) / lifetime * 32.0f, 0.0f, 1.0f);
}

void Particle::setFrameFromAge() {
    // A particle on its last tick (or spawned with no lifetime) would step
    // off the row; it keeps the last cell instead.
    const int frame = lifetime > 0 ? 7 - age * 8 / lifetime : 0;
    // With lifetime 20, age 1 gives cell 7, age 10 gives cell 3, and age 20 gives -1, which is
    // clamped to 0.
    uv = TextureUVCoordinateSet::fromOldSystem(std::clamp(frame, 0, 7));
}

void Particle::setEntity(Entity*) {}

void Particle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    emitQuad(t, a, xa, ya, za, xa2, za2, uv.u1, uv.v0, uv.u0, uv.v1, viewDirOffset);
}

void Particle::emitQuad(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2,
                        float uNear, float vNear, float uFar, float vFar, float dirOffset) {
    const float br = getBrightness(a);
    t.color(br * red, br * green, br * blue);
    // Half the edge length: a size of 1 draws a square 0.2 wide.
    const float r = size * 0.1f;
    // The centre is interpolated between the last two ticks by a, then made relative to the
    // camera.
    const float px = prevX + (x - prevX) * a - xOff + playerViewDir.x * dirOffset;
    const float py = prevY + (y - prevY) * a - yOff + playerViewDir.y * dirOffset;
    const float pz = prevZ + (z - prevZ) * a - zOff + playerViewDir.z * dirOffset;
    t.vertexUV(px - xa * r - xa2 * r, py - ya * r, pz - za * r - za2 * r, uNear, vFar);
    t.vertexUV(px - xa * r + xa2 * r, py + ya * r, pz - za * r + za2 * r, uNear, vNear);
    t.vertexUV(px + xa * r + xa2 * r, py + ya * r, pz + za * r + za2 * r, uFar, vNear);
    t.vertexUV(px + xa * r - xa2 * r, py - ya * r, pz + za * r - za2 * r, uFar, vFar);
}

// The box is set from the base 0.2 each time, while the drawn size multiplies what is there.
void Particle::scale(float s) {
    setSize(0.2f * s, 0.2f * s);
    size *= s;
}

// The 0.1 lift is kept out of the scaling: a motionY of 0.15 at power 0.2 becomes 0.11.
void Particle::setPower(float p) {
    motionX *= p;
    motionY = (motionY - 0.1f) * p + 0.1f;
    motionZ *= p;
}
