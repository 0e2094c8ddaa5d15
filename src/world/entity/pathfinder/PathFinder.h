#pragma once

#include <array>
#include <memory>
#include <vector>

#include "world/entity/pathfinder/BinaryHeap.h"
#include "world/entity/pathfinder/Node.h"
#include "world/entity/pathfinder/NodePool.h"
#include "world/entity/pathfinder/Path.h"

class Entity;
class LevelSource;
class Region;

// One A* search over a read-only level source: from a mover's position to
// a point, a tile or another entity, stepping up one tile, dropping at most
// three and, when allowed, swimming or passing wooden doors. Moves are the
// four horizontal directions only.
//
// A search expands at most MAX_VISITED_NODES nodes; when the budget runs
// out it answers like an unreachable target, with the path to the node
// closest to the target, so a walled-in target cannot stall a tick.
//
// A target that cannot be reached (on a pillar, inside the rock) makes a
// search flood until its budget or its distance limit stops it, and answer
// with the closest node. Once such a search is near the end it checks
// whether the end is sealed off: every place a step onto the end could
// come from, and every place a step onto those could come from, is a small
// closed set of cells that holds neither the start nor a node the search
// has reached. Then no node can come nearer to the end than the nearest
// other place to stand around it, and once the closest node is that near
// the search stops, with the path it would have found by flooding on.
//
// While a search runs, the cells around its end answer from the pool's
// cell memo: each footprint is tested and each step worked out once, and
// the cells hold their nodes, so the node table serves only cells farther
// out. The paths found are the same as without it. Searches of a level
// towards the same end keep the memo's answers from one to the next.
class PathFinder {
public:
    static constexpr int MAX_VISITED_NODES = 1024;
    // The check for a sealed end runs once, when the closest node lies
    // within SEAL_NEAR of the end and this many nodes have been expanded
    // without coming closer; it gives up on sets of more than MAX_SEALED
    // cells.
    static constexpr int SEAL_AFTER = 16;
    static constexpr float SEAL_NEAR = 4.0f;
    static constexpr int MAX_SEALED = 32;
    // Each expanded node makes at most twenty more (four sides, each at up
    // to five heights); the cell memo numbers them in sixteen bits.
    static_assert(20 * MAX_VISITED_NODES + 2 < CellMemo::MAX_NODES);

    // What the free test finds in a footprint box.
    static constexpr int FREE_WITH_CARE = 2; // water or a trapdoor: use this height as is
    static constexpr int FREE = 1;
    static constexpr int BLOCKED = 0; // solid, or a wooden door the mover may not use
    static constexpr int WATER = -1;  // water that is avoided
    static constexpr int LAVA = -2;   // lava, and the mover is not in lava already
    static constexpr int FENCE = -3;  // fences and gates are never stepped over
    static constexpr int TRAPDOOR = -4;

    // The nodes come from `pool` (kept by the caller across searches), or
    // from a pool of the finder's own when it is null.
    PathFinder(LevelSource* source, NodePool* pool, bool canPassDoors, bool canOpenDoors,
               bool avoidWater, bool canFloat);
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    // The path towards the point, or null when no node comes closer to it
    // than the start. maxDist: nodes at that distance from the target or
    // farther are never opened.
    std::unique_ptr<Path> findPath(Entity* mover, float x, float y, float z, float maxDist);
    // Towards the entity's feet.
    std::unique_ptr<Path> findPath(Entity* mover, Entity* target, float maxDist);
    // Towards the centre of the tile.
    std::unique_ptr<Path> findPath(Entity* mover, int x, int y, int z, float maxDist);

    // The free test of the footprint box of `size`'s extent at x, y, z.
    int isFree(Entity* mover, int x, int y, int z, const Node* size);
    // The node a mover reaches when it tries to move to x, y, z (stepping
    // up by `jump` and falling as needed), or null.
    Node* getNode(Entity* mover, int x, int y, int z, const Node* size, int jump);
    // The search's node for the position, never null.
    Node* getNode(int x, int y, int z);

    // The source is this region of a level: what the searches find out
    // about the cells around their end may be kept in the pool for later
    // searches over the same level, while no tile is written and the
    // region holds those cells' columns.
    void shareAnswersOver(Region* region) { answersRegion = region; }

