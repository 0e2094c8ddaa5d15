#include "world/entity/pathfinder/Node.h"

#include <cmath>

Node::Node(int x, int y, int z) : x(x), y(y), z(z), hash(createHash(x, y, z)) {}

int Node::createHash(int x, int y, int z) {
    // The sign bits share their places with bit 7 of x and bit 7 of z; the
    // node pool compares positions, so such collisions cost only a probe.
    unsigned h = (unsigned)(y & 0xff) | ((unsigned)(x & 0x7fff) << 8) |
                 ((unsigned)(z & 0xff) << 24);
    if (z < 0) h |= 1u << 15;
    if (x < 0) h |= 1u << 31;
    return (int)h;
}

void Node::_init() {
    heapIndex = -1;
    closed = false;
    cameFrom = nullptr;
}

float Node::distanceTo(const Node* other) const {
    const float dx = (float)(other->x - x);
    const float dy = (float)(other->y - y);
    const float dz = (float)(other->z - z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool Node::equals(const Node* other) const {
    return other != nullptr && hash == other->hash && x == other->x && y == other->y &&
           z == other->z;
}
