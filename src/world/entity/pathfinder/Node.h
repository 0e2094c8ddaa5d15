#pragma once

// One tile position of a path search: the lowest corner of the mover's
// footprint (smallest x, feet height, smallest z) with the search's costs.
class Node {
public:
    Node() = default;
    Node(int x, int y, int z);

    // Packs a position into 32 bits; within the world (x and z 0..255, y
    // 0..127) no two positions share a hash.
    static int createHash(int x, int y, int z);

    // Forgets the search state: not in the open set, not closed, no link.
    void _init();

    // Euclidean distance of the two positions.
    float distanceTo(const Node* other) const;
    bool equals(const Node* other) const;
    int hashCode() const { return hash; }
    bool inOpenSet() const { return heapIndex >= 0; }

    int x = 0, y = 0, z = 0;
    int hash = 0;
    int heapIndex = -1;
    float costFromStart = 0;
    float distanceToTarget = 0;
    float totalCost = 0; // the heap key
    Node* cameFrom = nullptr;
    bool closed = false;
};
