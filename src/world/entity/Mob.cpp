/*
 * Carries what living things share on top of Entity: health and damage, the swing animation,
 * sight, saved tags and links to other mobs. A hit enters at hurt, which opens an invulnerability
 * window, takes the damage through armour unless bypassArmor is set, knocks the mob back and ends
 * in die when health runs out. Events 2 and 3 are broadcast on the way, and handleEntityEvent
 * replays them on a client level, where hurt refuses to act. Attacker, victim and target are
 * remembered by entity id and looked up in the level on use.
 */
#include "world/entity/Mob.h"

#include <algorithm>
#include <cmath>

#include "math/Mth.h"
#include "nbt/CompoundTag.h"
#include "world/entity/ai/BodyControl.h"
#include "world/entity/ai/JumpControl.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/MoveControl.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/entity/ai/Sensing.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

Mob::Mob(Level* lvl) : Entity(lvl) {
    timeOffs = Mth::random() * 12398.0f;
    rotA = (Mth::random() + 1.0f) * 0.01f;
    // Both slots must be defined before anything reads them; isSneaking and isOnFire go through
    // the flags byte.
    entityData.define<signed char>(SHARED_FLAGS_ID, 0);
    entityData.define<short>(AIR_ID, 300);
    blocksBuilding = true;
    yaw = Mth::random() * 3.1416f * 2.0f;
    yHeadRot = yaw;
    stepHeight = 0.5f;
    if (level != nullptr) {
        // The remainder is taken on the unsigned number before the cast, so the start lies between
        // -99 and 0 and mobs made together get different values.
        ambientSoundTime = -(int)(level->random.genrand_int32() % 100u);
        // Seeded from the level rather than the clock, so its sounds, loot
        // and AI play the same way each time the world is played.
        random.setSeed(level->entityRandom.genrand_int32());
    }
    lookControl = std::make_unique<LookControl>(this);
    moveControl = std::make_unique<MoveControl>(this);
    jumpControl = std::make_unique<JumpControl>(this);
    bodyControl = std::make_unique<BodyControl>(this);
    navigation = std::make_unique<PathNavigation>(this, level, 16.0f);
    sensing = std::make_unique<Sensing>(this);
}

Mob::~Mob() = default;

// Has to run after construction: the constructor leaves health alone, and reset puts it at a flat
// 10 rather than the maximum.
void Mob::postInit() { health = getMaxHealth(); }

void Mob::reset() {
    Entity::reset();
    frictionScale = 1.0f;
    health = 10;
    lastHealth = 20;
    yBodyRot = yBodyRotO = 0;
    previousTilt = tilt = 0;
    hurtDir = 0;
    xxa = yya = yRotA = 0;
    jumping = false;
    lastHurt = 0;
    deathTime = 0;
    attackTime = 0;
    hurtTime = hurtDuration = 0;
    lookTime = 0;
    noActionTime = 0;
}

// ---- Entity operations ----

void Mob::lerpTo(float px, float py, float pz, float newYaw, float newPitch, int steps) {
    // Only the goal and the step count are recorded; the mob itself does not move here. py is the
    // height of the feet, and y lies positionHeight above them, hence the addition.
    lx = px;
    ly = py + positionHeight;
    lz = pz;
    lyr = newYaw;
    lxr = newPitch;
    lSteps = steps;
}

float Mob::getHeadHeight() { return boxHeight * 0.85f; }
bool Mob::isPickable() { return !removed; }
bool Mob::isPushable() { return !removed; }
bool Mob::isShootable() { return true; }
bool Mob::isSneaking() { return getSharedFlag(FLAG_SNEAKING); }
bool Mob::isAlive() { return !removed && health > 0; }
bool Mob::isOnFire() { return fireTicks > 0 || getSharedFlag(FLAG_ON_FIRE); }

void Mob::setSize(float width, float height) {
    boxWidth = width;
    boxHeight = height;
}

