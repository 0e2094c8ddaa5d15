// The mob's tick: network interpolation and body turning, the base tick's
// timers and broadcasts, both AI styles and the movement physics.

#include <cmath>

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/BodyControl.h"
#include "world/entity/ai/JumpControl.h"
#include "world/entity/ai/LookControl.h"
#include "world/entity/ai/MoveControl.h"
#include "world/entity/ai/Sensing.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/LevelBroadcaster.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

constexpr ParticleType BUBBLE = (ParticleType)1;
constexpr ParticleType EXPLODE = (ParticleType)4;

// Into [-180, 180); fmod first, so no angle keeps a loop turning.
float wrapInto180(float a) {
    // fmod keeps the sign, so both ends need a correction: 270 becomes -90, and -190 becomes 170.
    float r = std::fmod(a, 360.0f);
    if (r >= 180.0f) r -= 360.0f;
    if (r < -180.0f) r += 360.0f;
    return r;
}

// Moves the previous angle by whole turns so that current - previous lies
// in [-180, 180): an angle that wraps draws no jump.
void alignPrevious(float current, float& previous) {
    const float d = current - previous;
    // A NaN or infinite difference would otherwise be written into the previous angle and stay
    // there.
    if (!std::isfinite(d)) return;
    // With current 10 and previous 350, d is -340 and floor(-160 / 360) is -1, so previous becomes
    // -10 and the difference 20.
    previous += std::floor((d + 180.0f) / 360.0f) * 360.0f;
}

// The isPlayer() test has to come first, because the cast is valid only for a player.
bool isSleepingPlayer(Entity* e) { return e->isPlayer() && static_cast<Player*>(e)->isSleeping(); }

} // namespace

void Mob::tick() {
    Entity::tick();
    if (!interpolateOnly()) setSharedFlag(FLAG_ON_FIRE, fireTicks > 0);

    // The timer is set to 59 on one tick and reaches zero 59 ticks later, so one arrow drops off
    // every 60 ticks.
    if (arrowCount > 0) {
        if (removeArrowTime < 1) removeArrowTime = 59;
        else if (--removeArrowTime == 0) arrowCount--;
    }

    // Each tick covers 1/n of what is left while n counts down, which gives equal steps: 9 blocks
    // in 3 steps go 9/3, 6/2, 3/1. The last step has n = 1 and lands on the target. Yaw goes the
    // short way round.
    if (lSteps > 0) {
        const float n = (float)lSteps;
        const float dYaw = wrapInto180(lyr - yaw);
        lSteps--;
        const float newYaw = yaw + dYaw / n;
        const float newPitch = pitch + (lxr - pitch) / n;
        setPos(x + (lx - x) / n, y + (ly - y) / n, z + (lz - z) / n);
        setRot(newYaw, newPitch);
    }

    aiStep();

    const float dx = x - prevX;
    const float dz = z - prevZ;
    const float d = std::sqrt(dx * dx + dz * dz);
    float walk = 0.0f;
    float runTarget = 0.0f;
    float bodyTarget = yBodyRot;
    oRun = run;
    // Slower than 0.05 a tick counts as standing, and the body keeps its heading. Otherwise it
    // turns to the direction of travel; moving along +z gives 90 - 90 = 0.
    if (d > 0.05f) {
        walk = d * 3.0f;
        runTarget = 1.0f;
        bodyTarget = std::atan2(dz, dx) * 57.296f - 90.0f;
    }
    // During a swing the body turns to where the mob faces, whatever direction it walks.
    if (attackAnim > 0.0f) bodyTarget = yaw;
    if (!onGround) runTarget = 0.0f;
    run += (runTarget - run) * 0.3f;

    if (useNewAi()) {
        bodyControl->clientTick();
    } else {
        turnBody(bodyTarget, walk);
    }

    // This has to come before updateWalkAnim, which reads yBodyRot - yBodyRotO as a turn; a wrap
    // from 359 to 1 would otherwise swing the legs as if the mob had spun round.
    alignPrevious(yaw, prevYaw);
    alignPrevious(yBodyRot, yBodyRotO);
    alignPrevious(pitch, prevPitch);
    alignPrevious(yHeadRot, yHeadRotO);

    updateWalkAnim();
    animStep += walk;
}

