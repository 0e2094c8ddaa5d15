/*
 * Moves an arrow through two states, flying and stuck in a tile, with inGround choosing between
 * them on each tick. A flight tick looks for a tile and then an entity along the path, resolves
 * the hit, moves the arrow and applies drag and gravity. The tile position, id and data remembered
 * at impact let later ticks notice that the tile has changed. A player's arrow that is stuck and
 * has stopped shaking can be picked up on the host.
 */
#include "world/entity/projectile/Arrow.h"

#include <cmath>

#include "math/AABB.h"
#include "math/HitResult.h"
#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/Mob.h"
#include "world/entity/player/Player.h"
#include "world/entity/projectile/ProjectileFlight.h"
#include "world/entity/projectile/ProjectileHitTest.h"
#include "world/entity/projectile/ProjectileLaunch.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"
#include "world/tile/Tile.h"

namespace {
constexpr ParticleType CRIT = ParticleType(2);
} // namespace

Arrow::Arrow(Level* level) : Entity(level) { initDefaults(); }

Arrow::Arrow(Level* level, float px, float py, float pz) : Entity(level) {
    initDefaults();
    setPos(px, py, pz);
    positionHeight = 0.0f;
}

Arrow::Arrow(Level* level, Mob* shooter, float power) : Entity(level) {
    initDefaults();
    shotByPlayer = shooter->isPlayer() ? 1 : 0;
    ownerId = shooter->entityId;
    // The launch copies the shooter's yaw, so this is the arrow's own yaw.
    const float a = shooter->yaw * 0.017453f;
    ProjectileLaunch::fromHead(this, shooter, a);
    // This pitch is the arrow's own, so fromHead has to run before it is read. With yaw and pitch
    // both 0 the direction becomes (0, 0, 1).
    const float p = pitch / 180.0f * 3.1416f;
    motionX = -Mth::sin(a) * Mth::cos(p);
    motionZ = Mth::cos(a) * Mth::cos(p);
    motionY = -Mth::sin(p);
    // The direction is normalised in there, so a power of 1 leaves at a speed of about 1.5 per
    // tick.
    shoot(motionX, motionY, motionZ, power * 1.5f, 1.0f);
}

Arrow::Arrow(Level* level, Mob* shooter, Mob* target, float power, float uncertainty)
    : Entity(level) {
    initDefaults();
    shotByPlayer = shooter->isPlayer() ? 1 : 0;
    ownerId = shooter->entityId;
    y = shooter->y + shooter->getHeadHeight() - 0.1f;
    const float dx = target->x - shooter->x;
    const float dz = target->z - shooter->z;
    // Aims 0.7 below the target's head height, measured from the arrow's starting height and not
    // from the shooter's feet.
    const float dy = target->y + target->getHeadHeight() - 0.7f - y;
    const float d = std::sqrt(dx * dx + dz * dz);
    // Guards the divisions by d: with no horizontal distance there is no direction to step in, and
    // neither the move nor the shot happens.
    if (d >= 0.0000001f) {
        moveTo(shooter->x + dx / d, y, shooter->z + dz / d,
               std::atan2(dz, dx) * 180.0f / 3.1416f - 90.0f,
               -std::atan2(dy, d) * 180.0f / 3.1416f);
        positionHeight = 0.0f;
        // The lift grows with distance to make up for the fall: a target 10 away adds 2 to dy.
        shoot(dx, dy + d * 0.2f, dz, power, uncertainty);
    }
}

void Arrow::initDefaults() {
    rendererId = RENDERER_ID;
    setSize(0.5f, 0.5f);
}

// Sets the previous angles too, so the arrow does not appear to swing into place. The yaw has the
// opposite sign to a shooter's: a shooter at yaw 90 fires along negative x, which gives -90 here.
void Arrow::faceMotion() {
    const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
    yaw = prevYaw = std::atan2(motionX, motionZ) * 57.296f;
    pitch = prevPitch = std::atan2(motionY, h) * 57.296f;
}

void Arrow::shoot(float dx, float dy, float dz, float power, float uncertainty) {
    const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (len > 0.0f) {
        dx /= len;
        dy /= len;
        dz /= len;
    }
    // The scatter is added to the unit direction before scaling, so its angle depends on
    // uncertainty and not on the target's distance or the power.
    dx += sharedRandom().nextGaussian() * 0.0075f * uncertainty;
    dy += sharedRandom().nextGaussian() * 0.0075f * uncertainty;
    dz += sharedRandom().nextGaussian() * 0.0075f * uncertainty;
    motionX = dx * power;
    motionY = dy * power;
    motionZ = dz * power;
    faceMotion();
    ticksInGround = 0;
}

