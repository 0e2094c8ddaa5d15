#include "world/entity/pathfinder/PathFinder.h"

#include <algorithm>
#include <cstdlib>

#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/LevelSource.h"
#include "world/level/Region.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

int idOf(const Tile* tile) { return tile != nullptr ? tile->id : -1; }

} // namespace

PathFinder::PathFinder(LevelSource* source, NodePool* pool, bool canPassDoors,
                       bool canOpenDoors, bool avoidWater, bool canFloat)
    : source(source), ownPool(pool == nullptr ? std::make_unique<NodePool>() : nullptr),
      pool(pool != nullptr ? pool : ownPool.get()), openSet(this->pool->openSet()),
      route(this->pool->route()), sealed(this->pool->sealedCells()), canPassDoors(canPassDoors),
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
    const float halfWidth = mover->boxWidth * 0.5f;
    int ex = Mth::floor(x - halfWidth);
    int ey = Mth::floor(y);
    int ez = Mth::floor(z - halfWidth);
    if (source->getTile(ex, ey - 1, ez) == 0) {
        // A target in the air: a column of its footprint with ground at the
        // target height (the last such column wins), else straight down.
        const int x0 = ex, z0 = ez;
        const int x1 = Mth::floor(x + halfWidth);
        const int z1 = Mth::floor(z + halfWidth);
        bool ground = false;
        for (int i = x0; i <= x1; i++) {
            for (int j = z0; j <= z1; j++) {
                if (source->getTile(i, ey - 1, j) != 0) {
                    ex = i;
                    ez = j;
                    ground = true;
                    break;
                }
            }
        }
        if (!ground) {
            ex = x0;
            ez = z0;
            while (ey > 0 && source->getTile(ex, ey - 1, ez) == 0) ey--;
        }
    }

    const Node size(Mth::floor(mover->boxWidth + 1.0f), Mth::floor(mover->boxHeight + 1.0f),
                    Mth::floor(mover->boxWidth + 1.0f));
    // From here on the search's nodes and answers live in the memo around
    // the end.
    memo = &pool->cellMemo();
    CellMemo::Conditions conditions;
    memo->begin(ex, ey, ez, sharedConditions(mover, size, conditions));
    Node* start = getNode(Mth::floor(mover->box.minX), startY, Mth::floor(mover->box.minZ));
    Node* end = getNode(ex, ey, ez);
    std::unique_ptr<Path> path = findPath(mover, start, end, &size, maxDist);
    memo = nullptr;
    avoidWater = avoidedWater;
    return path;
}

const CellMemo::Conditions* PathFinder::sharedConditions(Entity* mover, const Node& size,
                                                         CellMemo::Conditions& out) {
    if (answersRegion == nullptr) return nullptr;
    // Answers are kept only for the cells whose footprints lie in the
    // region's columns: past them the region reads air, which another
    // search's region may not.
    const Region& r = *answersRegion;
    heldX0 = r.xc0 * 16;
    heldX1 = (r.xc0 + r.xSize) * 16 - size.x;
    heldZ0 = r.zc0 * 16;
    heldZ1 = (r.zc0 + r.zSize) * 16 - size.z;
    // Lava answers by whether the mover is in lava already.
    out = {size.x, size.y, size.z, canPassDoors, canOpenDoors, avoidWater, mover->isInLava(),
           r.level, r.level->getTileWrites()};
    return &out;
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
    // No node other than the start comes nearer to a sealed end than this;
    // below every distance while the end is not known to be sealed.
    float nearEnough = -1.0f;
    bool sealChecked = knownSealed(end, start, size, nearEnough);
    int sinceCloser = 0; // nodes expanded since the closest one changed

    while (!openSet.isEmpty()) {
        Node* current = openSet.pop();
        if (current->equals(end)) return reconstruct_path(end);
        // Every node that was ever opened holds its distance to the end.
        if (current->distanceToTarget < closest->distanceToTarget) {
            closest = current;
            sinceCloser = 0;
        }
        if (!sealChecked && ++sinceCloser > SEAL_AFTER && closest->distanceToTarget <= SEAL_NEAR) {
            sealChecked = true;
            nearEnough = findSealed(mover, end, start, size);
        }
        // Nothing later can replace it: the answer of the whole flood.
        if (closest->distanceToTarget <= nearEnough) break;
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
        // The same value the search stores when it opens the node (an open
        // node holds it already).
        if (!n->inOpenSet()) n->distanceToTarget = n->distanceTo(end);
        if (n->distanceToTarget < maxDist) neighbors[(size_t)count++] = n;
    }
    return count;
}

