#pragma once

#include <cstddef>
#include <vector>

#include "math/Vec3.h"
#include "world/entity/pathfinder/Node.h"

class Entity;

// The result of a path search: copies of the nodes in walking order (start
// first), the index of the next node to walk to and how many nodes count.
// The size can be shortened (or set negative, which makes the path done)
// without dropping nodes.
class Path {
public:
    // Copies the nodes; the caller keeps its own. Each copy's link points to
    // the copy before it, so nothing refers back into the search.
    explicit Path(const std::vector<Node*>& nodes);

    // The point a mover steers to for the node at the index (at i): the
    // centre of its footprint at the node's feet height.
    Vec3 currentPos(const Entity* mover) const { return getPos(mover, index); }
    Vec3 getPos(const Entity* mover, int i) const;
    // The node at the index as a plain position.
    Vec3 currentPos() const;

    const Node* get(int i) const { return &nodes[(size_t)i]; }
    int getIndex() const { return index; }
    void setIndex(int i) { index = i; }
    void next() { index++; }
    int getLength() const { return (int)nodes.size(); }
    int getSize() const { return size; }
    // Never more than the length, so every counted node exists.
    void setSize(int s);
    bool isDone() const { return index >= size; }
    // The last counted node, null when none counts.
    const Node* last() const;

    // Whether the last counted node is the point truncated to ints (on x
    // and z only).
    bool endsIn(const Vec3* point) const;
    bool endsInXZ(const Vec3* point) const;
    // The same positions in the same order; index and size do not matter.
    bool sameAs(const Path* other) const;

private:
    std::vector<Node> nodes;
    int index = 0;
    int size = 0;
};
