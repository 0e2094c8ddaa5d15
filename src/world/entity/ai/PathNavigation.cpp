/*
 * Plans a route, shortens it while the mob walks and passes one point at a time to the move
 * control. A moveTo that has a path ends in the overload taking it, which stores the path and
 * starts the stuck window. From then on tick drives the work: updatePath moves the path's index
 * forward or drops the path, and the node at the index becomes the next wish. Shortcuts come from
 * canMoveDirectly, which tests floor and body room cell by cell. The move control forgets its wish
 * after one tick, so tick must keep running.
 */
#include "world/entity/ai/PathNavigation.h"

#include <cmath>
#include <limits>

#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/ai/MoveControl.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

constexpr int STUCK_TICKS = 100;
constexpr float STUCK_DISTANCE_SQR = 2.25f; // 1.5 tiles

bool isWaterTile(int id) {
    return (Tile::water != nullptr && id == Tile::water->id) ||
           (Tile::calmWater != nullptr && id == Tile::calmWater->id);
}

// Null stands for id 0, an id outside the table or an empty slot; canWalkOn reads it as a missing
// floor, canWalkAbove as free room.
Tile* tileOf(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

// Whether the column centre (i + 0.5, j + 0.5) lies ahead of the start along
// the walking direction; cells behind it are never tested, so a mob can
// leave the ledge it stands on.
bool ahead(int i, int j, const Vec3& from, float dx, float dz) {
    // The sign of a dot product decides. Walking along +x from x = 0.5, cell 0 gives 0 and is
    // tested, cell -1 gives -1 and is skipped.
    return ((float)i + 0.5f - from.x) * dx + ((float)j + 0.5f - from.z) * dz >= 0.0f;
}

} // namespace

PathNavigation::PathNavigation(Mob* mob, Level* level, float range)
    : mob(mob), level(level), range(range) {}

PathNavigation::~PathNavigation() = default;

Level* PathNavigation::world() const { return level != nullptr ? level : mob->level; }

bool PathNavigation::canUpdatePath() { return mob->onGround || (canFloat && isInLiquid()); }

bool PathNavigation::isInLiquid() { return mob->isInWater() || mob->isInLava(); }

bool PathNavigation::moveTo(float x, float y, float z, float newSpeed) {
    // The null path makes the last overload drop the current one.
    if (!canUpdatePath()) return moveTo(std::unique_ptr<Path>(), newSpeed);
    return moveTo(createPath(x, y, z), newSpeed);
}

bool PathNavigation::moveTo(Mob* target, float newSpeed) {
    std::unique_ptr<Path> found = createPath(target);
    if (found == nullptr) return false;
    return moveTo(std::move(found), newSpeed);
}

std::unique_ptr<Path> PathNavigation::createPath(Mob* target) {
    if (world() == nullptr || target == nullptr || !canUpdatePath()) return nullptr;
    return world()->findPath(mob, target, range, passDoors, openDoors, avoidWater, canFloat);
}

std::unique_ptr<Path> PathNavigation::createPath(float x, float y, float z) {
    if (world() == nullptr || !canUpdatePath()) return nullptr;
    return world()->findPath(mob, Mth::floor(x), (int)y, Mth::floor(z), range, passDoors,
                           openDoors, avoidWater, canFloat);
}

bool PathNavigation::moveTo(std::unique_ptr<Path> newPath, float newSpeed) {
    if (newPath == nullptr) {
        path.reset();
        return false;
    }
    // If the routes match, the new path is freed on return and the old index stays, so a goal that
    // calls this every tick does not send the mob back to the first node.
    if (!newPath->sameAs(path.get())) path = std::move(newPath);
    if (avoidSun) trimPathFromSun();
    // A path trimmed to nothing (or below) counts as done and is kept.
    if (path->getSize() <= 0) return false;
    speed = newSpeed;
    // The stuck window starts anew from the present tick and position.
    lastStuckCheck = tickCount;
    lastStuckCheckPos = getTempMobPos();
    return true;
}