SealedEnd::Key PathFinder::sealKey(const Node* end, const Node* size) const {
    return {end->x, end->y, end->z, size->x, size->y, size->z, canPassDoors, canOpenDoors,
            avoidWater};
}

bool PathFinder::knownSealed(const Node* end, const Node* start, const Node* size,
                             float& nearEnough) {
    SealedEnd& known = pool->sealedEnd();
    if (!known.holdsFor(sealKey(end, size))) return false;
    if (!readsSeenUnchanged(known)) {
        for (const SealedEnd::Read& r : known.reads) {
            if ((source->getTile(r.x, r.y, r.z) | source->getData(r.x, r.y, r.z) << 8) != r.id) {
                known.forget();
                return false;
            }
        }
        noteReadsSeen(known);
    }
    // The finding holds for starts that could not step onto a sealed cell:
    // the start is where a mover may stand without a floor.
    for (const auto& c : known.sealed) {
        const int dx = start->x - c[0], dy = start->y - c[1], dz = start->z - c[2];
        if (std::abs(dx) + std::abs(dz) <= 1 && dy >= -1 && dy <= 3) return false;
    }
    nearEnough = known.nearEnough;
    return true;
}

float PathFinder::findSealed(Entity* mover, const Node* end, const Node* start, const Node* size) {
    // Most ends turn out open: those are told from the memo alone. A sealed
    // one is worked out again from the tiles, which the pool then keeps.
    if (!isSealed(mover, end, start, size)) return -1.0f;
    SealedEnd& known = pool->sealedEnd();
    known.begin(sealKey(end, size));
    recording = &known;
    readLava = false;
    isSealed(mover, end, start, size);
    const float nearest = nearestStand(mover, end, size);
    recording = nullptr;
    // A finding that read lava also hangs on whether the mover is in lava.
    if (!readLava) {
        known.keep(sealed, nearest);
        noteReadsSeen(known);
    }
    return nearest;
}

bool PathFinder::readsHeldByRegion(const SealedEnd& known) const {
    return answersRegion != nullptr &&
           answersRegion->holdsColumns(known.minX, known.minZ, known.maxX, known.maxZ);
}

bool PathFinder::readsSeenUnchanged(const SealedEnd& known) const {
    return readsHeldByRegion(known) &&
           known.unchangedSince(answersRegion->level, answersRegion->level->getTileWrites());
}

void PathFinder::noteReadsSeen(SealedEnd& known) const {
    // Reads made through a region that held their columns are the level's.
    if (readsHeldByRegion(known)) {
        known.seenUnchanged(answersRegion->level, answersRegion->level->getTileWrites());
    } else {
        known.seenUnchanged(nullptr, 0);
    }
}

