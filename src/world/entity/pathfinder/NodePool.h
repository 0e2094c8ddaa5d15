#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <array>

#include "world/entity/pathfinder/BinaryHeap.h"
#include "world/entity/pathfinder/CellMemo.h"
#include "world/entity/pathfinder/Node.h"
#include "world/entity/pathfinder/SealedEnd.h"

// The memory path searches keep between runs: the nodes, handed out from
// blocks that stay allocated, and what the search under way has found out
// about the cells around its end (the cell memo, which also holds the
// numbers of the nodes in its cube). Nodes outside the cube are found
// through an open-addressing table keyed by the node hash. A level keeps
// one pool, so a search allocates nothing once the pool has grown to the
// size of its largest search.
class NodePool {
public:
    NodePool();

    // The node at the position from the table, made fresh on first use
    // since the last clear.
    Node* get(int x, int y, int z);
    // A fresh node that the table does not know (its position is kept by
    // the caller, by the returned number).
    int add(int x, int y, int z);
    Node* nodeAt(int number) {
        const unsigned n = (unsigned)number;
        return &blocks[n / BLOCK_SIZE][n % BLOCK_SIZE];
    }
    // Forgets every node; the memory stays for the next search.
    void clear();
    int size() const { return used; }
    CellMemo& cellMemo() { return memo; }
    SealedEnd& sealedEnd() { return lastSealed; }
    // The open set and the work lists of a search, kept with their memory.
    BinaryHeap& openSet() { return heap; }
    std::vector<Node*>& route() { return routeNodes; }
    std::vector<std::array<int, 3>>& sealedCells() { return sealing; }

private:
    static constexpr unsigned BLOCK_SIZE = 512;

    Node* allocate(int x, int y, int z);
    void grow();

    std::vector<std::unique_ptr<Node[]>> blocks;
    int used = 0;
    std::vector<Node*> slots;    // a power of two, at most half full
    std::vector<unsigned> taken; // the slots in use, so clearing is quick
    CellMemo memo;
    SealedEnd lastSealed;
    BinaryHeap heap;
    std::vector<Node*> routeNodes;
    std::vector<std::array<int, 3>> sealing;
};