void Arrow::lerpMotion(float dx, float dy, float dz) {
    motionX = dx;
    motionY = dy;
    motionZ = dz;
    // Two zero angles stand for an arrow without a heading yet; otherwise only the motion changes
    // here and tick turns the arrow gradually.
    if (prevPitch == 0.0f && prevYaw == 0.0f) {
        faceMotion();
        moveTo(x, y, z, yaw, pitch);
        ticksInGround = 0;
    }
}

void Arrow::playHitSound() {
    if (level == nullptr) return;
    // The random divisor runs from 0.9 to 1.1, which puts the pitch between about 1.09 and 1.33.
    level->playSound(this, "random.bowhit", 1.0f,
                     1.2f / (sharedRandom().nextFloat() * 0.2f + 0.9f));
}

void Arrow::tick() {
    Entity::tick();
    if (prevPitch == 0.0f && prevYaw == 0.0f) faceMotion();
    if (shake > 0) shake--;
    if (level == nullptr) return;

    if (inGround) {
        motionX = motionY = motionZ = 0.0f;
        // The arrow stays put only while both the id and the data match those stored at impact, so
        // a change of data alone also frees it.
        if (level->getTile(xTile, yTile, zTile) == inTile &&
            level->getData(xTile, yTile, zTile) == inData) {
            if (++ticksInGround == LIFE_IN_GROUND) remove();
            return;
        }
        // Flight resumes on the next tick, with both counters restarted.
        inGround = 0;
        motionX *= sharedRandom().nextFloat() * 0.2f;
        motionY *= sharedRandom().nextFloat() * 0.2f;
        motionZ *= sharedRandom().nextFloat() * 0.2f;
        ticksInGround = 0;
        ticksInAir = 0;
        return;
    }

    ticksInAir++;
    const int remembered = level->getTile(xTile, yTile, zTile);
    if (remembered > 0 && Tile::tiles[remembered] != nullptr) {
        Tile* tile = Tile::tiles[remembered];
        // The shape is refreshed for this position before the box is asked for, since the test
        // below relies on that box.
        tile->updateShape(level, xTile, yTile, zTile);
        const AABB* shape = tile->getAABB(level, xTile, yTile, zTile);
        if (shape != nullptr && x > shape->minX && x < shape->maxX && y > shape->minY &&
            y < shape->maxY && z > shape->minZ && z < shape->maxZ) {
            // The flight code below still runs for this tick; the stuck branch takes over on the
            // next.
            inGround = 1;
        }
    }

    const Vec3 from(x, y, z);
    Vec3 to(x + motionX, y + motionY, z + motionZ);
    HitResult hit = level->clip(from, to, false, true);
    // Cutting the path at the tile keeps the entity search from reaching a target behind it, which
    // is why an entity hit may then replace the tile hit.
    if (hit.type == HitResult::TILE) to = hit.pos;
    const HitResult entityHit = ProjectileHitTest::findEntity(this, ownerId, ticksInAir, from, to);
    if (entityHit.type == HitResult::ENTITY) hit = entityHit;

    bool stuck = false;
    if (hit.type == HitResult::ENTITY) {
        const float speed = std::sqrt(motionX * motionX + motionY * motionY + motionZ * motionZ);
        // A speed of 1.4 gives 2.8, rounded up to 3. A critical arrow then adds a remainder of
        // division by 3 / 2 + 2 = 3, so 0 to 2 more.
        int damage = (int)std::ceil(speed * 2.0f);
        if (critical) damage += (int)(sharedRandom().genrand_int32() % (unsigned)(damage / 2 + 2));
        Entity* target = hit.entity;
        if (target->hurt(this, damage)) {
            if (target->isMob()) static_cast<Mob*>(target)->arrowCount++;
            playHitSound();
            remove();
        } else {
            // The target refused the damage: the arrow turns back at a tenth of its speed. Both
            // yaws turn by the same 180 degrees, so the flip is not smoothed, and the air count
            // passed to findEntity starts again.
            motionX *= -0.1f;
            motionY *= -0.1f;
            motionZ *= -0.1f;
            yaw += 180.0f;
            prevYaw += 180.0f;
            ticksInAir = 0;
        }
    } else if (hit.type == HitResult::TILE) {
        xTile = hit.x;
        yTile = hit.y;
        zTile = hit.z;
        inTile = level->getTile(xTile, yTile, zTile);
        inData = level->getData(xTile, yTile, zTile);
        // Motion becomes the remaining way to the hit point, and the position is backed off by
        // 0.05 along it. The addition further down then ends just short of the surface: with the
        // hit 0.8 ahead, the arrow advances 0.75.
        motionX = hit.pos.x - x;
        motionY = hit.pos.y - y;
        motionZ = hit.pos.z - z;
        const float len = std::sqrt(motionX * motionX + motionY * motionY + motionZ * motionZ);
        if (len > 0.0f) {
            x -= motionX / len * 0.05f;
            y -= motionY / len * 0.05f;
            z -= motionZ / len * 0.05f;
        }
        playHitSound();
        inGround = 1;
        // Counts down once per tick, and playerTouch refuses the arrow until it reaches 0.
        shake = 7;
        critical = 0;
        stuck = true;
    }

    if (critical && !stuck) {
        // Spreads four particles over this tick's path at 0, 1/4, 1/2 and 3/4, so it must run
        // before the position advances.
        for (int i = 0; i < 4; i++) {
            const float f = (float)i / 4.0f;
            level->addParticle(CRIT, x + motionX * f, y + motionY * f, z + motionZ * f, -motionX,
                               -motionY + 0.2f, -motionZ, 0);
        }
    }

    x += motionX;
    y += motionY;
    z += motionZ;
    const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
    const float newYaw = std::atan2(motionX, motionZ) * 57.296f;
    const float newPitch = std::atan2(motionY, h) * 57.296f;
    // Turns a fifth of the way towards the direction of flight: from 0 towards 50 gives 10.
    yaw = prevYaw + (newYaw - prevYaw) * 0.2f;
    pitch = prevPitch + (newPitch - prevPitch) * 0.2f;

    ProjectileFlight::slowAndFall(this, 0.05f);
}

