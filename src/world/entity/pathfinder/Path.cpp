/*
 * Turns a search's nodes into a path that owns copies, so it stays valid when the pool reuses
 * them. Movers read the node at the index, while size decides where the path ends. The end checks
 * follow size too, but sameAs compares all nodes.
 */
#include "world/entity/pathfinder/Path.h"

#include "world/entity/Entity.h"

Path::Path(const std::vector<Node*>& source) : size((int)source.size()) {
    nodes.reserve(source.size());
    for (const Node* n : source) nodes.push_back(*n);
    for (size_t i = 0; i < nodes.size(); i++) {
        nodes[i].cameFrom = i > 0 ? &nodes[i - 1] : nullptr;
        nodes[i].heapIndex = -1;
    }
}

Vec3 Path::getPos(const Entity* mover, int i) const {
    const Node& n = nodes[(size_t)i];
    // A width of 0.6 truncates to one tile and gives 0.5; 1.4 spans two tiles and gives 1.
    const float half = (float)(int)(mover->boxWidth + 1.0f) * 0.5f;
    return Vec3((float)n.x + half, (float)n.y, (float)n.z + half);
}

void Path::setSize(int s) { size = s < (int)nodes.size() ? s : (int)nodes.size(); }

Vec3 Path::currentPos() const {
    // Needs an index below the node count, which holds while isDone is false.
    const Node& n = nodes[(size_t)index];
    return Vec3((float)n.x, (float)n.y, (float)n.z);
}

const Node* Path::last() const {
    return size < 1 ? nullptr : &nodes[(size_t)size - 1];
}

bool Path::endsIn(const Vec3* point) const {
    const Node* end = last();
    return end != nullptr && end->x == (int)point->x && end->y == (int)point->y &&
           end->z == (int)point->z;
}

bool Path::endsInXZ(const Vec3* point) const {
    const Node* end = last();
    return end != nullptr && end->x == (int)point->x && end->z == (int)point->z;
}

bool Path::sameAs(const Path* other) const {
    if (other == nullptr || other->nodes.size() != nodes.size()) return false;
    for (size_t i = 0; i < nodes.size(); i++) {
        const Node& a = nodes[i];
        const Node& b = other->nodes[i];
        if (a.x != b.x || a.y != b.y || a.z != b.z) return false;
    }
    return true;
}