int PathNavigation::getSurfaceY() {
    // Rounds to the nearest whole height: feet at 63.6 count as 64.
    if (!canFloat || !mob->isInWater()) return (int)(mob->box.minY + 0.5f);
    const int bottom = (int)mob->box.minY;
    const int x = Mth::floor(mob->x);
    const int z = Mth::floor(mob->z);
    // Climbs to the first tile that is not water: feet at 60.2 with water in 60 to 62 give 63. If
    // all 17 tiles are water, the feet's own tile is the answer.
    for (int y = bottom; y <= bottom + 16; y++) {
        if (!isWaterTile(world()->getTile(x, y, z))) return y;
    }
    return bottom;
}

Vec3 PathNavigation::getTempMobPos() { return Vec3(mob->x, (float)getSurfaceY(), mob->z); }

void PathNavigation::trimPathFromSun() {
    // A mob already under open sky keeps its whole path, as it may have to cross sunlight to reach
    // shade.
    if (world()->canSeeSky(Mth::floor(mob->x), (int)(mob->box.minY + 0.5f), Mth::floor(mob->z))) {
        return;
    }
    for (int i = 0; i < path->getSize(); i++) {
        const Node* n = path->get(i);
        if (world()->canSeeSky(n->x, n->y, n->z)) {
            // Cuts the first sunlit node and the one before it: index 3 leaves nodes 0 and 1.
            // Index 0 gives size -1, which is why moveTo tests for <= 0.
            path->setSize(i - 1);
            return;
        }
    }
}

void PathNavigation::tick() {
    tickCount++;
    if (isDone()) return;
    // In mid-air the index stays as it is, but the wish below is still renewed.
    if (canUpdatePath()) updatePath();
    // Asked again because updatePath may have dropped the path or moved past its last node, and
    // currentPos needs a node.
    if (isDone()) return;
    const Vec3 target = path->currentPos(mob);
    mob->getMoveControl()->setWantedPosition(target.x, target.y, target.z, speed);
}

void PathNavigation::updatePath() {
    const Vec3 pos = getTempMobPos();

    // The look-ahead stops at the first change of height.
    int end = path->getSize();
    for (int i = path->getIndex(); i < path->getSize(); i++) {
        if (path->get(i)->y != (int)pos.y) {
            end = i;
            break;
        }
    }

    // Squared, to match distanceToSqr: a mob 0.6 wide reaches a node from less than 0.6 blocks
    // away.
    const float reach = mob->boxWidth * mob->boxWidth;
    // Runs on after a miss, so reaching a later node also skips the ones before it.
    for (int i = path->getIndex(); i < end; i++) {
        if (pos.distanceToSqr(path->getPos(mob, i)) < reach) path->setIndex(i + 1);
    }

    // Whole tiles that hold the body: 0.6 wide and 1.8 high gives 1 by 2 by 1.
    const int sx = (int)std::ceil(mob->boxWidth);
    const int sy = (int)mob->boxHeight + 1;
    const int sz = sx;
    // Tries the farthest node first, so the first success is the longest shortcut. If none
    // succeeds, the index stays.
    for (int j = end - 1; j >= path->getIndex(); j--) {
        if (canMoveDirectly(pos, path->getPos(mob, j), sx, sy, sz)) {
            path->setIndex(j);
            break;
        }
    }

    if (tickCount - lastStuckCheck > STUCK_TICKS) {
        // Less than 1.5 blocks from where the window began counts as stuck, however far the mob
        // wandered in between.
        if (pos.distanceToSqr(lastStuckCheckPos) < STUCK_DISTANCE_SQR) stop();
        lastStuckCheck = tickCount;
        lastStuckCheckPos = pos;
    }
}

