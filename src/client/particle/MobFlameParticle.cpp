#include "client/particle/MobFlameParticle.h"

#include <algorithm>
#include <cmath>

#include "world/level/Level.h"

const std::string MobFlameParticle::FLAME_ATLAS = "fire_atlas.png";

MobFlameParticle::MobFlameParticle(Level* level, ParticleType type, const std::string& atlasName)
    : Particle(level, type, atlasName) {
    uv = TextureUVCoordinateSet(0.0f, 0.0f, 1.0f, 0.03125f, 16, 512);
    ignoresCollision = true;
    // Drawn a quarter block in front of the entity as the camera sees it.
    viewDirOffset = -0.25f;
}

void MobFlameParticle::init(float, float, float, float, float, float, int) {
    size *= 3;
    entity = 0;
    lifetime = 25;
}

void MobFlameParticle::setEntity(Entity* e) {
    if (e == nullptr) return;
    entity = e->entityId;
    y += 0.7f;
    const float h = e->boxWidth * 0.5f;
    offsetX = (x - e->x) * h + (particleRandom.nextFloat() * 2 - 1) * 0.1f;
    offsetY = y - e->y;
    offsetZ = (z - e->z) * h + (particleRandom.nextFloat() * 2 - 1) * 0.1f;
    x = e->x + offsetX;
    y = e->y + offsetY;
    z = e->z + offsetZ;
    riseSpeed = e->boxHeight * 0.5f * 0.01f;
    tick();
}

// The flame is placed relative to its entity each tick, never moved by its
// own motion.
void MobFlameParticle::tick() {
    const bool done = age >= lifetime;
    age++;
    if (done) {
        remove();
        return;
    }
    offsetY += riseSpeed;
    prevX = x;
    prevY = y;
    prevZ = z;
    if (entity == 0) {
        riseSpeed += 0.002f;
        return;
    }
    Entity* e = level != nullptr ? level->getEntity(entity) : nullptr;
    // Gone from the level, dead or nearly out: the flame burns out in place.
    if (e == nullptr || e->fireTicks < 2 || !e->isAlive() || e->removed) {
        entity = 0;
        return;
    }
    if (!e->isOnFire()) {
        entity = 0;
        remove();
        return;
    }
    riseSpeed += e->boxHeight * 0.002f;
    x = e->x + offsetX;
    y = e->y + offsetY;
    z = e->z + offsetZ;
}

void MobFlameParticle::render(Tesselator& t, float a, float xa, float ya, float za, float xa2, float za2) {
    // The last live tick would reach one frame past the strip's end.
    const int frame = lifetime > 0 ? static_cast<int>(std::floor((age + a) / lifetime * 32)) : 0;
    uv.v0 = std::clamp(frame, 0, 31) * 0.03125f;
    uv.v1 = uv.v0 + 0.03125f;
    Particle::render(t, a, xa, ya, za, xa2, za2);
}

float MobFlameParticle::getBrightness(float) { return 1.0f; }