// Moves the body 30% of the way to its target, then limits how far the head may be twisted from
// it. With body 0, target 90 and yaw 90, the body would reach 27, leaving a twist of 63. That is
// under 75, but over 50, so a fifth of it is added and the body ends at 39.6.
void Mob::turnBody(float bodyTarget, float& walk) {
    const float diff = wrapInto180(bodyTarget - yBodyRot);
    float head = wrapInto180(yaw - (yBodyRot + diff * 0.3f));
    // Has to be read before the clamp, which would hide any twist beyond 75. A mob walking
    // backwards gets a negative walk, so animStep runs in reverse.
    const bool behind = head < -90.0f || head >= 90.0f;
    if (head < -75.0f) head = -75.0f;
    if (head > 75.0f) head = 75.0f;
    yBodyRot = yaw - head;
    if (head * head > 2500.0f) yBodyRot += head * 0.2f;
    if (behind) walk = -walk;
}

void Mob::baseTick() {
    oAttackAnim = attackAnim;
    Entity::baseTick();

    // A sound is tried on every 16th count with a chance of (t + 1) / 2000, about 8% at t = 160.
    // After a sound the counter restarts below zero, where the draw cannot succeed, so the
    // interval is a guaranteed silence.
    const int t = ambientSoundTime++;
    if (t % 16 == 0 && (int)(random.genrand_int32() % 2000u) < t + 1) {
        ambientSoundTime = -getAmbientSoundInterval();
        playAmbientSound();
    }

    if (level != nullptr && isAlive() && isInWall()) hurt(nullptr, 1);

    if (level != nullptr && isAlive() && isUnderLiquid(Material::water) && !isWaterMob()) {
        // Air runs below zero to -19 before the mob is hurt, then restarts at 0, so drowning hurts
        // once every 20 ticks.
        if (air == -19) {
            air = 0;
            for (int i = 0; i < 8; i++) {
                // One draw per statement, so the order is the same on every build.
                const float x1 = random.nextFloat();
                const float x2 = random.nextFloat();
                const float y1 = random.nextFloat();
                const float y2 = random.nextFloat();
                const float z1 = random.nextFloat();
                const float z2 = random.nextFloat();
                const float ox = x1 - x2;
                const float oy = y1 - y2;
                const float oz = z1 - z2;
                level->addParticle(BUBBLE, x + ox, y + oy, z + oz, motionX, motionY, motionZ, 0);
            }
            hurt(nullptr, 2);
        } else {
            air--;
        }
        // Going under throws the rider off a mob, but not off other mounts.
        if (!interpolateOnly() && mount != nullptr && mount->isMob()) ride(nullptr);
    } else {
        air = maxAir;
    }
    // The HUD's air row and the joined clients read the synchronised copy.
    entityData.set<short>(AIR_ID, static_cast<short>(air));

    previousTilt = tilt;
    if (attackTime > 0) attackTime--;
    if (hurtTime > 0) hurtTime--;
    if (invulnerableTicks > 0) invulnerableTicks--;

    // The attacker is forgotten once the timer has run down to zero.
    if (lastHurtByMobId > 0) {
        if (lastHurtByMobTime < 1) setLastHurtByMob(nullptr);
        else lastHurtByMobTime--;
    }

    if (health <= 0) {
        deathTime++;
        // The body stays for 20 ticks and goes on the 21st. The kind's beforeRemove hook runs
        // ahead of the removal.
        if (deathTime > 20) {
            beforeRemove();
            remove();
            if (level != nullptr) {
                for (int i = 0; i < 20; i++) {
                    const float px = x + random.nextFloat() * boxWidth * 2.0f - boxWidth;
                    const float py = y + random.nextFloat() * boxHeight;
                    const float pz = z + random.nextFloat() * boxWidth * 2.0f - boxWidth;
                    float m[3];
                    for (float& v : m) {
                        const float a = random.nextFloat(), b = random.nextFloat();
                        // The product of two draws from -1 to 1 gathers near zero, so most puffs
                        // drift slowly and none faster than 0.02 on an axis.
                        v = (2.0f * a - 1.0f) * (2.0f * b - 1.0f) * 0.02f;
                    }
                    level->addParticle(EXPLODE, px, py, pz, m[0], m[1], m[2], 0);
                }
            }
        }
    }

    // tick() measures this tick's turning against these copies, in alignPrevious and in
    // updateWalkAnim.
    animStepO = animStep;
    prevYaw = yaw;
    yBodyRotO = yBodyRot;
    prevPitch = pitch;
    yHeadRotO = yHeadRot;

    sendMovementPackets();
}