SynchedEntityData* Mob::getEntityData() { return &entityData; }

bool Mob::getSharedFlag(int bit) { return ((entityData.getByte(SHARED_FLAGS_ID) >> bit) & 1) != 0; }

void Mob::setSharedFlag(int bit, bool value) {
    const signed char flags = entityData.getByte(SHARED_FLAGS_ID);
    // set() marks the table dirty only when the byte changes.
    entityData.set<signed char>(SHARED_FLAGS_ID,
                                (signed char)(value ? (flags | (1 << bit)) : (flags & ~(1 << bit))));
}

void Mob::setSneaking(bool value) { setSharedFlag(FLAG_SNEAKING, value); }

// ---- damage ----

bool Mob::interpolateOnly() { return level != nullptr && level->isClientSide; }

bool Mob::hurt(Entity* source, int damage) {
    if (interpolateOnly()) return false;
    noActionTime = 0;
    // A dead mob takes no further hits, so die and its loot cannot be reached twice through this
    // method.
    if (health <= 0) return false;
    walkAnimSpeed = 1.5f;
    // With a duration of 20, a full hit sets the counter to 20 and the next full hit has to wait
    // until it is down to 10.
    if ((float)invulnerableTicks <= (float)invulnerableDuration * 0.5f) {
        lastHealth = health;
        lastHurt = damage;
        invulnerableTicks = invulnerableDuration;
        actuallyHurt(damage);
        hurtTime = hurtDuration = 10;
        hurtDir = 0;
        if (level != nullptr) level->broadcastEntityEvent(this, 2);
        markHurt();
        if (source != nullptr) {
            float dx = source->x - x;
            float dz = source->z - z;
            // Standing on the very spot still knocks the mob somewhere.
            while (dx * dx + dz * dz < 0.0001f) {
                // One draw per statement, so the order is the same on every build.
                const float x1 = Mth::random();
                const float x2 = Mth::random();
                const float z1 = Mth::random();
                const float z2 = Mth::random();
                dx = (x1 - x2) * 0.01f;
                dz = (z1 - z2) * 0.01f;
            }
            // atan2 gives the direction to the source in radians; 57.296 turns it into degrees,
            // and subtracting yaw makes it relative to the mob's facing.
            hurtDir = std::atan2(dz, dx) * 57.296f - yaw;
            knockback(source, damage, dx, dz);
            if (source->isMob()) setLastHurtByMob(static_cast<Mob*>(source));
        } else {
            hurtDir = (float)((int)(Mth::random() * 2.0f) * 180);
        }
        if (level != nullptr) {
            // Chosen after the damage is taken, so a deadly hit plays the death sound instead of
            // the hurt sound.
            const char* sound = health > 0 ? getHurtSound() : getDeathSound();
            if (sound != nullptr) level->playSound(this, sound, getSoundVolume(), getVoicePitch());
        }
        if (health <= 0) die(source);
        return true;
    }
    // Inside the first half of the window only the part above the last
    // hit counts.
    if (damage <= lastHurt) return false;
    // After a hit of 5, a hit of 7 takes 2 more and raises lastHurt to 7, so another 7 in the same
    // window does nothing. This path does not refill the window, and it sends no hurt event, sound
    // or knockback.
    actuallyHurt(damage - lastHurt);
    lastHurt = damage;
    hurtDir = 0;
    if (health <= 0) die(source);
    return true;
}

void Mob::animateHurt() {
    hurtTime = hurtDuration = 10;
    hurtDir = 0;
}

// dx and dz point towards the source, so subtracting them pushes the mob away. With dx 3 and dz 4
// the length is 5, and a mob at rest gets motionX -0.24, motionZ -0.32 and motionY 0.4. The length
// must not be zero, which is why hurt redraws an offset that is too small.
void Mob::knockback(Entity*, int, float dx, float dz) {
    const float d = std::sqrt(dx * dx + dz * dz);
    motionX = motionX / 2.0f - dx / d * 0.4f;
    motionZ = motionZ / 2.0f - dz / d * 0.4f;
    motionY = motionY / 2.0f + 0.4f;
    if (motionY > 0.4f) motionY = 0.4f;
}