bool PathFinder::isSealed(Entity* mover, const Node* end, const Node* start, const Node* size) {
    // A step keeps the height, climbs one or drops at most three, so the
    // steps onto a cell come from one below it to three above it.
    static constexpr int SIDES[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
    static constexpr int BELOW = 1, ABOVE = 3;
    sealed.clear();
    sealed.push_back({end->x, end->y, end->z});
    for (size_t i = 0; i < sealed.size(); i++) {
        const std::array<int, 3> onto = sealed[i];
        for (const auto& side : SIDES) {
            const int x = onto[0] - side[0], z = onto[2] - side[1];
            // The free tests of the side column, from one under the lowest
            // place a step can come from to one over the highest.
            const int y0 = onto[1] - BELOW - 1;
            int column[BELOW + ABOVE + 3];
            for (int k = 0; k < BELOW + ABOVE + 3; k++) column[k] = freeTest(mover, x, y0 + k, z, size);
            for (int k = 1; k <= BELOW + ABOVE + 1; k++) {
                const int y = y0 + k;
                if (x == start->x && y == start->y && z == start->z) return false;
                const bool stands = column[k] == FREE_WITH_CARE ||
                                    (column[k] == FREE && (y <= 1 || column[k - 1] != FREE));
                if (!stands) continue;
                const int jump = column[k + 1] == FREE ? 1 : 0;
                if (reachHeight(mover, onto[0], y, onto[2], size, jump) != onto[1]) continue;
                if (isSealedCell(x, y, z)) continue;
                if (wasReached(x, y, z) || (int)sealed.size() >= MAX_SEALED) return false;
                sealed.push_back({x, y, z});
            }
        }
    }
    return true;
}

bool PathFinder::isSealedCell(int x, int y, int z) const {
    for (const auto& c : sealed) {
        if (c[0] == x && c[1] == y && c[2] == z) return true;
    }
    return false;
}

bool PathFinder::canStand(Entity* mover, int x, int y, int z, const Node* size) {
    const int r = freeTest(mover, x, y, z, size);
    if (r == FREE_WITH_CARE) return true;
    if (r != FREE) return false;
    return y <= 1 || freeTest(mover, x, y - 1, z, size) != FREE;
}

bool PathFinder::wasReached(int x, int y, int z) {
    const CellMemo::Cell* cell = memo->cell(x, y, z);
    if (cell == nullptr) return true;
    const int number = CellMemo::node(cell);
    if (number < 0) return false;
    const Node* n = pool->nodeAt(number);
    return n->inOpenSet() || n->closed;
}

float PathFinder::nearestStand(Entity* mover, const Node* end, const Node* size) {
    // The cells within SEAL_NEAR of the end, nearest first.
    static constexpr int REACH = (int)SEAL_NEAR;
    static const std::vector<std::array<int, 3>> around = [] {
        std::vector<std::array<int, 3>> cells;
        for (int dx = -REACH; dx <= REACH; dx++) {
            for (int dy = -REACH; dy <= REACH; dy++) {
                for (int dz = -REACH; dz <= REACH; dz++) {
                    const int d = dx * dx + dy * dy + dz * dz;
                    if (d > 0 && d <= REACH * REACH) cells.push_back({dx, dy, dz});
                }
            }
        }
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return a[0] * a[0] + a[1] * a[1] + a[2] * a[2] < b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
        });
        return cells;
    }();
    for (const auto& c : around) {
        const std::array<int, 3> at{end->x + c[0], end->y + c[1], end->z + c[2]};
        if (!canStand(mover, at[0], at[1], at[2], size)) continue;
        if (isSealedCell(at[0], at[1], at[2])) continue;
        // The same distance the search gives a node there.
        return Node(at[0], at[1], at[2]).distanceTo(end);
    }
    return -1.0f;
}

Node* PathFinder::getNode(int x, int y, int z) {
    CellMemo::Cell* cell = memo != nullptr ? memo->cell(x, y, z) : nullptr;
    return cell != nullptr ? nodeOf(cell, x, y, z) : pool->get(x, y, z);
}

Node* PathFinder::nodeOf(CellMemo::Cell* cell, int x, int y, int z) {
    int number = CellMemo::node(cell);
    if (number < 0) {
        number = pool->add(x, y, z);
        CellMemo::setNode(cell, number);
    }
    return pool->nodeAt(number);
}

Node* PathFinder::getNode(Entity* mover, int x, int y, int z, const Node* size, int jump) {
    // The search steps up by one or not at all; other steps are not kept.
    CellMemo::Cell* cell = memo != nullptr && (jump == 0 || jump == 1) ? memo->cell(x, y, z) : nullptr;
    if (cell == nullptr || !answersHeld(x, z)) return findReach(mover, x, y, z, size, jump);
    const int known = CellMemo::reach(cell, jump);
    if (known == CellMemo::NOWHERE) return nullptr;
    if (known == 0) return nodeOf(cell, x, y, z);
    if (known != CellMemo::UNKNOWN) return getNode(x, y + known, z);
    Node* reached = findReach(mover, x, y, z, size, jump);
    CellMemo::setReach(cell, jump, reached != nullptr ? reached->y - y : CellMemo::NOWHERE);
    return reached;
}

