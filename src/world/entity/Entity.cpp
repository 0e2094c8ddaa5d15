/*
 * Moves, ticks, links and saves a single entity. The box and x, y, z describe one position: setPos
 * derives the box from the coordinates, while move shifts the box against the level's cubes and
 * derives the coordinates back. A tick handles water, fire, lava and falling out of the world; a
 * colliding move ends by counting the fall, playing step sounds and letting touched tiles react.
 * Riding is a pair of non-owning pointers, mount and rider, that must change together. Saving
 * nests a mount inside its rider's tag.
 */
#include "world/entity/Entity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "nbt/ListTagFloatAdder.h"
#include "util/Clock.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

int Entity::entityCounter = 0;
const std::string Entity::RIDING_TAG = "Riding";

namespace {

constexpr ParticleType BUBBLE = (ParticleType)1;
constexpr ParticleType EXPLODE = (ParticleType)4;

// Id 0 and ids outside the table give null instead of an out-of-range read, so callers check the
// result.
Tile* tileAt(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

// A tile pointer that is null matches nothing, so it is never dereferenced for its id.
bool isOneOf(int id, const Tile* a, const Tile* b, const Tile* c) {
    return (a != nullptr && id == a->id) || (b != nullptr && id == b->id) ||
           (c != nullptr && id == c->id);
}

// Moves a displacement 0.05 towards 0, or to 0 when it is that close.
float edgeStep(float d) {
    if (d < 0.05f && d >= -0.05f) return 0.0f;
    return d > 0.0f ? d - 0.05f : d + 0.05f;
}

AABB grown(const AABB& b, float g) {
    return AABB(b.minX - g, b.minY - g, b.minZ - g, b.maxX + g, b.maxY + g, b.maxZ + g);
}

// A box moved by an offset, as a copy.
AABB moved(AABB b, float dx, float dy, float dz) { return b.move(dx, dy, dz); }

// Keeps a loaded x or z inside the world; a value that is not a number
// lands on the low side.
float clampHorizontal(float v, float h) {
    if (v > 256.0f - h) return 256.0f - h;
    // Written as a negated >= because a NaN fails every comparison; a plain v < h would let it
    // through.
    if (!(v >= h)) return h;
    return v;
}

} // namespace

// The counter is raised before use, so the first entity gets id 1.
Entity::Entity(Level* lvl) : entityId(++entityCounter), level(lvl) {}

Random& Entity::sharedRandom() {
    // One fallback generator serves all entities without a level. It is seeded from the clock at
    // the first call of this method, whichever branch that call takes.
    static Random orphanRandom(getEpochTimeS());
    return level != nullptr ? level->entityRandom : orphanRandom;
}

// Rider, mount and level are not owned; a partner still linked forgets this
// entity, so it is never left pointing at freed memory.
Entity::~Entity() {
    if (mount != nullptr && mount->rider == this) mount->rider = nullptr;
    if (rider != nullptr && rider->mount == this) rider->mount = nullptr;
}

// ---- lifecycle ----

void Entity::reset() { _init(); }

// Keeps position, rotation and motion, and drops only the history: the previous values become the
// current ones, so nothing is interpolated across a reset.
void Entity::_init() {
    prevX = lastTickX = x;
    prevY = lastTickY = y;
    prevZ = lastTickZ = z;
    prevYaw = yaw;
    prevPitch = pitch;
    fallDistance = 0;
    fireTicks = 0;
    removed = false;
}

void Entity::setLevel(Level* lvl) { level = lvl; }

// Only raises a flag; the object stays alive. From then on save refuses the entity, and a rider
// gets off at its next rideTick.
void Entity::remove() { removed = true; }

// ---- position and rotation ----

void Entity::setPos(float px, float py, float pz) {
    x = px;
    y = py;
    z = pz;
    const float w = boxWidth * 0.5f;
    // y is not the feet: it lies positionHeight above the bottom of the box, less stepUpOffset.
    // With y 65.62, positionHeight 1.62 and no step offset, the bottom is at 64. move uses the
    // same relation in reverse, so the two must change together.
    const float bottom = py - positionHeight + stepUpOffset;
    box = AABB(px - w, bottom, pz - w, px + w, bottom + boxHeight, pz + w);
}

// A missing half still runs its setter with the current values, which rebuilds the box or brings
// prevYaw and prevPitch up to date.
void Entity::setPos(EntityPos* pos) {
    if (pos->hasPosition) {
        setPos(pos->x, pos->y, pos->z);
    } else {
        setPos(x, y, z);
    }
    if (pos->hasRotation) {
        setRot(pos->yaw, pos->pitch);
    } else {
        setRot(yaw, pitch);
    }
}

// Takes the height of the feet, unlike setPos, which takes y itself: py 64 with positionHeight
// 1.62 gives y 65.62. The history is overwritten too, so the entity jumps instead of gliding.
void Entity::moveTo(float px, float py, float pz, float newYaw, float newPitch) {
    const float feet = py + positionHeight;
    prevX = lastTickX = px;
    prevY = lastTickY = feet;
    prevZ = lastTickZ = pz;
    yaw = prevYaw = newYaw;
    pitch = prevPitch = newPitch;
    setPos(px, feet, pz);
}

void Entity::moveRelative(float strafe, float forward, float speed) {
    float d = std::sqrt(strafe * strafe + forward * forward);
    if (d < 0.01f) return;
    // Only inputs longer than 1 are scaled down, so a diagonal is no faster than a straight walk:
    // strafe 1 and forward 1 at speed 0.1 add about 0.071 on each axis, 0.1 in total. A
    // half-pressed forward of 0.5 keeps its half speed, 0.05.
    if (d >= 1.0f) speed /= d;
    strafe *= speed;
    forward *= speed;
    const float a = yaw * 3.1416f / 180.0f;
    const float s = std::sin(a), c = std::cos(a);
    // Rotates the input by yaw: at yaw 0 forward pushes towards +z, at yaw 90 towards -x.
    motionX += strafe * c - forward * s;
    motionZ += forward * c + strafe * s;
}

// Jumps to the target at once; the last argument is unused here.
void Entity::lerpTo(float px, float py, float pz, float newYaw, float newPitch, int) {
    setPos(px, py, pz);
    setRot(newYaw, newPitch);
}

void Entity::lerpMotion(float dx, float dy, float dz) {
    motionX = dx;
    motionY = dy;
    motionZ = dz;
}

void Entity::turn(float dx, float dy) {
    const float oldYaw = yaw, oldPitch = pitch;
    interpolateTurn(dx, dy);
    // The previous angles shift by what was really applied after the pitch clamp, so the turn
    // shows at once instead of being blended in. At pitch 89 a dy of -20 asks for 3 degrees, but
    // pitch and prevPitch both move by 1.
    prevYaw += yaw - oldYaw;
    prevPitch += pitch - oldPitch;
}

void Entity::interpolateTurn(float dx, float dy) {
    yaw += dx * 0.15f;
    pitch -= dy * 0.15f;
    if (pitch < -90.0f) pitch = -90.0f;
    if (pitch > 90.0f) pitch = 90.0f;
}

void Entity::setRot(float newYaw, float newPitch) {
    yaw = prevYaw = newYaw;
    pitch = prevPitch = newPitch;
}

// The box keeps its old extent until setPos next rebuilds it.
void Entity::setSize(float w, float h) {
    boxWidth = w;
    boxHeight = h;
}

// Lifts the entity one tile at a time until its box meets no cubes. At y 0 or below the search is
// skipped and only motion and pitch are cleared.
void Entity::resetPos(bool) {
    if (level == nullptr) return;
    while (y > 0.0f) {
        setPos(x, y, z);
        if (level->getCubes(this, box, nullptr).empty()) break;
        y += 1.0f;
    }
    motionX = motionY = motionZ = 0;
    pitch = 0;
}

// ---- movement ----

bool Entity::hasCubesBelow(float dx, float dz) {
    // Needs a level; move calls it only after checking for one.
    return !level->getCubes(this, moved(box, dx, -1.0f, dz), nullptr).empty();
}

// Gravity comes before the drag, so a long fall levels off: 1.96 plus 0.04 moves 2 tiles, and
// times 0.98 leaves 1.96 again.
void Entity::fallAndSettle() {
    motionY -= 0.04f;
    move(motionX, motionY, motionZ);
    motionX *= 0.98f;
    motionY *= 0.98f;
    motionZ *= 0.98f;
    if (onGround) {
        motionX *= 0.7f;
        motionZ *= 0.7f;
        motionY *= -0.5f;
    }
}

void Entity::move(float dx, float dy, float dz) {
    // Passing through cubes only shifts the box and the position with it; ground flags, fall
    // distance, step sounds and tile contacts are left untouched.
    if (ignoresCollision) {
        box.move(dx, dy, dz);
        x = (box.minX + box.maxX) * 0.5f;
        z = (box.minZ + box.maxZ) * 0.5f;
        y = box.minY + positionHeight - stepUpOffset;
        return;
    }
    const float entryX = x, entryZ = z;
    // The web flag is used up by one move, so makeStuckInWeb has to be called again for the next.
    // This move still covers its shortened displacement, but no motion carries over.
    if (stuckInWeb) {
        stuckInWeb = false;
        dx *= 0.25f;
        dy *= 0.05f;
        dz *= 0.25f;
        motionX = motionY = motionZ = 0;
    }
    const AABB start = box;

    // A sneaking entity on the ground does not walk off an edge: the
    // displacement shrinks until the box moved by it still stands on
    // something one tile down.
    const bool sneaking = level != nullptr && onGround && isSneaking();
    if (sneaking) {
        while (dx != 0.0f && !hasCubesBelow(dx, 0.0f)) dx = edgeStep(dx);
        while (dz != 0.0f && !hasCubesBelow(0.0f, dz)) dz = edgeStep(dz);
        // Each axis alone may have ground under it while the diagonal corner has none, so the
        // combined displacement is tested as well.
        while (dx != 0.0f && dz != 0.0f && !hasCubesBelow(dx, dz)) {
            dx = edgeStep(dx);
            dz = edgeStep(dz);
        }
    }
    // The requested displacement, taken after the web and edge limits. Any later difference from
    // it counts as a collision, so stopping at an edge while sneaking does not.
    const float dx0 = dx, dy0 = dy, dz0 = dz;

    static std::vector<AABB> noCubes;
    std::vector<AABB>& cubes =
        level != nullptr ? level->getCubes(this, box.expand(dx, dy, dz), &groundThickness) : noCubes;

    // The axes are solved one at a time, y first, and the box moves in between, so each axis is
    // clipped from where the last one ended. Falling 0.5 with the floor 0.2 below leaves dy at
    // -0.2.
    for (const AABB& c : cubes) dy = c.clipYCollide(box, dy);
    box.move(0, dy, 0);
    // Without slideOnCollision a blocked axis also cancels the axes still to come; what the box
    // has already moved stays.
    if (!slideOnCollision && dy != dy0) dx = dy = dz = 0;

    // onGround still holds the result of the previous move here, so an entity can step up while
    // standing as well as in the move that lands it.
    const bool landing = onGround || (dy != dy0 && dy0 < 0.0f);

    for (const AABB& c : cubes) dx = c.clipXCollide(box, dx);
    box.move(dx, 0, 0);
    if (!slideOnCollision && dx != dx0) dx = dy = dz = 0;
    for (const AABB& c : cubes) dz = c.clipZCollide(box, dz);
    box.move(0, 0, dz);
    if (!slideOnCollision && dz != dz0) dx = dy = dz = 0;

    // Blocked sideways at ground level, the move is retried from the start box raised by up to
    // stepHeight, and the try that gets further horizontally wins; a tie keeps the flat one. With
    // dx0 0.2, a flat try stopped at 0.05 scores 0.0025 against 0.04 for a clear step, so the step
    // is taken.
    if (stepHeight > 0.0f && landing && stepUpOffset < 0.05f && (dx != dx0 || dz != dz0)) {
        const float dx1 = dx, dy1 = dy, dz1 = dz;
        const AABB kept = box;
        box = start;
        std::vector<AABB>& steps = level != nullptr
                                       ? level->getCubes(this, box.expand(dx0, stepHeight, dz0), nullptr)
                                       : noCubes;
        float s = stepHeight;
        // A low ceiling shortens the rise before the sideways part is tried.
        for (const AABB& c : steps) s = c.clipYCollide(box, s);
        box.move(0, s, 0);
        float sx = dx0, sz = dz0;
        if (!slideOnCollision && s != dy0) sx = s = sz = 0;
        for (const AABB& c : steps) sx = c.clipXCollide(box, sx);
        box.move(sx, 0, 0);
        if (!slideOnCollision && sx != dx0) sx = s = sz = 0;
        for (const AABB& c : steps) sz = c.clipZCollide(box, sz);
        box.move(0, 0, sz);
        if (!slideOnCollision && sz != dz0) sx = s = sz = 0;
        if (dx1 * dx1 + dz1 * dz1 >= sx * sx + sz * sz) {
            box = kept;
            dx = dx1;
            dy = dy1;
            dz = dz1;
        } else {
            // The box rises at once while y trails by this offset and catches up over the next
            // moves. Starting from 0 it goes 0.5, 0.2, 0.08, 0.032 through the decay at the end of
            // each move, and the 0.05 limit above bars another step for two moves.
            stepUpOffset += 0.5f;
            dx = sx;
            dy = s;
            dz = sz;
        }
    }

    x = (box.minX + box.maxX) * 0.5f;
    z = (box.minZ + box.maxZ) * 0.5f;
    y = box.minY + positionHeight - stepUpOffset;

    collidedHorizontally = dx != dx0 || dz != dz0;
    collidedVertically = dy != dy0;
    // Only a blocked downward move counts as standing. A move with dy0 of 0 clears the flag, so a
    // resting entity has to keep being pulled down. After a step up dy is positive and still
    // differs from a negative dy0, so the flag holds.
    onGround = dy != dy0 && dy0 < 0.0f;
    collided = collidedHorizontally || collidedVertically;
    checkFallDamage(dy, onGround);

    if (dx != dx0) motionX = 0;
    if (dy != dy0) motionY = 0;
    if (dz != dz0) motionZ = 0;

    if (makesStepSounds && !sneaking && level != nullptr) {
        const float wx = x - entryX, wz = z - entryZ;
        // Distance is scaled by 0.6 and a sound is due when it passes the next whole number, about
        // every 1.67 tiles walked.
        walkedDistance += std::sqrt(wx * wx + wz * wz) * 0.6f;
        const int tx = Mth::floor(x), tz = Mth::floor(z);
        int ty = Mth::floor(y - 0.2f - positionHeight);
        int t = level->getTile(tx, ty, tz);
        // A tile that reaches above its own space leaves an empty one under the feet: feet at 65.5
        // look at 65 first and, if that is empty, at 64.
        if (t == 0) {
            const int below = level->getTile(tx, ty - 1, tz);
            if (isOneOf(below, Tile::fence, Tile::fenceGate, Tile::cobbleWall)) {
                t = below;
                ty--;
            }
        }
        // Over an empty tile the threshold stays put, so an overdue sound plays once there is a
        // tile underfoot. At 3.05 against a threshold of 3 the next one becomes 4.
        if (walkedDistance > (float)nextStepDistance && t > 0) {
            nextStepDistance = (int)walkedDistance + 1;
            playStepSound(tx, ty, tz, t);
        }
    }

    stepUpOffset *= 0.4f;
    checkTileCollisions();
}

void Entity::playStepSound(int tx, int ty, int tz, int tileId) {
    Tile* tile = tileAt(tileId);
    if (tile == nullptr || level == nullptr) return;
    const Tile::SoundType* type = tile->soundType;
    // Snow lies in the tile above the one walked on, and its sound takes precedence, even over the
    // silence of a liquid.
    if (Tile::topSnow != nullptr && level->getTile(tx, ty + 1, tz) == Tile::topSnow->id) {
        type = Tile::topSnow->soundType;
    } else if (tile->material != nullptr && tile->material->isLiquid()) {
        return;
    }
    if (type == nullptr) return;
    level->playSound(this, type->stepSound, type->volume * 0.25f, type->pitch);
}

void Entity::checkTileCollisions() {
    if (level == nullptr) return;
    const int x0 = Mth::floor(box.minX), y0 = Mth::floor(box.minY), z0 = Mth::floor(box.minZ);
    const int x1 = Mth::floor(box.maxX), y1 = Mth::floor(box.maxY), z1 = Mth::floor(box.maxZ);
    // Tiles are read only when all the chunks under the box are there. The fire and water part
    // below runs either way.
    if (level->hasChunksAt(x0, y0, z0, x1, y1, z1)) {
        for (int tx = x0; tx <= x1; tx++) {
            for (int ty = y0; ty <= y1; ty++) {
                for (int tz = z0; tz <= z1; tz++) {
                    Tile* tile = tileAt(level->getTile(tx, ty, tz));
                    if (tile != nullptr) tile->entityInside(level, tx, ty, tz, this);
                }
            }
        }
    }
    if (fireImmune) return;
    const bool wet = isInWater();
    // A negative fireTicks counts up to ignition, one per move in fire, and reaching 0 starts a
    // burn of 300. With ignitionDelay 2 it runs -2, -1, then 0 turns into 300. Leaving the fire
    // before that starts the count again. Water stops the count but not the direct damage.
    if (level->containsFireTile(box)) {
        burn(1);
        if (!wet) {
            fireTicks++;
            if (fireTicks == 0) fireTicks = 300;
        }
    } else if (fireTicks <= 0) {
        fireTicks = -ignitionDelay;
    }
    if (wet && isOnFire()) {
        // The difference of two draws centres the pitch on 1.6, within 1.2 to 2.0, with values
        // near the middle most likely.
        const float r1 = sharedRandom().nextFloat(), r2 = sharedRandom().nextFloat();
        level->playSound(this, "random.fizz", 0.7f, 1.6f + (r1 - r2) * 0.4f);
        fireTicks = -ignitionDelay;
        for (int i = 0; i < 50; i++) {
            const Vec3 p = getRandomPointInAABB(sharedRandom());
            level->addParticle(EXPLODE, p.x, p.y, p.z, 0, 0, 0, 0);
        }
    }
}

void Entity::checkInsideTiles() {
    if (level == nullptr) return;
    // The 0.001 inset leaves out tiles the box merely touches: a maxX of 5.0 gives tile 4 here,
    // but tile 5 in checkTileCollisions.
    const int x0 = Mth::floor(box.minX + 0.001f), y0 = Mth::floor(box.minY + 0.001f);
    const int z0 = Mth::floor(box.minZ + 0.001f);
    const int x1 = Mth::floor(box.maxX - 0.001f), y1 = Mth::floor(box.maxY - 0.001f);
    const int z1 = Mth::floor(box.maxZ - 0.001f);
    if (!level->hasChunksAt(x0, y0, z0, x1, y1, z1)) return;
    for (int tx = x0; tx <= x1; tx++) {
        for (int ty = y0; ty <= y1; ty++) {
            for (int tz = z0; tz <= z1; tz++) {
                Tile* tile = tileAt(level->getTile(tx, ty, tz));
                if (tile != nullptr) tile->entityInside(level, tx, ty, tz, this);
            }
        }
    }
}

void Entity::checkFallDamage(float dy, bool landed) {
    if (!landed) {
        // Only downward movement adds up; rising takes nothing off. The landing move itself is not
        // added, so drops of 0.5 and 0.6 followed by a landing of 0.2 count as 1.1.
        if (dy < 0.0f) fallDistance -= dy;
        return;
    }
    if (fallDistance <= 0.0f) return;
    if (isMob() && level != nullptr) {
        const int fx = Mth::floor(x), fz = Mth::floor(z);
        int fy = Mth::floor(y - 0.2f - positionHeight);
        int t = level->getTile(fx, fy, fz);
        if (t == 0 && Tile::fence != nullptr && level->getTile(fx, fy - 1, fz) == Tile::fence->id) {
            t = Tile::fence->id;
            fy--;
        }
        Tile* tile = tileAt(t);
        // The tile is told before the damage is dealt, while fallDistance still holds the whole
        // fall.
        if (tile != nullptr) tile->fallOn(level, fx, fy, fz, this, fallDistance);
    }
    causeFallDamage(fallDistance);
    fallDistance = 0;
}

void Entity::causeFallDamage(float distance) {
    // The base takes no harm itself and hands the full distance to its rider, which may hand it on
    // in turn.
    if (rider != nullptr) rider->causeFallDamage(distance);
}

// ---- ticking ----

void Entity::tick() { baseTick(); }

void Entity::baseTick() {
    // The history is taken before this tick changes anything, and even without a level; the rest
    // needs one.
    ageTicks++;
    prevWalkedDistance = walkedDistance;
    prevX = x;
    prevY = y;
    prevZ = z;
    prevYaw = yaw;
    prevPitch = pitch;
    if (level == nullptr) return;

    if (isInWater()) {
        // The firstTick test keeps an entity that starts out in water from splashing.
        if (!wasInWater && !firstTick) {
            // Horizontal motion counts for less than vertical: a straight drop at 1 tile a tick
            // gives volume 0.2. The volume is capped at 1 below.
            const float speed =
                std::sqrt(motionX * motionX * 0.2f + motionY * motionY + motionZ * motionZ * 0.2f) * 0.2f;
            const float r1 = sharedRandom().nextFloat(), r2 = sharedRandom().nextFloat();
            level->playSound(this, "random.splash", speed < 1.0f ? speed : 1.0f,
                             1.0f + (r1 - r2) * 0.4f);
            const float surface = (float)Mth::floor(box.minY) + 1.0f;
            // The number of bubbles grows with the width: boxWidth 1 gives 21, spread up to one
            // width to either side of the centre.
            for (int i = 0; (float)i < 1.0f + boxWidth * 20.0f; i++) {
                const float ox = (sharedRandom().nextFloat() * 2.0f - 1.0f) * boxWidth;
                const float oz = (sharedRandom().nextFloat() * 2.0f - 1.0f) * boxWidth;
                const float up = sharedRandom().nextFloat() * 0.2f;
                level->addParticle(BUBBLE, x + ox, surface, z + oz, motionX, motionY - up, motionZ, 0);
            }
        }
        wasInWater = true;
        // Repeated on every tick in water, so a fall is counted afresh from the moment of leaving
        // it.
        fireTicks = 0;
        fallDistance = 0;
    } else {
        wasInWater = false;
        if (level->isClientSide) {
            fireTicks = 0;
        } else if (fireTicks > 0) {
            // An immune entity burns out four times as fast and unhurt: 300 lasts 75 ticks.
            if (fireImmune) {
                fireTicks -= 4;
                if (fireTicks < 0) fireTicks = 0;
            } else {
                // Tested before the decrement, so a burn of 300 hurts at 300, 280 and so on down
                // to 20, 15 times in all.
                if (fireTicks % 20 == 0) hurt(nullptr, 1);
                fireTicks--;
            }
        }
    }
    // Comes after the fire step, so a burn started by lava first hurts as fire on the next tick.
    if (isInLava()) lavaHurt();
    if (y < 0.0f) outOfWorld();
    firstTick = false;
}

void Entity::rideTick() {
    if (mount == nullptr) {
        tick();
        return;
    }
    if (mount->removed) {
        Entity* gone = mount;
        // Must come before the links are cut, since positionRider reaches this entity through
        // gone->rider. The rider is set down beside the removed mount and does not tick this time.
        gone->positionRider(false);
        if (gone->rider == this) gone->rider = nullptr;
        mount = nullptr;
        return;
    }
    // The mount does the carrying, so the rider's own motion is dropped and its place is set after
    // its tick. The mount is tested again because the tick may have ended the ride.
    motionX = motionY = motionZ = 0;
    tick();
    if (mount != nullptr) mount->positionRider(false);
}

// ---- riding ----

void Entity::positionRider(bool force) {
    if (rider == nullptr) return;
    // A forced call or a removed mount puts the rider almost level with the mount's y instead of
    // at its seat.
    const float offset = force || removed ? 0.01f : getRideHeight();
    rider->setPos(x, y + offset + rider->getRidingHeight(), z);
}

// Cancels the positionHeight that setPos subtracts, so the rider's feet end up at the seat: a
// mount at y 64 with boxHeight 0.8 seats them at 64.6, as long as the rider has no step offset.
float Entity::getRidingHeight() { return positionHeight; }

float Entity::getRideHeight() { return boxHeight * 0.75f; }

// Null means getting off, which does nothing without a mount.
void Entity::ride(Entity* e) {
    if (e != nullptr) {
        // Nothing rides itself or its own rider, however far up: the level
        // ticks a rider from its mount, so a loop would never end.
        for (Entity* m = e; m != nullptr; m = m->mount) {
            if (m == this) return;
        }
        if (mount != nullptr && mount != e && mount->rider == this) mount->rider = nullptr;
        // The new mount's earlier rider gets off, so both links stay paired.
        if (e->rider != nullptr && e->rider != this) e->rider->mount = nullptr;
        mount = e;
        e->rider = this;
        return;
    }
    if (mount == nullptr) return;
    Entity* old = mount;
    // moveTo expects the height of the feet, so the rider ends up standing on top of the old
    // mount's box.
    moveTo(old->x, old->box.minY + old->boxHeight, old->z, yaw, pitch);
    if (old->rider == this) old->rider = nullptr;
    mount = nullptr;
}

// ---- space queries ----

bool Entity::intersects(float x0, float y0, float z0, float x1, float y1, float z1) {
    // The comparisons are strict, so boxes that only share a face do not intersect.
    return box.maxX > x0 && box.minX < x1 && box.maxY > y0 && box.minY < y1 && box.maxZ > z0 &&
           box.minZ < z1;
}

bool Entity::isFree(float dx, float dy, float dz, float grow) {
    if (level == nullptr) return true;
    // grow widens the box on all six sides: 0.1 adds 0.2 to each dimension.
    const AABB b = moved(grown(box, grow), dx, dy, dz);
    return level->getCubes(this, b, nullptr).empty() && !level->containsAnyLiquid(b);
}

bool Entity::isFree(float dx, float dy, float dz) {
    if (level == nullptr) return true;
    const AABB b = moved(box, dx, dy, dz);
    return level->getCubes(this, b, nullptr).empty() && !level->containsAnyLiquid(b);
}

bool Entity::isInWall() {
    if (level == nullptr) return false;
    // Tests the single tile at the eyes, not the whole box.
    return level->isSolidBlockingTile(Mth::floor(x), Mth::floor(y + getHeadHeight()), Mth::floor(z));
}

bool Entity::isInWater() {
    if (level == nullptr || Material::water == nullptr) return false;
    // The lowest and highest 0.4 are left out, so feet in shallow water do not count: a 1.8 tall
    // box standing at 64 is tested from 64.4 to 65.4.
    const AABB b(box.minX, box.minY + 0.4f, box.minZ, box.maxX, box.maxY - 0.4f, box.maxZ);
    return level->checkAndHandleWater(b, Material::water, this);
}

bool Entity::isInLava() {
    if (level == nullptr || Material::lava == nullptr) return false;
    const AABB b(box.minX + 0.1f, box.minY + 0.4f, box.minZ + 0.1f, box.maxX - 0.1f,
                 box.maxY - 0.4f, box.maxZ - 0.1f);
    return level->containsMaterial(b, Material::lava);
}

bool Entity::isUnderLiquid(const Material* material) {
    if (level == nullptr) return false;
    const float eye = y + getHeadHeight();
    const int tx = Mth::floor(x), ty = Mth::floor(eye), tz = Mth::floor(z);
    Tile* tile = tileAt(level->getTile(tx, ty, tz));
    if (tile == nullptr || tile->material != material) return false;
    int d = level->getData(tx, ty, tz);
    // Data above 7 counts as a full tile. The two ninths cancel for data 0, putting the surface at
    // the top of the tile; data 3 lowers it by about 0.33.
    if (d > 7) d = 0;
    const float h = (float)(d + 1) / 9.0f - 0.11111f;
    return eye < (float)(ty + 1) - h;
}

float Entity::getShadowRadius() { return boxWidth; }

void Entity::makeStuckInWeb() {
    stuckInWeb = true;
    fallDistance = 0;
}

float Entity::getHeadHeight() { return 0.0f; }

float Entity::getShadowHeightOffs() { return boxHeight * 0.5f; }

bool Entity::isSkyLit() {
    if (level == nullptr) return true;
    const int tx = Mth::floor(x), tz = Mth::floor(z);
    // Samples about two thirds up the box from the feet: 1.8 tall at 64 gives 65.19, tile 65. An
    // entity without a level or a loaded chunk counts as lit.
    const int ty = Mth::floor(y - positionHeight + (box.maxY - box.minY) * 0.66f);
    if (!level->hasChunkAt(tx, ty, tz)) return true;
    return level->isSkyLit(tx, ty, tz);
}

// Samples the same tile as isSkyLit; the argument is unused.
float Entity::getBrightness(float) {
    if (level == nullptr) return 255.0f;
    const int tx = Mth::floor(x), tz = Mth::floor(z);
    const int ty = Mth::floor(y - positionHeight + (box.maxY - box.minY) * 0.66f);
    if (!level->hasChunkAt(tx, ty, tz)) return 255.0f;
    return level->getBrightness(tx, ty, tz);
}

float Entity::distanceTo(const Entity* other) const { return std::sqrt(distanceToSqr(other)); }

float Entity::distanceTo(float px, float py, float pz) const {
    return std::sqrt(distanceToSqr(px, py, pz));
}

float Entity::distanceToSqr(const Entity* other) const {
    return distanceToSqr(other->x, other->y, other->z);
}

float Entity::distanceToSqr(float px, float py, float pz) const {
    const float dx = x - px, dy = y - py, dz = z - pz;
    return dx * dx + dy * dy + dz * dz;
}

Vec3 Entity::getRandomPointInAABB(Random& random) const {
    const float px = box.minX + (box.maxX - box.minX) * random.nextFloat();
    const float py = box.minY + (box.maxY - box.minY) * random.nextFloat();
    const float pz = box.minZ + (box.maxZ - box.minZ) * random.nextFloat();
    return Vec3(px, py, pz);
}

// ---- interaction ----

bool Entity::interactPreventDefault() { return false; }
bool Entity::interactWithPlayer(Player*) { return false; }
void Entity::playerTouch(Player*) {}

void Entity::push(Entity* other) {
    // A rider and its mount overlap all the time and would otherwise drive each other apart.
    if (other == nullptr || other->rider == this || other->mount == this) return;
    float ex = other->x - x;
    float ez = other->z - z;
    // The larger horizontal offset sets the strength. With no resistance, 0.25 apart on x gives
    // 0.25 / 0.5 = 0.5 and a push of 0.025; 4 apart gives 4 / 2 * 0.5 = 1 and a push of 0.05, the
    // most an axis can get. Below 0.01 there is no usable direction.
    float d = std::fabs(ex) > std::fabs(ez) ? std::fabs(ex) : std::fabs(ez);
    if (d < 0.01f) return;
    d = std::sqrt(d);
    ex /= d;
    ez /= d;
    const float inv = 1.0f / d;
    if (inv <= 1.0f) {
        ex *= inv;
        ez *= inv;
    }
    ex *= 0.05f * (1.0f - pushResistance);
    ez *= 0.05f * (1.0f - pushResistance);
    // Both sides get equal and opposite pushes, scaled by this entity's pushResistance alone.
    push(-ex, 0.0f, -ez);
    other->push(ex, 0.0f, ez);
}

void Entity::push(float dx, float dy, float dz) {
    motionX += dx;
    motionY += dy;
    motionZ += dz;
}

bool Entity::isPickable() { return false; }
bool Entity::isPushable() { return false; }
bool Entity::isShootable() { return false; }
bool Entity::isSneaking() { return false; }
bool Entity::isAlive() { return !removed; }
bool Entity::isOnFire() { return fireTicks > 0; }
bool Entity::isPlayer() const { return false; }
bool Entity::isCreativeModeAllowed() { return false; }

bool Entity::shouldRender(Vec3& camera) {
    if (hidden) return false;
    return shouldRenderAtSqrDistance(distanceToSqr(camera.x, camera.y, camera.z));
}

bool Entity::shouldRenderAtSqrDistance(float distanceSqr) {
    // Bigger entities show from further away: edges of 0.6, 0.6 and 1.8 average 1, which gives 64
    // tiles at viewScale 1.
    const float mean = ((box.maxX - box.minX) + (box.maxY - box.minY) + (box.maxZ - box.minZ)) / 3.0f;
    const float s = mean * 64.0f * viewScale;
    return distanceSqr < s * s;
}

// The base has no health to lower; it only marks the hit and reports false.
bool Entity::hurt(Entity*, int) {
    markHurt();
    return false;
}

void Entity::animateHurt() {}
void Entity::handleEntityEvent(signed char) {}
float Entity::getPickRadius() { return 0.1f; }

ItemEntity* Entity::spawnAtLocation(int id, int count) { return spawnAtLocation(id, count, 0.0f); }

ItemEntity* Entity::spawnAtLocation(int id, int count, float dy) {
    return spawnAtLocation(ItemInstance(id, count, 0), dy);
}

ItemEntity* Entity::spawnAtLocation(const ItemInstance& item, float dy) {
    // Without a level nothing is created, so callers must expect null.
    if (level == nullptr) return nullptr;
    auto* drop = new ItemEntity(level, x, y + dy, z, item);
    drop->pickupDelay = 10;
    level->addEntity(drop);
    return drop;
}

void Entity::awardKillScore(Entity*, int) {}
void Entity::setEquippedSlot(int, int, int) {}

void Entity::setOnFire(int seconds) {
    // Never shortens a burn: 3 seconds asks for 60 ticks and leaves a remaining 100 alone.
    if (seconds * 20 >= fireTicks) fireTicks = seconds * 20;
}

// ---- kinds ----

SynchedEntityData* Entity::getEntityData() { return nullptr; }
int Entity::getEntityTypeId() const { return 0; }
int Entity::getCreatureBaseType() const { return 0; }
int Entity::queryEntityRenderer() { return 0; }
bool Entity::isMob() const { return false; }
bool Entity::isItemEntity() const { return false; }
bool Entity::isHangingEntity() const { return false; }
int Entity::getAuxData() { return 0; }

// ---- hooks ----

void Entity::outOfWorld() { remove(); }
void Entity::markHurt() { markedHurt = true; }

void Entity::burn(int damage) {
    if (!fireImmune) hurt(nullptr, damage);
}

void Entity::lavaHurt() {
    if (fireImmune) return;
    hurt(nullptr, 4);
    // Lava tops the burn up to 600 ticks but does not cut a longer one.
    if (fireTicks <= 600) fireTicks = 600;
}

void Entity::readAdditionalSaveData(CompoundTag*) {}
void Entity::addAdditonalSaveData(CompoundTag*) {}

// ---- saving ----

bool Entity::save(CompoundTag* tag) {
    // A ridden entity is refused because its rider writes it as a nested tag; saving it here too
    // would store it twice. With A on B on C only A passes, and its tag holds B, which holds C.
    if (removed || getEntityTypeId() == 0 || rider != nullptr) return false;
    tag->putInt("id", getEntityTypeId());
    saveWithoutId(tag);
    return true;
}

bool Entity::saveAsMount(CompoundTag* tag) {
    // Skips the rider test that save makes, since the caller is that rider.
    if (removed) return false;
    tag->putInt("id", getEntityTypeId());
    saveWithoutId(tag);
    return true;
}

void Entity::saveWithoutId(CompoundTag* tag) {
    tag->put("Pos", std::move(ListTagFloatAdder(x)(y)(z).result));
    tag->put("Motion", std::move(ListTagFloatAdder(motionX)(motionY)(motionZ).result));
    tag->put("Rotation", std::move(ListTagFloatAdder(yaw)(pitch).result));
    tag->putFloat("FallDistance", fallDistance);
    tag->putShort("Fire", (short)fireTicks);
    tag->putShort("Air", (short)air);
    tag->putByte("OnGround", onGround ? 1 : 0);
    if (mount != nullptr) {
        auto riding = std::make_unique<CompoundTag>(RIDING_TAG);
        if (mount->saveAsMount(riding.get())) tag->put(RIDING_TAG, std::move(riding));
    }
    addAdditonalSaveData(tag);
}

float Entity::clampLoadedY(float y) {
    // std::clamp would hand a NaN straight back, so it is caught first; infinities also become 0
    // rather than a bound.
    if (!std::isfinite(y)) return 0.0f;
    return std::clamp(y, -64.0f, 512.0f);
}

// Restores the fields into an existing entity; the id and the nested mount are not read here.
bool Entity::load(CompoundTag* tag) {
    ListTag* pos = tag->getList("Pos");
    ListTag* motion = tag->getList("Motion");
    ListTag* rotation = tag->getList("Rotation");
    setPos(0, 0, 0);

    // Wild or broken motion (beyond 10 tiles a tick, not a number) is dropped.
    float m[3] = {motion->getFloat(0), motion->getFloat(1), motion->getFloat(2)};
    for (float& v : m) {
        if (!std::isfinite(v) || std::fabs(v) > 10.0f) v = 0.0f;
    }
    motionX = m[0];
    motionY = m[1];
    motionZ = m[2];

    // x and z are pulled back into the 256-wide world; y only into a range
    // that keeps the arithmetic sane.
    const float h = boxWidth * 0.5f + 0.001f;
    // The margin is half the width plus 0.001, so the whole box fits: a width of 0.6 keeps x
    // within 0.301 to 255.699.
    const float px = clampHorizontal(pos->getFloat(0), h);
    const float pz = clampHorizontal(pos->getFloat(2), h);
    const float py = clampLoadedY(pos->getFloat(1));
    prevX = lastTickX = x = px;
    prevY = lastTickY = y = py;
    prevZ = lastTickZ = z = pz;

    float r0 = rotation->getFloat(0), r1 = rotation->getFloat(1);
    // fmod keeps the sign, so 725 becomes 5 and -370 becomes -10.
    r0 = std::isfinite(r0) ? std::fmod(r0, 360.0f) : 0.0f;
    r1 = std::isfinite(r1) ? std::fmod(r1, 360.0f) : 0.0f;
    yaw = prevYaw = r0;
    pitch = prevPitch = r1;

    fallDistance = tag->getFloat("FallDistance");
    if (!std::isfinite(fallDistance)) fallDistance = 0.0f;
    fireTicks = tag->getShort("Fire");
    air = tag->getShort("Air");
    onGround = tag->getByte("OnGround") != 0;

    // The box was last built at the origin, so it is rebuilt before the subclass data is read,
    // which may rely on the position.
    setPos(x, y, z);
    readAdditionalSaveData(tag);
    // A false result does not undo anything: the fields have already been overwritten.
    return tag->errorFlags == 0;
}
