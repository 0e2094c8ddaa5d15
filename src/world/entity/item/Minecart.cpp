/*
 * Drives a cart along rails or over open ground and keeps clients informed about it. tick picks
 * moveAlongTrack or comeOffTrack from the tile under the cart, then derives the yaw from the
 * distance covered, collides with nearby carts, drops a removed rider and finally lets sendChanges
 * compare the result with what was last sent. The rail code rests on the EXITS table, indexed by a
 * shape from 0 to 9, which getPos and getPosOffs also use to find points on the track. Hurt and
 * display state lives in entityData, with the display tile and its data packed into one integer.
 */
#include "world/entity/item/Minecart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/Mob.h"
#include "world/entity/item/MinecartRideable.h"
#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/LevelBroadcaster.h"
#include "world/level/ParticleType.h"
#include "world/tile/BaseRailTile.h"
#include "world/tile/Tile.h"

namespace {
constexpr ParticleType SMOKE = ParticleType(3);

// Keeps the sign and limits the size; limit must not be negative.
float clampAbs(float v, float limit) { return std::max(-limit, std::min(limit, v)); }

// The range test comes first, so an id from a save or from synchronised data cannot index outside
// the tile table.
bool validDisplayTile(int id) { return id >= 1 && id <= 254 && Tile::tiles[id] != nullptr; }

// How far (px, pz) lies along the rail from its first exit point p0 towards
// the second, d apart: a straight rail reads the coordinate within the tile,
// a curve projects the point onto its chord.
float alongRail(float px, float pz, int tx, int tz, float p0x, float p0z, float dx, float dz) {
    // The fraction of the tile works as the distance because straight shapes list their negative
    // exit first. On a curve the chord has squared length 0.5, so the factor 2 normalises the
    // projection. For shape 6 in tile (0, 0) the chord runs from (0.5, 1) to (1, 0.5); its far end
    // gives (0.25 + 0.25) * 2 = 1.
    if (dx == 0.0f) return pz - (float)tz;
    if (dz == 0.0f) return px - (float)tx;
    return ((px - p0x) * dx + (pz - p0z) * dz) * 2.0f;
}
} // namespace

// A y of -1 marks the low end of a slope: shape 2 descends towards -x and shape 3 towards +x, 4
// towards +z and 5 towards -z. The slope pulls in moveAlongTrack and the order expected by
// alongRail must stay in step with these rows.
const int Minecart::EXITS[10][2][3] = {
    {{0, 0, -1}, {0, 0, 1}},  {{-1, 0, 0}, {1, 0, 0}},  {{-1, -1, 0}, {1, 0, 0}},
    {{-1, 0, 0}, {1, -1, 0}}, {{0, 0, -1}, {0, -1, 1}}, {{0, -1, -1}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}},   {{0, 0, 1}, {-1, 0, 0}},  {{0, 0, -1}, {-1, 0, 0}},
    {{0, 0, -1}, {1, 0, 0}},
};

Minecart::Minecart(Level* level) : Entity(level) { initCart(); }

Minecart::Minecart(Level* level, float px, float py, float pz) : Entity(level) {
    initCart();
    setPos(px, py, pz);
    motionX = motionY = motionZ = 0.0f;
    prevX = px;
    prevY = py;
    prevZ = pz;
}

// Shared by both constructors. The synchronised values must be defined here before a getter or
// setter touches them, and the lastSent fields have no initial value in the class, so they get one
// here.
void Minecart::initCart() {
    blocksBuilding = true;
    setSize(0.98f, 0.7f);
    rendererId = RENDERER_ID;
    makesStepSounds = false;
    positionHeight = boxHeight * 0.5f;
    entityData.define<int>(DATA_HURT_TIME, 0);
    entityData.define<int>(DATA_HURT_DIR, 1);
    entityData.define<float>(DATA_DAMAGE, 0.0f);
    entityData.define<int>(DATA_DISPLAY_TILE, 0);
    entityData.define<int>(DATA_DISPLAY_OFFSET, 6);
    entityData.define<signed char>(DATA_CUSTOM_DISPLAY, 0);
    lastSentX = x;
    lastSentY = y;
    lastSentZ = z;
    lastSentPitch = pitch;
    lastSentYaw = yaw;
}