    // How many nodes the last search expanded.
    int visitedNodes() const { return visited; }

private:
    std::unique_ptr<Path> findPath(Entity* mover, Node* start, Node* end, const Node* size,
                                   float maxDist);
    int getNeighbors(Entity* mover, Node* current, const Node* size, Node* end, float maxDist);
    std::unique_ptr<Path> reconstruct_path(Node* to);
    // Whether the end is sealed off from the start (see above); fills
    // `sealed` with the cells that can reach it.
    bool isSealed(Entity* mover, const Node* end, const Node* start, const Node* size);
    // The distance no node but the start comes nearer to the end than, when
    // the end is sealed off, else -1; kept in the pool for later searches.
    float findSealed(Entity* mover, const Node* end, const Node* start, const Node* size);
    // Whether the pool's last sealed end is this one, with every tile it
    // read unchanged and the start outside it; sets nearEnough then.
    bool knownSealed(const Node* end, const Node* start, const Node* size, float& nearEnough);
    SealedEnd::Key sealKey(const Node* end, const Node* size) const;
    // Whether the finding's reads need no new look: this search's region
    // holds them and no tile was written since they were last seen.
    bool readsSeenUnchanged(const SealedEnd& known) const;
    bool readsHeldByRegion(const SealedEnd& known) const;
    // The finding's reads were just seen as recorded.
    void noteReadsSeen(SealedEnd& known) const;
    // Whether a search can hold a node at x, y, z other than its start: a
    // step ends there (in water, or over something that is not open).
    bool canStand(Entity* mover, int x, int y, int z, const Node* size);
    bool isSealedCell(int x, int y, int z) const;
    // Whether the search has opened or expanded the node at x, y, z (true
    // when that cannot be told: the cell lies outside the memo).
    bool wasReached(int x, int y, int z);
    // The distance from the end of the nearest place within SEAL_NEAR of it
    // where a mover can stand, other than the sealed cells, or -1 when
    // there is none so near.
    float nearestStand(Entity* mover, const Node* end, const Node* size);
    // The free test and the reach of getNode through the search's memo of
    // cells (straight through isFree and findReach outside a search).
    int freeTest(Entity* mover, int x, int y, int z, const Node* size);
    Node* findReach(Entity* mover, int x, int y, int z, const Node* size, int jump);
    // The height findReach ends at, or NO_HEIGHT; makes no node.
    static constexpr int NO_HEIGHT = -1000000;
    int reachHeight(Entity* mover, int x, int y, int z, const Node* size, int jump);
    // The node of a cell of the memo's cube.
    Node* nodeOf(CellMemo::Cell* cell, int x, int y, int z);
    // The conditions under which the answers about the cells around the end
    // may be kept for later searches, or null; sets the cells they cover.
    const CellMemo::Conditions* sharedConditions(Entity* mover, const Node& size,
                                                 CellMemo::Conditions& out);
    // Whether the memo may answer for the cell at x, z.
    bool answersHeld(int x, int z) const {
        return answersRegion == nullptr ||
               (x >= heldX0 && x <= heldX1 && z >= heldZ0 && z <= heldZ1);
    }
    // What one tile of a footprint says: GO_ON, or the box's answer.
    static constexpr int GO_ON = 100;
    int tileTest(Entity* mover, int x, int y, int z, bool& care);
    // The source's tile id, recorded while a sealed end is worked out.
    int tileAt(int x, int y, int z);

    LevelSource* source;
    std::unique_ptr<NodePool> ownPool;
    NodePool* pool;
    CellMemo* memo = nullptr; // set while a search runs
    Region* answersRegion = nullptr;
    int heldX0 = 0, heldX1 = -1, heldZ0 = 0, heldZ1 = -1; // see answersHeld
    SealedEnd* recording = nullptr; // set while a sealed end is worked out
    bool readLava = false;
    BinaryHeap& openSet; // these three are the pool's
    std::array<Node*, 4> neighbors{};
    std::vector<Node*>& route;              // reused while a path is built
    std::vector<std::array<int, 3>>& sealed; // reused by the sealed-end check
    int visited = 0;
    bool canPassDoors;
    bool canOpenDoors;
    bool avoidWater;
    bool canFloat;
    // Tile ids the free test asks about; -1 for a kind that is not registered.
    int trapdoorId, waterId, calmWaterId, doorId, fenceId, fenceGateId;
};
