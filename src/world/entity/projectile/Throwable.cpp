/*
 * Launches and flies small projectiles. A constructor sets size and renderer, and a throw then
 * hands a direction to shoot, which turns it into motion and facing. Each tick traces the segment
 * to the next position, lets onHit answer what it meets, moves, eases the angles and ends in
 * ProjectileFlight. While marked as in the ground, a thing only ages, until its tile changes.
 * Kinds can build their onHit from hurtHitEntity and breakUp.
 */
#include "world/entity/projectile/Throwable.h"

#include <cmath>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/Mob.h"
#include "world/entity/projectile/ProjectileFlight.h"
#include "world/entity/projectile/ProjectileHitTest.h"
#include "world/entity/projectile/ProjectileLaunch.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"

namespace {
constexpr ParticleType ITEM_BREAK = ParticleType(10);
} // namespace

Throwable::Throwable(Level* level, int renderer) : Entity(level) { initDefaults(renderer); }

Throwable::Throwable(Level* level, float px, float py, float pz, int renderer) : Entity(level) {
    initDefaults(renderer);
    setPos(px, py, pz);
    positionHeight = 0.0f;
}

Throwable::Throwable(Level* level, Mob* thrower, int renderer) : Entity(level) {
    initDefaults(renderer);
    ownerId = thrower->entityId;
    // The launch copies the thrower's yaw, so this is the throwable's own yaw.
    const float a = thrower->yaw / 180.0f * 3.1416f;
    ProjectileLaunch::fromHead(this, thrower, a);
    if (thrower->isPlayer()) {
        shoot(thrower->aimDirection, 1.5f, 1.0f);
    } else {
        // The virtual offset is not reachable from the constructor; the base
        // offset 0 is what every thrown kind uses.
        const float p = (pitch + 0.0f) / 180.0f * 3.1416f;
        // The view angles as a unit direction: yaw 0 with pitch 0 gives (0, 0, 1), yaw 90 gives
        // (-1, 0, 0), and a positive pitch points down.
        shoot(-Mth::sin(a) * Mth::cos(p), -Mth::sin(p), Mth::cos(a) * Mth::cos(p), 1.5f, 1.0f);
    }
}

void Throwable::initDefaults(int renderer) {
    rendererId = renderer;
    setSize(0.25f, 0.25f);
}

void Throwable::faceMotion() {
    const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
    // Previous and current angles are set together, so tick has no old facing to ease away from.
    // Yaw runs from +z towards +x: motion (1, 0, 0) gives 90.
    yaw = prevYaw = Mth::atan2(motionX, motionZ) * 180.0f / 3.1416f;
    pitch = prevPitch = Mth::atan2(motionY, h) * 180.0f / 3.1416f;
}

void Throwable::shoot(float dx, float dy, float dz, float power, float uncertainty) {
    // Separate statements fix the order in which the shared generator is drawn for x, y and z.
    const float g1 = sharedRandom().nextGaussian();
    const float g2 = sharedRandom().nextGaussian();
    const float g3 = sharedRandom().nextGaussian();
    const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
    float ux = 0.0f, uy = 0.0f, uz = 0.0f;
    if (len >= 0.001f) {
        ux = dx / len;
        uy = dy / len;
        uz = dz / len;
    }
    // The spread is added before scaling, so it grows with the power: at power 1.5 and uncertainty
    // 1 its deviation is 0.01125 per axis.
    motionX = (ux + g1 * 0.0075f * uncertainty) * power;
    motionY = (uy + g2 * 0.0075f * uncertainty) * power;
    motionZ = (uz + g3 * 0.0075f * uncertainty) * power;
    faceMotion();
    ticksInGround = 0;
}

void Throwable::shoot(const Vec3& d, float power, float uncertainty) {
    shoot(d.x, d.y, d.z, power, uncertainty);
}

void Throwable::lerpMotion(float dx, float dy, float dz) {
    motionX = dx;
    motionY = dy;
    motionZ = dz;
    // Two zero angles count as not yet faced. Later motion updates leave the turning to tick,
    // which eases it.
    if (prevPitch == 0.0f && prevYaw == 0.0f) faceMotion();
}