Minecart* Minecart::createMinecart(Level* level, float px, float py, float pz, int) {
    return new MinecartRideable(level, px, py, pz);
}

int Minecart::railShape(int tx, int ty, int tz) {
    if (level == nullptr || !BaseRailTile::isRail(level, tx, ty, tz)) return -1;
    const int id = level->getTile(tx, ty, tz);
    int data = level->getData(tx, ty, tz);
    const auto* rail = static_cast<const BaseRailTile*>(Tile::tiles[id]);
    // For such rails bit 3 is not part of the shape: data 9 means shape 1 here, while on a plain
    // rail 9 is a curve.
    if (rail != nullptr && rail->isUsesDataBit()) data &= 7;
    // A broken data value must not index past the shape table.
    return data >= 0 && data <= 9 ? data : -1;
}

void Minecart::tick() {
    if (getHurtTime() > 0) setHurtTime(getHurtTime() - 1);
    if (getDamage() > 0.0f) setDamage(getDamage() - 1.0f);
    if (y < -64.0f) outOfWorld();
    if (level == nullptr) return;

    prevX = x;
    prevY = y;
    prevZ = z;
    motionY -= 0.04f;

    const int tx = Mth::floor(x);
    int ty = Mth::floor(y);
    const int tz = Mth::floor(z);
    // A cart on a slope rides one block higher than its rail's cell, so the cell below is tried
    // first.
    if (BaseRailTile::isRail(level, tx, ty - 1, tz)) ty--;
    if (BaseRailTile::isRail(level, tx, ty, tz)) {
        moveAlongTrack(tx, ty, tz, 0.4f, 0.0078125f, level->getTile(tx, ty, tz),
                       level->getData(tx, ty, tz));
    } else {
        comeOffTrack(0.4f);
    }
    checkInsideTiles();

    float newPitch = 0.0f;
    float newYaw = yaw;
    // The difference points backwards, from the new position to the old one, so travel towards +x
    // gives a yaw of about 180. Steps shorter than about 0.03 leave the yaw alone, since their
    // direction would be mostly noise.
    const float mx = prevX - x;
    const float mz = prevZ - z;
    if (mx * mx + mz * mz > 0.001f) {
        newYaw = std::atan2(mz, mx) * 180.0f / 3.1416f;
        if (flipped) newYaw += 180.0f;
        // Wraps the turn into -180 up to, but not including, 180. If prevYaw is 180 and the cart
        // reverses, newYaw is 0 and d is -180; that counts as a reversal, so the yaw goes back to
        // 180 and flipped is set. On the next tick flipped adds the 180 by itself.
        float d = std::fmod(newYaw - prevYaw, 360.0f);
        if (d >= 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        if (d < -170.0f || d >= 170.0f) {
            // The travel reversed: the model turns round instead of spinning.
            newYaw += 180.0f;
            flipped = !flipped;
        }
    }
    setRot(newYaw, newPitch);

    AABB area = box;
    area.minX -= 0.2f;
    area.maxX += 0.2f;
    area.minZ -= 0.2f;
    area.maxZ += 0.2f;
    // The list is copied, so the loop does not depend on the vector behind the returned pointer
    // while the pushes run.
    const std::vector<Entity*> near = *level->getEntities(this, area);
    for (Entity* e : near) {
        if (e == nullptr || e == this || e == rider || e->removed) continue;
        if (e->isPushable() && e->getEntityTypeId() == TYPE_ID) e->push(this);
    }

    // Both ends of the link are cleared before sendChanges, so the dismount goes out in the same
    // tick.
    if (rider != nullptr && rider->removed) {
        if (rider->mount == this) rider->mount = nullptr;
        rider = nullptr;
    }
    sendChanges();
}

void Minecart::sendChanges() {
    if (level == nullptr || level->isClientSide) return;
    LevelBroadcaster* net = level->rakNetInstance;
    // Comparing with the last values sent, not with the last tick, lets slow drift add up: at 0.03
    // a tick along x, the fourth tick reaches 0.12 and is sent. The height goes out without
    // positionHeight, which the cart's own y includes.
    if (std::fabs(x - lastSentX) > 0.1f || std::fabs(y - lastSentY) > 0.05f ||
        std::fabs(z - lastSentZ) > 0.1f || std::fabs(pitch - lastSentPitch) > 1.0f ||
        std::fabs(yaw - lastSentYaw) > 1.0f) {
        if (net != nullptr) {
            net->sendMoveEntityPosRot(entityId, x, y - positionHeight, z, yaw, pitch);
            net->sendSetEntityMotion(entityId, motionX, motionY, motionZ);
        }
        lastSentX = x;
        lastSentY = y;
        lastSentZ = z;
        lastSentPitch = pitch;
        lastSentYaw = yaw;
    }
    if (rider != lastSentRider) {
        lastSentRider = rider;
        // Entity id 0 in the link tells clients that the cart has no rider.
        if (net != nullptr) net->sendSetEntityLink(0, rider != nullptr ? rider->entityId : 0, entityId);
    }
}

// Performs one tick on a rail: turn the motion along the track, snap the cart onto it, move, then
// correct height and speed from the new position. The order matters, because oldTrack has to be
// taken before anything moves the cart. A shape outside 0 to 9 is handled as open ground.
void Minecart::moveAlongTrack(int tx, int ty, int tz, float maxSpeed, float slopeSpeed, int tileId,
                              int data) {
    fallDistance = 0.0f;
    Vec3 oldTrack;
    const bool hadTrack = getPos(oldTrack, x, y, z);
    float yPos = (float)ty;
    const auto* rail = tileId > 0 && tileId < 256 ? static_cast<const BaseRailTile*>(Tile::tiles[tileId])
                                                  : nullptr;
    if (rail != nullptr && rail->isUsesDataBit()) data &= 7;
    if (data < 0 || data > 9) {
        comeOffTrack(maxSpeed);
        return;
    }
    // Slopes carry the cart a block higher, and the pull below acts towards the low end.
    if (data >= 2 && data <= 5) yPos += 1.0f;
    if (data == 2) motionX -= slopeSpeed;
    if (data == 3) motionX += slopeSpeed;
    if (data == 4) motionZ += slopeSpeed;
    if (data == 5) motionZ -= slopeSpeed;

    const int* e0 = EXITS[data][0];
    const int* e1 = EXITS[data][1];
    float dx = (float)(e1[0] - e0[0]);
    float dz = (float)(e1[2] - e0[2]);
    const float len = std::sqrt(dx * dx + dz * dz);
    // The exits are listed in a fixed order, so the direction is reversed when the cart travels
    // from the second to the first.
    if (motionX * dx + motionZ * dz < 0.0f) {
        dx = -dx;
        dz = -dz;
    }
    // The whole horizontal speed is turned along the rail, not just the part that already pointed
    // that way: motion (0.3, 0.1) on shape 1 becomes about (0.316, 0). len is 2 on straight shapes
    // and about 1.41 on curves, so the division is sound.
    const float speed = std::min(std::sqrt(motionX * motionX + motionZ * motionZ), 2.0f);
    motionX = dx * speed / len;
    motionZ = dz * speed / len;

    // A mob pressing forward can start a cart slower than 0.1; the push follows the rider's view,
    // and the next tick turns it along the rail.
    if (rider != nullptr && rider->isMob() && static_cast<Mob*>(rider)->yya > 0.0f &&
        motionX * motionX + motionZ * motionZ < 0.01f) {
        const float a = rider->yaw * 3.1416f / 180.0f;
        motionX -= std::sin(a) * 0.1f;
        motionZ += std::cos(a) * 0.1f;
    }

    // The track ends lie in the middle of the tile's edges, half an exit offset from its centre.
    // The cart is put on the line between them before moving, which removes any sideways drift.
    const float p0x = (float)tx + 0.5f + (float)e0[0] * 0.5f;
    const float p0z = (float)tz + 0.5f + (float)e0[2] * 0.5f;
    const float p1x = (float)tx + 0.5f + (float)e1[0] * 0.5f;
    const float p1z = (float)tz + 0.5f + (float)e1[2] * 0.5f;
    const float ddx = p1x - p0x;
    const float ddz = p1z - p0z;
    const float t = alongRail(x, z, tx, tz, p0x, p0z, ddx, ddz);
    setPos(p0x + ddx * t, yPos + positionHeight + 0.00001f, p0z + ddz * t);

    float mx = motionX;
    float mz = motionZ;
    // The rider's factor and the speed limit shape this step alone; motionX and motionZ keep their
    // full values. Vertical movement is 0 because the height comes from the track.
    if (rider != nullptr) {
        mx *= 0.75f;
        mz *= 0.75f;
    }
    move(clampAbs(mx, maxSpeed), 0.0f, clampAbs(mz, maxSpeed));

    // Leaving by the low end lowers the cart by a block, so the getPos call below looks in the
    // right cells. From a shape 2 rail at x = 10, arriving at 9.9 gives cx = -1, which matches the
    // first exit, and y drops by 1.
    const int cx = Mth::floor(x) - tx;
    const int cz = Mth::floor(z) - tz;
    if (e0[1] != 0 && cx == e0[0] && cz == e0[2]) {
        setPos(x, y + (float)e0[1], z);
    } else if (e1[1] != 0 && cx == e1[0] && cz == e1[2]) {
        setPos(x, y + (float)e1[1], z);
    }

    applyNaturalSlowdown();

    Vec3 newTrack;
    if (hadTrack && getPos(newTrack, x, y, z)) {
        const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
        if (h > 0.0f) {
            // Downhill gains speed, uphill loses it.
            const float gained = h + (oldTrack.y - newTrack.y) * 0.05f;
            motionX = motionX / h * gained;
            motionZ = motionZ / h * gained;
        }
        setPos(x, newTrack.y, z);
    }

    const int ntx = Mth::floor(x);
    const int ntz = Mth::floor(z);
    // On entering another tile the motion is aligned with the step taken: passing from a curve
    // into the +x neighbour at speed 0.3 yields (0.3, 0), which clears the diagonal left by the
    // curve.
    if (ntx != tx || ntz != tz) {
        const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
        motionX = (float)(ntx - tx) * h;
        motionZ = (float)(ntz - tz) * h;
    }

    if (Tile::goldenRail != nullptr && tileId == Tile::goldenRail->id) {
        const float h = std::sqrt(motionX * motionX + motionZ * motionZ);
        if (h > 0.01f) {
            motionX += motionX / h * 0.06f;
            motionZ += motionZ / h * 0.06f;
        } else if (data == 1) {
            // A nearly still cart on a flat rail gets a start of 0.02 away from a solid tile at
            // one end. The negative side is tested first and so decides when both ends are
            // blocked.
            if (level->isSolidBlockingTile(tx - 1, ty, tz)) {
                motionX = 0.02f;
            } else if (level->isSolidBlockingTile(tx + 1, ty, tz)) {
                motionX = -0.02f;
            }
        } else if (data == 0) {
            if (level->isSolidBlockingTile(tx, ty, tz - 1)) {
                motionZ = 0.02f;
            } else if (level->isSolidBlockingTile(tx, ty, tz + 1)) {
                motionZ = -0.02f;
            }
        }
    }
}

// Ground friction uses onGround from the previous move and is applied before this one; the air
// drag after it uses the fresh result. The limit covers x and z, leaving the fall speed free.
void Minecart::comeOffTrack(float maxSpeed) {
    motionX = clampAbs(motionX, maxSpeed);
    motionZ = clampAbs(motionZ, maxSpeed);
    if (onGround) {
        motionX *= 0.5f;
        motionY *= 0.5f;
        motionZ *= 0.5f;
    }
    move(motionX, motionY, motionZ);
    if (!onGround) {
        motionX *= 0.95f;
        motionY *= 0.95f;
        motionZ *= 0.95f;
    }
}

// An empty cart keeps about 44% of its speed after 20 ticks, a ridden one about 94%. Zeroing
// motionY discards the gravity tick added, since the rail holds the cart up.
void Minecart::applyNaturalSlowdown() {
    const float f = rider != nullptr ? 0.997f : 0.96f;
    motionX *= f;
    motionY *= 0.0f;
    motionZ *= f;
}

// Finds the rail in the cell or the one below, then places the point between the two track ends.
// out is left untouched when the answer is false.
bool Minecart::getPos(Vec3& out, float px, float py, float pz) {
    const int tx = Mth::floor(px);
    int ty = Mth::floor(py);
    const int tz = Mth::floor(pz);
    if (level != nullptr && BaseRailTile::isRail(level, tx, ty - 1, tz)) ty--;
    const int data = railShape(tx, ty, tz);
    if (data < 0) return false;
    const int* e0 = EXITS[data][0];
    const int* e1 = EXITS[data][1];
    const float p0x = (float)tx + 0.5f + (float)e0[0] * 0.5f;
    const float p0y = (float)ty + 0.5f + (float)e0[1] * 0.5f;
    const float p0z = (float)tz + 0.5f + (float)e0[2] * 0.5f;
    const float p1x = (float)tx + 0.5f + (float)e1[0] * 0.5f;
    const float p1y = (float)ty + 0.5f + (float)e1[1] * 0.5f;
    const float p1z = (float)tz + 0.5f + (float)e1[2] * 0.5f;
    const float dx = p1x - p0x;
    // Halved exit offsets make a slope rise just 0.5 between its ends, so the rise is doubled to a
    // full block. The corrections below make both directions agree: shape 2 climbs from ty + 0.5
    // to ty + 1.5, and shape 3 descends over the same range. Flat rails stay at ty + 0.5.
    const float dy = (p1y - p0y) * 2.0f;
    const float dz = p1z - p0z;
    const float t = alongRail(px, pz, tx, tz, p0x, p0z, dx, dz);
    float oy = p0y + dy * t;
    if (dy < 0.0f) oy += 1.0f;
    if (dy > 0.0f) oy += 0.5f;
    out = Vec3(p0x + dx * t, oy, p0z + dz * t);
    return true;
}

// Steps in a straight line from the first exit towards the second; a negative offset goes the
// other way. Crossing the low end of a slope lowers the height by one so getPos can find the next
// rail. The result is false if the start or the end has no rail.
bool Minecart::getPosOffs(Vec3& out, float px, float py, float pz, float offset) {
    const int tx = Mth::floor(px);
    int ty = Mth::floor(py);
    const int tz = Mth::floor(pz);
    if (level != nullptr && BaseRailTile::isRail(level, tx, ty - 1, tz)) ty--;
    const int data = railShape(tx, ty, tz);
    if (data < 0) return false;
    float height = (float)ty;
    if (data >= 2 && data <= 5) height += 1.0f;
    const int* e0 = EXITS[data][0];
    const int* e1 = EXITS[data][1];
    float dx = (float)(e1[0] - e0[0]);
    float dz = (float)(e1[2] - e0[2]);
    const float len = std::sqrt(dx * dx + dz * dz);
    dx /= len;
    dz /= len;
    px += dx * offset;
    pz += dz * offset;
    const int cx = Mth::floor(px) - tx;
    const int cz = Mth::floor(pz) - tz;
    if (e0[1] != 0 && cx == e0[0] && cz == e0[2]) {
        height += (float)e0[1];
    } else if (e1[1] != 0 && cx == e1[0] && cz == e1[2]) {
        height += (float)e1[1];
    }
    return getPos(out, px, height, pz);
}

// Needs a level; hurt has already ruled out null before calling it.
void Minecart::smoke(int count) {
    for (int i = 0; i < count; i++) {
        const float rx = level->random.nextFloat();
        const float ry = level->random.nextFloat();
        const float rz = level->random.nextFloat();
        level->addParticle(SMOKE, x + rx * 0.3f - 0.15f, y + ry * 0.1f, z + rz * 0.3f - 0.15f, 0, 0,
                           0, 0);
    }
}

bool Minecart::hurt(Entity* source, int damage) {
    if (level == nullptr || level->isClientSide || removed) return true;
    // The sign flips with each hit, so the shake alternates sides.
    setHurtDir(-getHurtDir());
    setHurtTime(10);
    markHurt();
    // Damage builds up tenfold and tick takes 1 off again each tick. From zero, a hit of 4 gives
    // 40 and the cart survives, while a hit of 5 gives 50 and breaks it. Weak hits must therefore
    // follow quickly to add up.
    setDamage(getDamage() + (float)damage * 10.0f);
    if (source == nullptr) {
        // Fire and lava: the cart burns up at once, but what it was made of
        // is not lost.
        level->addParticle(SMOKE, x, y, z, 0, 0, 0, 0);
        destroy(nullptr);
        return true;
    }
    // Null has returned by now, so source can be read. A creative player breaks the cart whatever
    // its damage, and it leaves an item just when it has a custom name.
    const bool creative =
        source->isPlayer() && static_cast<Player*>(source)->abilities.instabuild;
    if (!creative && getDamage() <= 40.0f) return true;
    if (rider != nullptr) rider->ride(this);
    smoke(4);
    if (!creative || hasCustomName()) {
        destroy(source);
    } else {
        remove();
    }
    return true;
}

void Minecart::destroy(Entity*) {
    remove();
    if (Item::minecart != nullptr) spawnAtLocation(Item::minecart->id, 1, 0.0f);
}

void Minecart::animateHurt() {
    setHurtDir(-getHurtDir());
    setHurtTime(10);
    // Eleven times equals the old damage plus ten times itself; a damage of 0 stays 0.
    setDamage(getDamage() * 11.0f);
}

void Minecart::push(Entity* other) {
    if (other == nullptr || level == nullptr || level->isClientSide || other == rider) return;
    // A cart moving faster than 0.1 scoops up a mob that is not a player, provided both are free
    // and getType is 0.
    if (other->isMob() && !other->isPlayer() && getType() == 0 && rider == nullptr &&
        other->mount == nullptr && motionX * motionX + motionZ * motionZ > 0.01f) {
        other->ride(this);
    }
    float dx = other->x - x;
    float dz = other->z - z;
    const float dd = dx * dx + dz * dz;
    // Nearly coinciding centres give no usable direction and would make the divisions below blow
    // up.
    if (dd < 0.0001f) return;
    const float dist = std::sqrt(dd);
    dx /= dist;
    dz /= dist;
    // The push has full strength within one block and fades as 1 / dist beyond it. With no
    // pushResistance that is 0.05 at half a block and 0.025 at two blocks.
    const float s = std::min(1.0f, 1.0f / dist);
    dx *= s * 0.1f * (1.0f - pushResistance) * 0.5f;
    dz *= s * 0.1f * (1.0f - pushResistance) * 0.5f;
    // Against anything but a cart, the other entity receives a quarter of the push this cart
    // takes.
    if (other->getEntityTypeId() != TYPE_ID) {
        Entity::push(-dx, 0.0f, -dz);
        other->push(dx / 4.0f, 0.0f, dz / 4.0f);
        return;
    }
    const float ux = (other->x - x) / dist;
    const float uz = (other->z - z) / dist;
    const float a = yaw * 3.1416f / 180.0f;
    // The dot product compares the line to the other cart with this cart's facing. Below 0.8, more
    // than about 37 degrees off, they are side by side rather than in a row and leave each other
    // alone.
    const float dot = ux * std::cos(a) + uz * std::sin(a);
    if (std::fabs(dot) < 0.8f) return;
    // The mean has to be taken before either motion is scaled down. With speeds 0.4 and 0 the mean
    // is 0.2, and the carts keep 0.08 and 0 of their own; both are then pushed by the mean,
    // adjusted to drive them apart.
    const float mx = (motionX + other->motionX) / 2.0f;
    const float mz = (motionZ + other->motionZ) / 2.0f;
    motionX *= 0.2f;
    motionZ *= 0.2f;
    Entity::push(mx - dx, 0.0f, mz - dz);
    other->motionX *= 0.2f;
    other->motionZ *= 0.2f;
    other->push(mx + dx, 0.0f, mz + dz);
}

void Minecart::lerpTo(float, float, float, float, float, int) {}

void Minecart::lerpMotion(float dx, float dy, float dz) {
    motionX = dx;
    motionY = dy;
    motionZ = dz;
}

float Minecart::getRideHeight() { return -0.3f; }
float Minecart::getShadowRadius() { return 0.0f; }
float Minecart::getShadowHeightOffs() { return 0.0f; }
bool Minecart::isPickable() { return !removed; }
bool Minecart::isPushable() { return true; }
int Minecart::getEntityTypeId() const { return TYPE_ID; }
SynchedEntityData* Minecart::getEntityData() { return &entityData; }
void Minecart::activateMinecart(int, int, int, unsigned char) {}

int Minecart::getHurtTime() { return entityData.getInt(DATA_HURT_TIME); }
void Minecart::setHurtTime(int value) { entityData.set<int>(DATA_HURT_TIME, value); }
int Minecart::getHurtDir() { return entityData.getInt(DATA_HURT_DIR); }
void Minecart::setHurtDir(int value) { entityData.set<int>(DATA_HURT_DIR, value); }
float Minecart::getDamage() { return entityData.getFloat(DATA_DAMAGE); }
void Minecart::setDamage(float value) { entityData.set<float>(DATA_DAMAGE, value); }
bool Minecart::hasCustomDisplay() { return entityData.getByte(DATA_CUSTOM_DISPLAY) == 1; }
void Minecart::setCustomDisplay(unsigned char value) {
    entityData.set<signed char>(DATA_CUSTOM_DISPLAY, (signed char)value);
}

Tile* Minecart::getDisplayTile() {
    if (!hasCustomDisplay()) return nullptr;
    // The low 16 bits hold the tile id and the high 16 its data: tile 5 with data 3 is stored as
    // 196613.
    const int id = entityData.getInt(DATA_DISPLAY_TILE) & 0xFFFF;
    return validDisplayTile(id) ? Tile::tiles[id] : nullptr;
}

void Minecart::setDisplayTile(int id) {
    // Data is kept when a custom display is already set; otherwise it starts at 0.
    const int high = hasCustomDisplay() ? (entityData.getInt(DATA_DISPLAY_TILE) & ~0xFFFF) : 0;
    entityData.set<int>(DATA_DISPLAY_TILE, (id & 0xFFFF) | high);
    setCustomDisplay(1);
}

int Minecart::getDisplayData() {
    return hasCustomDisplay() ? entityData.getInt(DATA_DISPLAY_TILE) >> 16 : 0;
}

void Minecart::setDisplayData(int data) {
    const int low = entityData.getInt(DATA_DISPLAY_TILE) & 0xFFFF;
    // An id that names no tile is replaced by 0 instead of being carried along. Shifting as
    // unsigned keeps negative data well defined.
    const int tile = hasCustomDisplay() && validDisplayTile(low) ? low : 0;
    entityData.set<int>(DATA_DISPLAY_TILE, (int)((unsigned)data << 16) | tile);
    setCustomDisplay(1);
}

int Minecart::getDisplayOffset() {
    return hasCustomDisplay() ? entityData.getInt(DATA_DISPLAY_OFFSET) : getDefaultDisplayOffset();
}

void Minecart::setDisplayOffset(int offset) {
    entityData.set<int>(DATA_DISPLAY_OFFSET, offset);
    setCustomDisplay(1);
}

void Minecart::addAdditonalSaveData(CompoundTag* tag) {
    if (hasCustomDisplay()) {
        tag->putByte("CustomDisplayTile", 1);
        const int low = entityData.getInt(DATA_DISPLAY_TILE) & 0xFFFF;
        // The display values are written as a group and only with the flag, so a plain cart loads
        // with its defaults.
        tag->putInt("DisplayTile", validDisplayTile(low) ? low : 0);
        tag->putInt("DisplayData", getDisplayData());
        tag->putInt("DisplayOffset", getDisplayOffset());
    }
    if (hasCustomName()) tag->putString("CustomName", customName);
}

void Minecart::readAdditionalSaveData(CompoundTag* tag) {
    if (tag->getByte("CustomDisplayTile") != 0) {
        // setDisplayTile raises the custom flag, which is what lets setDisplayData keep the id
        // just stored.
        setDisplayTile(tag->getInt("DisplayTile"));
        setDisplayData(tag->getInt("DisplayData"));
        setDisplayOffset(tag->getInt("DisplayOffset"));
    }
    if (tag->contains("CustomName") && !tag->getString("CustomName").empty()) {
        customName = tag->getString("CustomName");
    }
}