Node* PathFinder::findReach(Entity* mover, int x, int y, int z, const Node* size, int jump) {
    const int landing = reachHeight(mover, x, y, z, size, jump);
    return landing != NO_HEIGHT ? getNode(x, landing, z) : nullptr;
}

int PathFinder::reachHeight(Entity* mover, int x, int y, int z, const Node* size, int jump) {
    int r = freeTest(mover, x, y, z, size);
    if (r == FREE_WITH_CARE) return y;

    if (r != FREE) {
        if (jump <= 0 || r == FENCE || r == TRAPDOOR || freeTest(mover, x, y + jump, z, size) != FREE) {
            return NO_HEIGHT;
        }
        y += jump;
    }
    if (y <= 0) return y;

    // Fall: at most three tiles, never down to height 0, never onto lava.
    const int fallStart = y;
    for (;;) {
        r = freeTest(mover, x, y - 1, z, size);
        if (avoidWater && r == WATER) return NO_HEIGHT;
        if (r != FREE) return r == LAVA ? NO_HEIGHT : y;
        if (fallStart - (y - 1) >= 4) return NO_HEIGHT;
        if (y == 1) return y;
        y--;
    }
}

int PathFinder::freeTest(Entity* mover, int x, int y, int z, const Node* size) {
    CellMemo::Cell* cell = memo != nullptr ? memo->cell(x, y, z) : nullptr;
    if (cell == nullptr || !answersHeld(x, z)) return isFree(mover, x, y, z, size);
    int answer = CellMemo::freeTest(cell);
    // A finding being recorded reads every tile it depends on itself.
    if (answer != CellMemo::UNKNOWN && recording == nullptr) return answer;
    answer = isFree(mover, x, y, z, size);
    CellMemo::setFreeTest(cell, answer);
    return answer;
}

inline int PathFinder::tileAt(int x, int y, int z) {
    const int id = source->getTile(x, y, z);
    // A finding holds the data too: a trapdoor's state changes where a
    // mover can stand without changing its id.
    if (recording != nullptr) recording->record(x, y, z, id | source->getData(x, y, z) << 8);
    return id;
}

inline int PathFinder::tileTest(Entity* mover, int x, int y, int z, bool& care) {
    const int id = tileAt(x, y, z);
    if (id == 0) return GO_ON;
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
    // Lava lets motion through, so it is refused before the tile's own
    // answer: a mover never walks into lava unless it is in lava already.
    if (tile->material == Material::lava) {
        readLava = true;
        return mover->isInLava() ? GO_ON : LAVA;
    }
    if (tile->isPathfindable(source, x, y, z)) return GO_ON;
    if (canOpenDoors && id == doorId) return GO_ON;
    if (id == fenceId || id == fenceGateId) return FENCE;
    if (id == trapdoorId) return TRAPDOOR;
    return BLOCKED;
}

int PathFinder::isFree(Entity* mover, int x, int y, int z, const Node* size) {
    bool care = false;
    const int height = size->y;
    if (size->x == 1 && size->z == 1) {
        // The usual mover, one tile wide: a single column.
        for (int yy = y; yy < y + height; yy++) {
            const int r = tileTest(mover, x, yy, z, care);
            if (r != GO_ON) return r;
        }
        return care ? FREE_WITH_CARE : FREE;
    }
    const int width = size->x, depth = size->z;
    for (int xx = x; xx < x + width; xx++) {
        for (int yy = y; yy < y + height; yy++) {
            for (int zz = z; zz < z + depth; zz++) {
                const int r = tileTest(mover, xx, yy, zz, care);
                if (r != GO_ON) return r;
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