// Each armour point takes off a twenty-fifth, and the remainder is carried in dmgSpill so that
// rounding loses nothing over time. With armour 5, hits of 4 cost 3, 3, 3, 3 and then 4, together
// 16 of 20. The armour value is read before hurtArmor runs, so a change made there counts from the
// next hit.
int Mob::getDamageAfterArmorAbsorb(int damage) {
    const int v = damage * (25 - getArmorValue()) + dmgSpill;
    hurtArmor(damage);
    dmgSpill = v % 25;
    return v / 25;
}

void Mob::actuallyHurt(int damage) {
    if (bypassArmor) {
        health -= damage;
    } else {
        health -= getDamageAfterArmorAbsorb(damage);
    }
}

// A dead mob is not revived. The window is set to half its duration, which is exactly where hurt
// accepts a full hit again, so healing never shields the mob from the next one.
void Mob::heal(int amount) {
    if (health <= 0) return;
    health = std::min(getMaxHealth(), health + amount);
    invulnerableTicks = invulnerableDuration / 2;
}

void Mob::die(Entity* source) {
    if (deathScore > 0 && source != nullptr) source->awardKillScore(this, deathScore);
    // The score is awarded above this line on either side, while loot and the event need a level
    // that is not a client copy. That also stops the replayed death in handleEntityEvent from
    // broadcasting again.
    if (level == nullptr || level->isClientSide) return;
    if (!isBaby()) dropDeathLoot();
    level->broadcastEntityEvent(this, 3);
}

void Mob::dropDeathLoot() {
    const int id = getDeathLoot();
    if (id <= 0) return;
    // Gives 0, 1 or 2 items, each dropped as an entity of its own.
    const int n = (int)(random.genrand_int32() % 3u);
    for (int i = 0; i < n; i++) spawnAtLocation(id, 1);
}

void Mob::outOfWorld() {
    const int before = health;
    hurt(nullptr, 4);
    // The void always bites, also through the invulnerability window.
    if (health >= before) actuallyHurt(4);
}

void Mob::causeFallDamage(float distance) {
    // The first three tiles are free and any part of a further tile counts whole: a fall of 3.0
    // does nothing, 3.2 costs 1, and 7.5 costs 5 and plays the big sound.
    const int damage = (int)std::ceil(distance - 3.0f);
    if (damage <= 0 || level == nullptr) return;
    level->playSound(this, damage > 4 ? "damage.fallbig" : "damage.fallsmall", 0.75f, 1.0f);
    hurt(nullptr, damage);
    // Taking off positionHeight gives the feet, and 0.2 further down reaches the tile landed on.
    const int id = level->getTile(Mth::floor(x), Mth::floor(y - 0.2f - positionHeight), Mth::floor(z));
    if (id > 0 && id < Tile::NUM_TILES && Tile::tiles[id] != nullptr && Tile::tiles[id]->soundType != nullptr) {
        const Tile::SoundType* sound = Tile::tiles[id]->soundType;
        level->playSound(this, sound->stepSound, sound->volume * 0.5f, sound->pitch * 0.75f);
    }
}

// Event 2 shows a hit without taking health; event 3 sets health to 0, so that isAlive turns false
// on this side too. Other values do nothing here.
void Mob::handleEntityEvent(signed char event) {
    if (event == 2) {
        hurtDir = 0;
        invulnerableTicks = invulnerableDuration;
        hurtTime = hurtDuration = 10;
        const char* sound = getHurtSound();
        if (level != nullptr && sound != nullptr) level->playSound(this, sound, getSoundVolume(), getVoicePitch());
        hurt(nullptr, 0);
    } else if (event == 3) {
        const char* sound = getDeathSound();
        if (level != nullptr && sound != nullptr) level->playSound(this, sound, getSoundVolume(), getVoicePitch());
        health = 0;
        die(nullptr);
    }
}