void Mob::sendMovementPackets() {
    if (level == nullptr || level->isClientSide || level->rakNetInstance == nullptr) return;
    LevelBroadcaster* net = level->rakNetInstance;
    // Compares with the last values sent, not with the last tick, so slow movement adds up: at
    // 0.04 a tick along x, the third tick exceeds 0.1 and is sent.
    if (sendsMovement &&
        (std::fabs(x - sentX) > 0.1f || std::fabs(y - sentY) > 0.05f || std::fabs(z - sentZ) > 0.1f ||
         std::fabs(sentXRot - pitch) > 1.0f || std::fabs(sentYRot - yaw) > 1.0f)) {
        net->sendMoveEntityPosRot(entityId, x, y - positionHeight, z, yaw, pitch);
        sentX = x;
        sentY = y;
        sentZ = z;
        sentXRot = pitch;
        sentYRot = yaw;
    }
    const float ex = motionX - sentXd, ey = motionY - sentYd, ez = motionZ - sentZd;
    // Squared length of the change, so the limit 0.0004 stands for a change of 0.02.
    const float e = ex * ex + ey * ey + ez * ez;
    // A mob that stopped sends its zero motion once.
    if (e > 0.0004f || (e > 0.0f && motionX == 0.0f && motionY == 0.0f && motionZ == 0.0f)) {
        sentXd = motionX;
        sentYd = motionY;
        sentZd = motionZ;
        net->sendSetEntityMotion(entityId, motionX, motionY, motionZ);
    }
    // A full turn is 256 steps, so 90 degrees is 64. The comparison uses the whole number and only
    // the packet is cut to a byte, where 270 degrees (192) becomes -64.
    const int h = Mth::floor(yHeadRot * 256.0f / 360.0f);
    if (std::abs(h - sentYHeadRot) > 3) {
        net->sendRotateHead(entityId, (signed char)h);
        sentYHeadRot = h;
    }
}

void Mob::rideTick() {
    Entity::rideTick();
    oRun = run;
    run = 0.0f;
    fallDistance = 0.0f;
}

// ---- AI ----

void Mob::aiStep() {
    // A dead mob loses its inputs but still reaches travel() below, so its body goes on falling
    // and sliding. On a client the AI is skipped and the inputs are left as they are.
    if (isImmobile()) {
        jumping = false;
        xxa = yya = yRotA = 0.0f;
    } else if (!interpolateOnly()) {
        if (useNewAi()) {
            newServerAiStep();
        } else {
            updateAi();
            yHeadRot = yaw;
        }
    }

    if (jumping) {
        if (isInWater() || isInLava()) {
            // More than the 0.02 that travel() takes off in liquid, so holding jump lifts the mob.
            motionY += 0.04f;
        } else if (onGround) {
            jumpFromGround();
        }
    }

    xxa *= 0.98f;
    yya *= 0.98f;
    // Wander turns fade out instead of stopping: a yRotA of 10 adds up to about 100 degrees if no
    // new turn is drawn.
    yRotA *= 0.9f;

    // The modifier is meant for this one travel() call. Without the restore it would compound each
    // tick: 0.02, 0.014, 0.0098.
    const float keptFlyingSpeed = flyingSpeed;
    flyingSpeed *= getWalkingSpeedModifier();
    travel(xxa, yya);
    flyingSpeed = keptFlyingSpeed;

    pushEntities();
}

