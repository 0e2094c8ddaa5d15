/*
 * Plans and walks a mob's route, one step per updateAi call. A step looks the target up again from
 * its stored id, settles on a route to it, a random stroll or no change, then lets moveAlongPath
 * turn the route into yaw, walking inputs and the jump flag. Both halves share path, where null
 * means no route, and holdGround, which stops replanning and makes the mob face its target while
 * walking.
 */
#include "world/entity/PathfinderMob.h"

#include <cmath>

#include "math/Mth.h"
#include "world/level/Level.h"

namespace {

constexpr float PI = 3.1416f;

// The yaw that faces from (x, z) towards (tx, tz).
float yawTowards(float x, float z, float tx, float tz) {
    // Yaw 0 faces +z: a point due +z gives 90 - 90 = 0, one due +x gives 0 - 90 = -90. Results
    // span -270 to 90, so differences of yaws need wrapping.
    return std::atan2(tz - z, tx - x) * 180.0f / PI - 90.0f;
}

} // namespace

PathfinderMob::PathfinderMob(Level* level) : Mob(level) {}

PathfinderMob::~PathfinderMob() = default;

bool PathfinderMob::canSpawn() {
    // The default rating of 0 passes; a negative one refuses the spot.
    return Mob::canSpawn() &&
           getWalkTargetValue(Mth::floor(x), Mth::floor(box.minY), Mth::floor(z)) >= 0.0f;
}

float PathfinderMob::getWalkingSpeedModifier() {
    if (useNewAi()) return 0.7f;
    const float base = Mob::getWalkingSpeedModifier();
    return fleeTicks > 0 ? base * 2.0f : base;
}

Entity* PathfinderMob::getAttackTarget() {
    if (attackTargetId == 0 || level == nullptr) return nullptr;
    return level->getEntity(attackTargetId);
}

void PathfinderMob::setAttackTarget(Entity* target) {
    attackTargetId = target != nullptr ? target->entityId : 0;
}

float PathfinderMob::getWalkTargetValue(int, int, int) { return 0.0f; }

void PathfinderMob::checkCantSeeTarget(Entity*, float distance) {
    if (distance > 32.0f) attackTargetId = 0;
}

std::unique_ptr<Path> PathfinderMob::findPathTo(Entity* target) {
    return level->findPath(this, target, 16.0f, true, false, false, true);
}

void PathfinderMob::findRandomStrollLocation() {
    bool found = false;
    int bestX = 0, bestY = 0, bestZ = 0;
    float best = -99999.0f;
    for (int i = 0; i < 10; i++) {
        // Offsets run from -6 to 6 across and -3 to 3 in height. The cast comes before the
        // subtraction because an unsigned 0 minus 6 would wrap.
        const int tx = Mth::floor(x + (float)(random.genrand_int32() % 13u) - 6.0f);
        const int ty = Mth::floor(y + (float)(random.genrand_int32() % 7u) - 3.0f);
        const int tz = Mth::floor(z + (float)(random.genrand_int32() % 13u) - 6.0f);
        const float value = getWalkTargetValue(tx, ty, tz);
        // Strictly greater, so the first of equal ratings wins; when all tiles rate 0 that is the
        // first try.
        if (value > best) {
            best = value;
            bestX = tx;
            bestY = ty;
            bestZ = tz;
            found = true;
        }
    }
    if (found) path = level->findPath(this, bestX, bestY, bestZ, 10.0f, true, false, false, true);
}

void PathfinderMob::updateAi() {
    if (fleeTicks > 0) fleeTicks--;
    holdGround = shouldHoldGround();

    bool planned = false; // the target step settled the path: no stroll
    Entity* target = nullptr;
    if (attackTargetId != 0) {
        target = level->getEntity(attackTargetId);
        if (target == nullptr || !target->isAlive()) {
            attackTargetId = 0;
            target = nullptr;
        } else {
            // Stored before the checks below: checkCantSeeTarget may clear the id, and a later
            // store would undo that.
            attackTargetId = target->entityId;
            const float distance = target->distanceTo(this);
            if (canSee(target)) {
                checkHurtTarget(target, distance);
            } else {
                checkCantSeeTarget(target, distance);
            }
            if (holdGround) {
                planned = true;
            } else if (path == nullptr || chance(20)) {
                path = findPathTo(target);
                planned = true;
            }
        }
    } else {
        target = findAttackTarget();
        if (target != nullptr) {
            path = findPathTo(target);
            attackTargetId = target->entityId;
            if (holdGround) {
                planned = true;
            } else if (path == nullptr || chance(20)) {
                path = findPathTo(target);
                planned = true;
            }
        }
    }
    // A target forgotten just now is not looked at any more.
    if (attackTargetId == 0) target = nullptr;

    if (!planned && !holdGround) {
        // Fleeing adds a stroll every eighth tick: fleeTicks set to 20 is 19 at the first test and
        // hits at 17, 9 and 1.
        const bool due = (path == nullptr && chance(180)) || chance(120) ||
                         (fleeTicks > 0 && (fleeTicks & 7) == 1);
        if (due && getNoActionTime() < 100) findRandomStrollLocation();
    }

    moveAlongPath(target);
}

void PathfinderMob::moveAlongPath(Entity* target) {
    const int feet = Mth::floor(box.minY + 0.5f);
    const bool inWater = isInWater();
    const bool inLava = isInLava();
    pitch = 0.0f;

    if (path == nullptr || chance(100)) {
        Mob::updateAi();
        path.reset();
        return;
    }

    Vec3 point = path->currentPos(this);
    // The square of twice the width, to match the squared distance below: a width of 0.6 gives
    // 1.44, a reach of 1.2 tiles. Height is ignored.
    const float reach = boxWidth * 2.0f * boxWidth * 2.0f;
    bool arrived = false;
    while ((point.x - x) * (point.x - x) + (point.z - z) * (point.z - z) < reach) {
        // One step may pass several close points. The end is tested before currentPos is read
        // again, as a finished path has no next point.
        path->next();
        if (path->isDone()) {
            path.reset();
            jumping = false;
            arrived = true;
            break;
        }
        point = path->currentPos(this);
    }

    if (!arrived) {
        jumping = false;
        const float dy = point.y - (float)feet;
        // Wrapped before the limit so the mob turns the short way: from yaw 170 to -170 the raw
        // -340 becomes 20.
        float turn = yawTowards(x, z, point.x, point.z) - yaw;
        while (turn < -180.0f) turn += 360.0f;
        while (turn >= 180.0f) turn -= 360.0f;
        if (turn > 30.0f) turn = 30.0f;
        if (turn < -30.0f) turn = -30.0f;
        yya = getSpeed();
        yaw += turn;

        if (holdGround && target != nullptr) {
            // Face the target and split the walk along the path into the
            // forward and sideways inputs of that facing.
            const float pathYaw = yaw;
            yaw = yawTowards(x, z, target->x, target->z);
            const float a = (pathYaw - yaw) * PI / 180.0f;
            // xxa is worked out first because it needs the undivided yya. With the path 90 degrees
            // from the target's direction, xxa is -yya and the forward part about 0; at 0 degrees
            // all of it stays forward.
            xxa = -std::sin(a) * yya;
            yya = std::cos(a) * getSpeed();
        }
        if (dy > 0.0f) jumping = true;
    }

    if (target != nullptr) lookAt(target, 30.0f, 30.0f);
    // A null path here means the last point was reached in this step.
    if (collidedHorizontally && path == nullptr) jumping = true;
    if (random.nextFloat() < 0.8f && (inWater || inLava)) jumping = true;
}