// ---- saving ----

void Mob::addAdditonalSaveData(CompoundTag* tag) {
    tag->putShort("Health", (short)health);
    tag->putShort("HurtTime", (short)hurtTime);
    tag->putShort("DeathTime", (short)deathTime);
    tag->putShort("AttackTime", (short)attackTime);
}

void Mob::readAdditionalSaveData(CompoundTag* tag) {
    // A mob saved without its health is whole rather than dead on arrival.
    health = tag->contains("Health") ? tag->getShort("Health") : getMaxHealth();
    hurtTime = tag->getShort("HurtTime");
    deathTime = tag->getShort("DeathTime");
    attackTime = tag->getShort("AttackTime");
}

// ---- senses and queries ----

bool Mob::canSee(Entity* entity) {
    if (level == nullptr || entity == nullptr) return false;
    const HitResult hit = level->clip(Vec3(x, y + getHeadHeight(), z),
                                      Vec3(entity->x, entity->y + entity->getHeadHeight(), entity->z),
                                      false, false);
    return hit.type == HitResult::NOTHING;
}

// Checks the tile at the feet and the one above, so a mob standing just below the lowest ladder
// tile already counts as on it.
bool Mob::onLadder() {
    if (level == nullptr || Tile::ladder == nullptr) return false;
    const int tx = Mth::floor(x), ty = Mth::floor(box.minY), tz = Mth::floor(z);
    const int ladder = Tile::ladder->id;
    return level->getTile(tx, ty, tz) == ladder || level->getTile(tx, ty + 1, tz) == ladder;
}

// Two separate statements fix the order of the draws, which a single expression would leave to the
// compiler. The pitch varies by up to 0.2 around 1.0, or around 1.5 for a baby.
float Mob::getVoicePitch() {
    const float a = random.nextFloat();
    const float b = random.nextFloat();
    return (a - b) * 0.2f + (isBaby() ? 1.5f : 1.0f);
}

void Mob::playAmbientSound() {
    const char* sound = getAmbientSound();
    if (sound != nullptr && level != nullptr) level->playSound(this, sound, getSoundVolume(), getVoicePitch());
}

const TextureUVCoordinateSet* Mob::getItemInHandIcon(const ItemInstance* item, int) {
    if (item == nullptr || item->isNull()) return nullptr;
    const int id = item->getId();
    if (id <= 0 || id >= Item::MAX_ITEMS || Item::items[id] == nullptr) return nullptr;
    return item->getIcon(Item::items[id]->getAnimationFrameFor(this), false);
}

// The qualified call runs Entity's tick whatever override the object has.
void Mob::superTick() { Entity::tick(); }

HitResult Mob::pick(float range, float partialTick, bool liquids) {
    if (level == nullptr) return HitResult();
    const Vec3 from = getPos(partialTick);
    const Vec3 dir = getViewVector(partialTick);
    const Vec3 to(from.x + dir.x * range, from.y + dir.y * range, from.z + dir.z * range);
    return level->clip(from, to, liquids, false);
}

// All three tests use the current box, so the mob has to be placed with setPos or moveTo before
// asking.
bool Mob::canSpawn() {
    if (level == nullptr) return false;
    return level->isUnobstructed(box) && level->getCubes(this, box, nullptr).empty() &&
           !level->containsAnyLiquid(box);
}

float Mob::getAttackAnim(float a) {
    float d = attackAnim - oAttackAnim;
    // When a swing ends, attackAnim drops back to 0 and the difference turns negative; adding 1
    // lets the motion run on to its end. From 0.875 to 0 with a at 0.5, the result is 0.9375
    // instead of a jump backwards.
    if (d < 0.0f) d += 1.0f;
    return oAttackAnim + d * a;
}

