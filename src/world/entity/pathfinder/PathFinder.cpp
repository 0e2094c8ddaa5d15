#include "world/entity/pathfinder/PathFinder.h"

#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

int idOf(const Tile* tile) { return tile != nullptr ? tile->id : -1; }

} // namespace

PathFinder::PathFinder(LevelSource* source, NodePool* pool, bool canPassDoors,
                       bool canOpenDoors, bool avoidWater, bool canFloat)
    : source(source), ownPool(pool == nullptr ? std::make_unique<NodePool>() : nullptr),
      pool(pool != nullptr ? pool : ownPool.get()), canPassDoors(canPassDoors),
      canOpenDoors(canOpenDoors), avoidWater(avoidWater), canFloat(canFloat),
      trapdoorId(idOf(Tile::trapdoor)), waterId(idOf(Tile::water)),
      calmWaterId(idOf(Tile::calmWater)), doorId(idOf(Tile::door_wood)),
      fenceId(idOf(Tile::fence)), fenceGateId(idOf(Tile::fenceGate)) {}

std::unique_ptr<Path> PathFinder::findPath(Entity* mover, Entity* target, float maxDist) {
    return findPath(mover, target->x, target->box.minY, target->z, maxDist);
}

std::unique_ptr<Path> PathFinder::findPath(Entity* mover, int x, int y, int z, float maxDist) {
    return findPath(mover, (float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, maxDist);
}

std::unique_ptr<Path> PathFinder::findPath(Entity* mover, float x, float y, float z,
                                           float maxDist) {
    openSet.clear();
    pool->clear();

    const bool avoidedWater = avoidWater;
    int startY = Mth::floor(mover->box.minY + 0.5f);
    if (canFloat && mover->isInWater()) {
        // A swimmer starts at the surface, and its search may use water.
        startY = (int)mover->box.minY;
        const int cx = Mth::floor(mover->x);
        const int cz = Mth::floor(mover->z);
        for (int id = source->getTile(cx, startY, cz); id == waterId || id == calmWaterId;
             id = source->getTile(cx, startY, cz)) {
            startY++;
        }
        avoidWater = false;
    }
    Node* start = getNode(Mth::floor(mover->box.minX), startY, Mth::floor(mover->box.minZ));

    const float halfWidth = mover->boxWidth * 0.5f;
    const int ex = Mth::floor(x - halfWidth);
    int ey = Mth::floor(y);
    const int ez = Mth::floor(z - halfWidth);
    Node* end = nullptr;
    if (source->getTile(ex, ey - 1, ez) != 0) {
        end = getNode(ex, ey, ez);
    } else {
        // A target in the air: a column of its footprint with ground at the
        // target height (the last such column wins), else straight down.
        const int x1 = Mth::floor(x + halfWidth);
        const int z1 = Mth::floor(z + halfWidth);
        for (int i = ex; i <= x1; i++) {
            for (int j = ez; j <= z1; j++) {
                if (source->getTile(i, ey - 1, j) != 0) {
                    end = getNode(i, ey, j);
                    break;
                }
            }
        }
        if (end == nullptr) {
            while (ey > 0 && source->getTile(ex, ey - 1, ez) == 0) ey--;
            end = getNode(ex, ey, ez);
        }
    }

    const Node size(Mth::floor(mover->boxWidth + 1.0f), Mth::floor(mover->boxHeight + 1.0f),
                    Mth::floor(mover->boxWidth + 1.0f));
    std::unique_ptr<Path> path = findPath(mover, start, end, &size, maxDist);
    avoidWater = avoidedWater;
    return path;
}

std::unique_ptr<Path> PathFinder::findPath(Entity* mover, Node* start, Node* end,
                                           const Node* size, float maxDist) {
    start->costFromStart = 0;
    start->distanceToTarget = start->distanceTo(end);
    start->totalCost = start->distanceToTarget;
    openSet.clear();
    openSet.insert(start);
    Node* closest = start;
    visited = 0;
    memo = &pool->freeTests();
    memo->begin(end->x, end->y, end->z);

    while (!openSet.isEmpty()) {
        Node* current = openSet.pop();
        if (current->equals(end)) {
            memo = nullptr;
            return reconstruct_path(end);
        }
        // Every node that was ever opened holds its distance to the end.
        if (current->distanceToTarget < closest->distanceToTarget) closest = current;
        current->closed = true;
        if (++visited >= MAX_VISITED_NODES) break;

        const int count = getNeighbors(mover, current, size, end, maxDist);
        for (int i = 0; i < count; i++) {
            Node* n = neighbors[(size_t)i];
            const float g = current->costFromStart + current->distanceTo(n);
            if (!n->inOpenSet() || n->costFromStart > g) {
                n->cameFrom = current;
                n->costFromStart = g;
                if (n->inOpenSet()) {
                    openSet.changeCost(n, g + n->distanceToTarget);
                } else {
                    n->totalCost = g + n->distanceToTarget;
                    openSet.insert(n);
                }
            }
        }
    }
    openSet.clear();
    memo = nullptr;
    if (closest == start) return nullptr;
    return reconstruct_path(closest);
}

int PathFinder::getNeighbors(Entity* mover, Node* current, const Node* size, Node* end,
                             float maxDist) {
    const int jump = freeTest(mover, current->x, current->y + 1, current->z, size) == FREE ? 1 : 0;
    Node* const candidates[4] = {
        getNode(mover, current->x, current->y, current->z + 1, size, jump),
        getNode(mover, current->x - 1, current->y, current->z, size, jump),
        getNode(mover, current->x + 1, current->y, current->z, size, jump),
        getNode(mover, current->x, current->y, current->z - 1, size, jump),
    };
    int count = 0;
    for (Node* n : candidates) {
        if (n == nullptr || n->closed) continue;
        // The same value the search stores when it opens the node.
        n->distanceToTarget = n->distanceTo(end);
        if (n->distanceToTarget < maxDist) neighbors[(size_t)count++] = n;
    }
    return count;
}

Node* PathFinder::getNode(Entity* mover, int x, int y, int z, const Node* size, int jump) {
    int r = freeTest(mover, x, y, z, size);
    if (r == FREE_WITH_CARE) return getNode(x, y, z);

    Node* best = nullptr;
    if (r == FREE) best = getNode(x, y, z);
    if (best == nullptr && jump > 0 && r != FENCE && r != TRAPDOOR &&
        freeTest(mover, x, y + jump, z, size) == FREE) {
        y += jump;
        best = getNode(x, y, z);
    }
    if (best == nullptr || y <= 0) return best;

    // Fall: at most three tiles, never down to height 0, never onto lava.
    const int fallStart = y;
    for (;;) {
        r = freeTest(mover, x, y - 1, z, size);
        if (avoidWater && r == WATER) return nullptr;
        if (r != FREE) return r == LAVA ? nullptr : best;
        if (fallStart - (y - 1) >= 4) return nullptr;
        if (y == 1) return best;
        y--;
        best = getNode(x, y, z);
    }
}

int PathFinder::freeTest(Entity* mover, int x, int y, int z, const Node* size) {
    uint16_t* slot = memo != nullptr ? memo->slot(x, y, z) : nullptr;
    if (slot == nullptr) return isFree(mover, x, y, z, size);
    int answer;
    if (memo->known(slot, answer)) return answer;
    answer = isFree(mover, x, y, z, size);
    memo->store(slot, answer);
    return answer;
}

int PathFinder::isFree(Entity* mover, int x, int y, int z, const Node* size) {
    bool care = false;
    for (int xx = x; xx < x + size->x; xx++) {
        for (int yy = y; yy < y + size->y; yy++) {
            for (int zz = z; zz < z + size->z; zz++) {
                const int id = source->getTile(xx, yy, zz);
                if (id == 0) continue;
                if (id == trapdoorId) {
                    care = true;
                } else if (id == waterId || id == calmWaterId) {
                    if (avoidWater) return WATER;
                    care = true;
                } else if (!canPassDoors && id == doorId) {
                    return BLOCKED;
                }
                Tile* tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
                if (tile == nullptr) return BLOCKED;
                // Lava lets motion through, so it is refused before the
                // tile's own answer: a mover never walks into lava unless it
                // is in lava already.
                if (tile->material == Material::lava) {
                    if (!mover->isInLava()) return LAVA;
                    continue;
                }
                if (tile->isPathfindable(source, xx, yy, zz)) continue;
                if (canOpenDoors && id == doorId) continue;
                if (id == fenceId || id == fenceGateId) return FENCE;
                if (id == trapdoorId) return TRAPDOOR;
                return BLOCKED;
            }
        }
    }
    return care ? FREE_WITH_CARE : FREE;
}

std::unique_ptr<Path> PathFinder::reconstruct_path(Node* to) {
    route.clear();
    for (Node* n = to; n != nullptr; n = n->cameFrom) route.push_back(n);
    for (size_t i = 0, j = route.size() - 1; i < j; i++, j--) std::swap(route[i], route[j]);
    return std::make_unique<Path>(route);
}