void Mob::updateAi() {
    noActionTime++;
    checkDespawn();
    xxa = yya = 0.0f;

    if (random.nextFloat() < 0.02f) {
        Player* nearest = level != nullptr ? level->getNearestPlayer(this, 8.0f) : nullptr;
        if (nearest != nullptr) {
            lookingAtId = nearest->entityId;
            lookTime = 10 + (int)(random.genrand_int32() % 20u);
        } else {
            yRotA = (random.nextFloat() - 0.5f) * 20.0f;
        }
    }

    if (lookingAtId != 0) {
        // The id is cleared first and set again only if the entity still exists, time is left and
        // it is within 8 blocks (64 squared).
        Entity* seen = level != nullptr ? level->getEntity(lookingAtId) : nullptr;
        lookingAtId = 0;
        if (seen != nullptr) {
            lookAt(seen, 10.0f, (float)getMaxHeadXRot());
            if (lookTime-- >= 1 && !seen->removed && seen->distanceToSqr(this) <= 64.0f) {
                lookingAtId = seen->entityId;
            }
        }
    } else {
        if (random.nextFloat() < 0.05f) yRotA = (random.nextFloat() - 0.5f) * 20.0f;
        yaw += yRotA;
        pitch = defaultLookAngle;
    }

    if (isInWater() || isInLava()) jumping = random.nextFloat() < 0.8f;
}

// The order matters: sensing is reset before anything asks it, targets are chosen before the goals
// run, and the controls come last to act on what was set this tick. Jumping is cleared first, so a
// jump has to be asked for anew each tick.
void Mob::newServerAiStep() {
    noActionTime++;
    checkDespawn();
    jumping = false;
    sensing->reset();
    targetSelector.tick();
    goalSelector.tick();
    tickNavigation();
    serverAiMobStep();
    moveControl->tick();
    lookControl->tick();
    jumpControl->tick();
}

void Mob::checkDespawn() {
    checkDespawn(level != nullptr ? level->getNearestPlayer(this, -1.0f) : nullptr);
}

void Mob::checkDespawn(Mob* player) {
    if (player == nullptr) return;
    const float dx = player->x - x, dy = player->y - y, dz = player->z - z;
    const float d2 = dx * dx + dy * dy + dz * dz;
    const bool removable = removeWhenFarAway();
    // Beyond 96 blocks (9216 squared) a removable mob goes at once. Beyond 32 it needs over 600
    // idle ticks and then a 1 in 800 draw per tick. The draw comes before the other tests, so
    // reordering them changes the random sequence.
    if (removable && d2 > 9216.0f) remove();
    if (noActionTime > 600 && random.genrand_int32() % 800u == 0 && removable && d2 > 1024.0f) {
        remove();
        return;
    }
    // Only a player close by keeps the idle count down; a mob left alone
    // long enough far from everyone may go.
    if (d2 <= 1024.0f) noActionTime = 0;
}

void Mob::lookAt(Entity* e, float maxYawStep, float maxPitchStep) {
    const float dx = e->x - x;
    const float dz = e->z - z;
    // Aims from the eyes at the middle of the other's box, not at its feet or head.
    const float dy = (e->box.minY + e->box.maxY) * 0.5f - (y + getHeadHeight());
    const float h = std::sqrt(dx * dx + dz * dz);
    const float yawTarget = std::atan2(dz, dx) * 180.0f / 3.1416f;
    const float pitchTarget = std::atan2(dy, h) * 180.0f / 3.1416f;
    float p = Mth::wrapDegrees(pitchTarget - pitch);
    if (p > maxPitchStep) p = maxPitchStep;
    if (p < -maxPitchStep) p = -maxPitchStep;
    pitch = -(pitch + p);
    // The turn is limited per call: if 35 degrees are needed and the step is 10, the yaw moves by
    // 10.
    float t = Mth::wrapDegrees(yawTarget - 90.0f - yaw);
    if (t > maxYawStep) t = maxYawStep;
    if (t < -maxYawStep) t = -maxYawStep;
    yaw += t;
}