float Arrow::getShadowRadius() { return inGround ? 0.0f : 0.1f; }
float Arrow::getShadowHeightOffs() { return 0.0f; }

void Arrow::playerTouch(Player* player) {
    if (level == nullptr || level->isClientSide || player == nullptr) return;
    if (!inGround || !shotByPlayer || shake > 0 || removed || Item::arrow == nullptr) return;
    ItemInstance stack(Item::arrow, 1);
    // When the inventory does not accept the arrow, it stays in the tile for a later touch.
    if (!player->inventory->add(&stack)) return;
    // Drawn in separate statements because C++ does not fix the order in which the two operands of
    // a subtraction are evaluated.
    const float r1 = sharedRandom().nextFloat();
    const float r2 = sharedRandom().nextFloat();
    level->playSound(this, "random.pop", 0.2f, ((r1 - r2) * 0.7f + 1.0f) * 2.0f);
    // Announces the pickup while the arrow has not yet been removed.
    player->take(this, 1);
    remove();
}

int Arrow::getEntityTypeId() const { return TYPE_ID; }
int Arrow::getAuxData() { return ownerId; }

// The player mark is saved but the owner id is not, so a reloaded arrow can still be picked up
// without knowing its shooter.
void Arrow::addAdditonalSaveData(CompoundTag* tag) {
    tag->putShort("xTile", (short)xTile);
    tag->putShort("yTile", (short)yTile);
    tag->putShort("zTile", (short)zTile);
    tag->putByte("inTile", (signed char)inTile);
    tag->putByte("inData", (signed char)inData);
    tag->putByte("shake", (signed char)shake);
    tag->putByte("inGround", inGround);
    tag->putBoolean("player", shotByPlayer != 0);
}

void Arrow::readAdditionalSaveData(CompoundTag* tag) {
    xTile = tag->getShort("xTile");
    yTile = tag->getShort("yTile");
    zTile = tag->getShort("zTile");
    // Tile ids run up to 255: the byte is read back unsigned.
    inTile = (unsigned char)tag->getByte("inTile");
    inData = (unsigned char)tag->getByte("inData");
    shake = (unsigned char)tag->getByte("shake");
    // A byte other than 1 loads as an arrow in flight.
    inGround = tag->getByte("inGround") == 1 ? 1 : 0;
    shotByPlayer = tag->getByte("player") != 0 ? 1 : 0;
}
