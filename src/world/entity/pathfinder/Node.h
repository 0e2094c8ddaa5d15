#pragma once

#include <cmath>

// One tile position of a path search: the lowest corner of the mover's
// footprint (smallest x, feet height, smallest z) with the search's costs.
// The small operations are inline: a search calls them for every neighbour.
class Node {
public:
    Node() = default;
    Node(int x, int y, int z) : x(x), y(y), z(z), hash(createHash(x, y, z)) {}

    // Packs a position into 32 bits; within the world (x and z 0..255, y
    // 0..127) no two positions share a hash. The sign bits share their
    // places with bit 7 of x and bit 7 of z; the node pool compares
    // positions, so such collisions cost only a probe.
    static int createHash(int x, int y, int z) {
        unsigned h = (unsigned)(y & 0xff) | ((unsigned)(x & 0x7fff) << 8) |
                     ((unsigned)(z & 0xff) << 24);
        if (z < 0) h |= 1u << 15;
        if (x < 0) h |= 1u << 31;
        return (int)h;
    }

    // Forgets the search state: not in the open set, not closed, no link.
    void _init();

    // Euclidean distance of the two positions.
    float distanceTo(const Node* other) const {
        const float dx = (float)(other->x - x);
        const float dy = (float)(other->y - y);
        const float dz = (float)(other->z - z);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    bool equals(const Node* other) const {
        return other != nullptr && hash == other->hash && x == other->x && y == other->y &&
               z == other->z;
    }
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