void Throwable::tick() {
    lastTickX = x;
    lastTickY = y;
    lastTickZ = z;
    Entity::tick();
    if (shake > 0) shake--;
    if (level == nullptr) return;

    if (inGround) {
        if (level->getTile(xTile, yTile, zTile) == inTile) {
            if (++ticksInGround == LIFE_IN_GROUND) remove();
            return;
        }
        inGround = 0;
        // Each axis keeps a random share of less than a fifth of its motion, so the loosened thing
        // starts again almost from rest.
        motionX *= sharedRandom().nextFloat() * 0.2f;
        motionY *= sharedRandom().nextFloat() * 0.2f;
        motionZ *= sharedRandom().nextFloat() * 0.2f;
        ticksInGround = 0;
        // Restarting the count also makes the entity test pass over the owner again for the first
        // ticks.
        ticksInAir = 0;
    } else {
        ticksInAir++;
    }

    const Vec3 from(x, y, z);
    Vec3 to(x + motionX, y + motionY, z + motionZ);
    HitResult hit = level->clip(from, to, false, false);
    // The segment now ends at the tile, so an entity behind it cannot be hit, and one that is
    // found lies in front and may replace the tile hit.
    if (hit.type == HitResult::TILE) to = hit.pos;
    if (!level->isClientSide) {
        const HitResult entityHit =
            ProjectileHitTest::findEntity(this, ownerId, ticksInAir, from, to);
        if (entityHit.type == HitResult::ENTITY) hit = entityHit;
    }
    // This runs before the move, so onHit sees the position at the start of the tick. The rest of
    // the tick still uses this object: onHit may remove it but must not delete it.
    if (hit.type != HitResult::NOTHING) onHit(hit);

    x += motionX;
    y += motionY;
    z += motionZ;
    const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
    const float targetYaw = Mth::atan2(motionX, motionZ) * 180.0f / 3.1416f;
    const float targetPitch = Mth::atan2(motionY, h) * 180.0f / 3.1416f;
    yaw = targetYaw;
    while (targetPitch - prevPitch < -180.0f) prevPitch -= 360.0f;
    while (targetPitch - prevPitch >= 180.0f) prevPitch += 360.0f;
    while (targetYaw - prevYaw < -180.0f) prevYaw -= 360.0f;
    while (targetYaw - prevYaw >= 180.0f) prevYaw += 360.0f;
    // The loops above bring the previous angle within half a turn of the target, so the easing
    // takes the short way. From 170 to -170, the previous yaw becomes -190 and a fifth of the 20
    // degrees gives -186.
    pitch = prevPitch + (targetPitch - prevPitch) * 0.2f;
    yaw = prevYaw + (targetYaw - prevYaw) * 0.2f;

    ProjectileFlight::slowAndFall(this, getGravity());
}

void Throwable::hurtHitEntity(const HitResult& hit) {
    // The blow carries no damage but still goes through the entity's hurt, with this as its
    // source.
    if (hit.type == HitResult::ENTITY && hit.entity != nullptr) hit.entity->hurt(this, 0);
}

void Throwable::breakUp(int itemId) {
    burst(itemId);
    if (level != nullptr && !level->isClientSide) remove();
}

void Throwable::burst(int itemId) {
    if (level == nullptr) return;
    for (int i = 0; i < 6; i++) level->addParticle(ITEM_BREAK, x, y, z, 0, 0, 0, itemId);
}

float Throwable::getShadowHeightOffs() { return 0.0f; }

bool Throwable::shouldRenderAtSqrDistance(float distanceSqr) {
    // The range grows with the box: sides of 0.25 give 0.25 * 4 * 64 = 64 blocks, compared as
    // squares to spare a root.
    const float mean = ((box.maxX - box.minX) + (box.maxY - box.minY) + (box.maxZ - box.minZ)) / 3.0f;
    const float s = mean * 4.0f * 64.0f;
    return distanceSqr < s * s;
}

int Throwable::getAuxData() { return ownerId; }

float Throwable::getThrowPower() { return 1.5f; }
float Throwable::getThrowUpAngleOffset() { return 0.0f; }
float Throwable::getGravity() { return 0.03f; }

void Throwable::addAdditonalSaveData(CompoundTag* tag) {
    tag->putShort("xTile", (short)xTile);
    tag->putShort("yTile", (short)yTile);
    tag->putShort("zTile", (short)zTile);
    // An id above 127 wraps negative in the byte: 200 is stored as -56 and read back as 200
    // through the unsigned cast.
    tag->putByte("inTile", (signed char)inTile);
    tag->putByte("shake", (signed char)shake);
    tag->putByte("inGround", inGround);
}

void Throwable::readAdditionalSaveData(CompoundTag* tag) {
    xTile = tag->getShort("xTile");
    yTile = tag->getShort("yTile");
    zTile = tag->getShort("zTile");
    // Tile ids run up to 255: the byte is read back unsigned.
    inTile = (unsigned char)tag->getByte("inTile");
    shake = (unsigned char)tag->getByte("shake");
    // A byte other than 1 loads as flying.
    inGround = tag->getByte("inGround") == 1 ? 1 : 0;
}