void Mob::pushEntities() {
    if (level == nullptr || isSleepingPlayer(this)) return;
    const AABB area(box.minX - 0.2f, box.minY, box.minZ - 0.2f, box.maxX + 0.2f, box.maxY, box.maxZ + 0.2f);
    // The query's buffer is shared; push() may ask the level again.
    const std::vector<Entity*> near = *level->getEntities(this, area);
    for (Entity* e : near) {
        // The list is a copy, so an entity in it may have been removed by an earlier push.
        if (e->removed || isSleepingPlayer(e) || !e->isPushable()) continue;
        e->push(this);
    }
}

void Mob::updateWalkAnim() {
    const bool excited = isOnFire() || hurtTime != 0;
    const float full = excited ? 1.5f : 1.0f;
    const float airborne = excited ? 0.525f : 0.35f;
    const float top = (!onGround && motionY > 0.0f) ? airborne : full;
    walkAnimSpeedO = walkAnimSpeed;
    const float dx = x - prevX, dz = z - prevZ;
    const float d = 4.0f * std::sqrt(dx * dx + dz * dz);
    float target;
    if (d == 0.0f) {
        // Turning in place also moves the legs.
        const float t = std::fabs(yBodyRot - yBodyRotO) * 0.15f;
        target = t <= 0.5f ? top * t : top * 0.5f;
    } else {
        // d is four times the distance, so a quarter of a block per tick already gives the full
        // swing.
        target = d <= 1.0f ? top * d : top;
    }
    walkAnimSpeed += (target - walkAnimSpeed) * 0.4f;
    walkAnimPos += walkAnimSpeed;
}

// ---- movement ----

float Mob::groundFriction() {
    if (!onGround || level == nullptr) return 0.91f;
    // Looks half a block below the feet to find the tile that carries the mob.
    const int id = level->getTile(Mth::floor(x), Mth::floor(box.minY - 0.5f), Mth::floor(z));
    if (id > 0 && id < Tile::NUM_TILES && Tile::tiles[id] != nullptr) return Tile::tiles[id]->friction * 0.91f;
    // The same result as a tile with friction 0.6, since 0.6 * 0.91 = 0.546.
    return 0.546f;
}

void Mob::travel(float xa, float ya) {
    // isInWater pushes with the current on every call, so ask once.
    const bool water = isInWater();
    if (water || isInLava()) {
        const float damping = water ? 0.8f : 0.5f;
        // The ledge test below measures its 0.6 of climb from the height before the move.
        const float y0 = y;
        moveRelative(xa, ya, 0.02f);
        move(motionX, motionY, motionZ);
        motionX *= damping;
        motionY = motionY * damping - 0.02f;
        motionZ *= damping;
        // A swimmer bumping a ledge it can reach climbs out.
        if (collidedHorizontally && isFree(motionX, motionY + 0.6f - y + y0, motionZ)) motionY = 0.3f;
        return;
    }

    float friction = groundFriction();
    const float s = useNewAi() ? speed : getBaseSpeed();
    const float m = getWalkingSpeedModifier();
    if (onGround) {
        // 0.16277 is 0.546 cubed, so on ordinary ground the factor is 1 and the push is m * s. On
        // slippery ground with friction 0.8918 it falls to about 0.23, and the mob is slow to get
        // going.
        moveRelative(xa, ya, 0.16277f / (friction * friction * friction) * (m * s));
    } else {
        moveRelative(xa, ya, flyingSpeed);
    }
    friction = groundFriction();

    // On a ladder the descent is capped at 0.15 a tick, sneaking stops it, and no fall distance
    // builds up.
    if (onLadder()) {
        fallDistance = 0.0f;
        if (motionY < -0.15f) motionY = -0.15f;
        if (isSneaking() && motionY < 0.0f) motionY = 0.0f;
    }
    move(motionX, motionY, motionZ);
    // onLadder() is asked again because move() may have changed the position. Pressing against the
    // wall climbs at 0.1176, which equals (0.2 - 0.08) * 0.98.
    if (collidedHorizontally && onLadder()) {
        motionY = 0.1176f;
    } else {
        // Gravity, then drag: a long fall approaches 3.92 blocks a tick, where both cancel out.
        motionY = (motionY - 0.08f) * 0.98f;
    }
    motionX *= friction * frictionScale;
    motionZ *= friction * frictionScale;
}