bool PathNavigation::canMoveDirectly(const Vec3& from, const Vec3& to, int sx, int sy, int sz) {
    float dx = to.x - from.x;
    float dz = to.z - from.z;
    const float lengthSqr = dx * dx + dz * dz;
    // So short a way has no usable direction, and scaling it would divide by almost zero.
    if (lengthSqr < 1.0e-6f) return false;
    const float scale = 1.0f / std::sqrt(lengthSqr);
    dx *= scale;
    dz *= scale;

    int cx = Mth::floor(from.x);
    int cz = Mth::floor(from.z);
    const int y = (int)from.y;
    // The first test is one tile wider on each side. The height stays that of the start for the
    // whole walk, so a step up or down is not a straight way.
    if (!canWalkOn(cx, y, cz, sx + 2, sy, sz + 2, from, dx, dz)) return false;

    // A walk over the grid cells the ray from `from` to `to` crosses.
    constexpr float NEVER = std::numeric_limits<float>::infinity();
    const int stepX = dx >= 0.0f ? 1 : -1;
    const int stepZ = dz >= 0.0f ? 1 : -1;
    // Length along the ray between two borders on an axis: direction (0.6, 0.8) gives about 1.67
    // for x and 1.25 for z.
    const float cellX = dx != 0.0f ? 1.0f / std::fabs(dx) : NEVER;
    const float cellZ = dz != 0.0f ? 1.0f / std::fabs(dz) : NEVER;
    // Length to the first border: from x = 2.25 with dx = 0.6 it is (3 - 2.25) / 0.6 = 1.25. An
    // axis without movement gets infinity, so the other one is stepped.
    float borderX = dx != 0.0f ? ((float)(cx + (stepX > 0 ? 1 : 0)) - from.x) / dx : NEVER;
    float borderZ = dz != 0.0f ? ((float)(cz + (stepZ > 0 ? 1 : 0)) - from.z) / dz : NEVER;
    const int endX = Mth::floor(to.x);
    const int endZ = Mth::floor(to.z);
    int leftX = stepX * (endX - cx);
    int leftZ = stepZ * (endZ - cz);
    // Crosses the nearer border each time and tests the footprint in the new cell, until no cells
    // are left on either axis.
    while (leftX > 0 || leftZ > 0) {
        if (borderX < borderZ) {
            borderX += cellX;
            cx += stepX;
            leftX = stepX * (endX - cx);
        } else {
            borderZ += cellZ;
            cz += stepZ;
            leftZ = stepZ * (endZ - cz);
        }
        if (!canWalkOn(cx, y, cz, sx, sy, sz, from, dx, dz)) return false;
    }
    return true;
}

bool PathNavigation::canWalkOn(int x, int y, int z, int sx, int sy, int sz, const Vec3& from,
                               float dx, float dz) {
    // Centres the footprint: size 3 at x = 10 covers 9 to 11, size 1 only 10, and size 2 covers 9
    // and 10.
    const int x0 = x - sx / 2;
    const int z0 = z - sz / 2;
    if (!canWalkAbove(x0, y, z0, sx, sy, sz, from, dx, dz)) return false;
    for (int i = x0; i < x0 + sx; i++) {
        for (int j = z0; j < z0 + sz; j++) {
            if (!ahead(i, j, from, dx, dz)) continue;
            Tile* ground = tileOf(world()->getTile(i, y - 1, j));
            // No tile below means a drop, which rules out the straight way.
            if (ground == nullptr) return false;
            const Material* m = ground->material;
            // Water is a floor only for a mob already in it; lava never is.
            if (m == Material::water && !mob->isInWater()) return false;
            if (m == Material::lava) return false;
        }
    }
    return true;
}

// Tests the room for the body, sy tiles up from the feet; one tile ahead that is not pathfindable
// refuses the whole box.
bool PathNavigation::canWalkAbove(int x, int y, int z, int sx, int sy, int sz,
                                  const Vec3& from, float dx, float dz) {
    for (int i = x; i < x + sx; i++) {
        for (int yy = y; yy < y + sy; yy++) {
            for (int j = z; j < z + sz; j++) {
                if (!ahead(i, j, from, dx, dz)) continue;
                Tile* tile = tileOf(world()->getTile(i, yy, j));
                if (tile != nullptr && !tile->isPathfindable(level, i, yy, j)) return false;
            }
        }
    }
    return true;
}
