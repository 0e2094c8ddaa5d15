/*
 * Resets a node's search links and flags; position and costs stay.
 */
#include "world/entity/pathfinder/Node.h"

void Node::_init() {
    heapIndex = -1;
    closed = false;
    cameFrom = nullptr;
}
