/*
 * Gives hostile mobs their targets, melee hits and spawn rule. A target comes either from
 * findAttackTarget(), which wants a visible player within 16 blocks, or from hurt(), which turns
 * the monster on its attacker. checkHurtTarget() then gates each hit by cool-down, distance and
 * height before doHurtTarget() deals it.
 */
#include "world/entity/monster/Monster.h"

#include "math/Mth.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/LightLayer.h"

Monster::Monster(Level* level) : PathfinderMob(level) { rendererId = 3; }

void Monster::tick() {
    PathfinderMob::tick();
    if (level != nullptr && !level->isClientSide && level->difficulty == 0) remove();
}

void Monster::aiStep() {
    updateAttackAnim();
    // Standing in the light counts as idling twice as fast, so a monster
    // caught in daylight is soon ready to despawn.
    if (getBrightness(1.0f) > 0.5f) noActionTime += 2;
    PathfinderMob::aiStep();
}

bool Monster::hurt(Entity* source, int damage) {
    if (!PathfinderMob::hurt(source, damage)) return false;
    // Only damage that took effect provokes; a hit from itself, its rider or its mount does not.
    if (source != this && source != rider && source != mount) setAttackTarget(source);
    return true;
}

Entity* Monster::findAttackTarget() {
    if (level == nullptr) return nullptr;
    Entity* player = level->getNearestPlayer(this, 16.0f);
    return player != nullptr && canSee(player) ? player : nullptr;
}

void Monster::checkHurtTarget(Entity* target, float distance) {
    if (attackTime > 0 || distance >= 2.0f) return;
    // The boxes must overlap in height; merely touching edges is no hit.
    if (target->box.maxY <= box.minY || target->box.minY >= box.maxY) return;
    attackTime = getAttackTime();
    doHurtTarget(target);
}

bool Monster::doHurtTarget(Entity* target) {
    swing();
    return target->hurt(this, attackDamage);
}

int Monster::getAttackDamage(Entity*) { return attackDamage; }

float Monster::getWalkTargetValue(int x, int y, int z) {
    return level != nullptr ? 0.5f - level->getBrightness(x, y, z) : 0.0f;
}

bool Monster::isDarkEnoughToSpawn() {
    if (level == nullptr) return false;
    const int tx = Mth::floor(x), ty = Mth::floor(box.minY), tz = Mth::floor(z);
    const int sky = level->getBrightness(LightLayer::Sky, tx, ty, tz);
    // Sky light 15 passes on a draw of 15 to 31, which is 17 chances in 32.
    if ((int)(random.genrand_int32() & 31u) < sky) return false;
    const int raw = level->getRawBrightness(tx, ty, tz);
    // A raw brightness of 4 passes half the time; 8 or more never passes, since the draw ends at
    // 7.
    return (int)(random.genrand_int32() & 7u) >= raw;
}

bool Monster::canSpawn() { return isDarkEnoughToSpawn() && PathfinderMob::canSpawn(); }