Vec3 Mob::getPos(float a) {
    if (a == 1.0f) return Vec3(x, y, z);
    return Vec3(prevX + (x - prevX) * a, prevY + (y - prevY) * a, prevZ + (z - prevZ) * a);
}

Vec3 Mob::getLookAngle() { return getViewVector(1.0f); }

Vec3 Mob::getViewVector(float a) {
    float viewYaw = yaw, viewPitch = pitch;
    if (a != 1.0f) {
        viewYaw = prevYaw + (yaw - prevYaw) * a;
        viewPitch = prevPitch + (pitch - prevPitch) * a;
    }
    // Yaw 0 with pitch 0 looks along +z, yaw 90 along -x, and a positive pitch looks down.
    const float ry = -viewYaw * 0.017453f - 3.1416f;
    const float rx = -viewPitch * 0.017453f;
    const float c = std::cos(rx);
    return Vec3(-c * std::sin(ry), std::sin(rx), -c * std::cos(ry));
}

void Mob::swing() {
    // A swing in its first steps, 0 to 2, is left to run; a later one may start over. The start is
    // -1 because updateAttackAnim counts up before it uses the value, so the first step is 0.
    if (!swinging || swingTime < 0 || swingTime > 2) {
        swingTime = -1;
        swinging = true;
    }
}

void Mob::updateAttackAnim() {
    if (swinging) {
        swingTime++;
        // The steps run from 0 to 7, so attackAnim climbs from 0 to 0.875 and returns to 0 on the
        // eighth.
        if (swingTime >= 8) {
            swingTime = 0;
            swinging = false;
        }
    } else {
        swingTime = 0;
    }
    attackAnim = (float)swingTime / 8.0f;
}

// ---- relations ----

Mob* Mob::updateMobId(int& id) {
    if (id > 0 && level != nullptr) {
        if (Mob* found = level->getMob(id)) return found;
    }
    id = 0;
    return nullptr;
}

Mob* Mob::getLastHurtByMob() { return updateMobId(lastHurtByMobId); }

void Mob::setLastHurtByMob(Mob* mob) {
    lastHurtByMobId = mob != nullptr ? mob->entityId : 0;
    lastHurtByMobTime = mob != nullptr ? 60 : 0;
}

Mob* Mob::getLastHurtMob() { return updateMobId(lastHurtMobId); }

void Mob::setLastHurtMob(Entity* entity) {
    // Null or something that is not a mob leaves the earlier id in place, unlike setLastHurtByMob,
    // where null clears it.
    if (entity != nullptr && entity->isMob()) lastHurtMobId = entity->entityId;
}

// Unlike updateMobId, a failed lookup leaves targetId as it was.
Mob* Mob::getTarget() {
    if (targetId == 0 || level == nullptr) return nullptr;
    return level->getMob(targetId);
}

void Mob::setTarget(Mob* target) { targetId = target != nullptr ? target->entityId : 0; }

// Only remembers the victim; no damage is dealt here, and false tells the caller so.
bool Mob::doHurtTarget(Entity* target) {
    setLastHurtMob(target);
    return false;
}

void Mob::teleportTo(float px, float py, float pz) { moveTo(px, py, pz, yaw, pitch); }

void Mob::jumpFromGround() { motionY = 0.42f; }

float Mob::getSpeed() { return useNewAi() ? speed : getBaseSpeed(); }

void Mob::setSpeed(float value) {
    speed = value;
    // The value also becomes the forward input, while getSpeed returns the stored one only when
    // useNewAi holds.
    yya = value;
}

bool Mob::isFollowingPath() { return !navigation->isDone(); }

void Mob::tickNavigation() {
    // Mobs are often made before they are put into a level.
    navigation->setLevel(level);
    navigation->tick();
}
