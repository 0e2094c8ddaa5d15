#pragma once

#include <memory>
#include <cstddef>
#include <vector>

#include "world/entity/pathfinder/FreeTestMemo.h"
#include "world/entity/pathfinder/Node.h"

// The nodes of path searches: one node per position, handed out from blocks
// that stay allocated between searches, found again through an
// open-addressing table keyed by the node hash; and the free-test answers
// of the search under way. A level keeps one pool, so a search allocates
// nothing once the pool has grown to its size.
class NodePool {
public:
    NodePool();

    // The node at the position, made fresh on first use since the last clear.
    Node* get(int x, int y, int z);
    // Forgets every node; the memory stays for the next search.
    void clear();
    int size() const { return used; }
    FreeTestMemo& freeTests() { return memo; }

private:
    static constexpr int BLOCK_SIZE = 512;

    Node* allocate(int x, int y, int z);
    void grow();

    std::vector<std::unique_ptr<Node[]>> blocks;
    int used = 0;
    std::vector<Node*> slots; // a power of two, at most half full
    FreeTestMemo memo;
};
