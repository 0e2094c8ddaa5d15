/*
 * Hands out nodes by number from fixed blocks. Nodes made by get are also entered in a
 * linear-probing table, which add bypasses. Blocks never move, so node pointers survive growth,
 * but after clear the next search overwrites the same nodes.
 */
#include "world/entity/pathfinder/NodePool.h"

namespace {

// Spreads the packed position over the table's low bits.
unsigned mix(int hash) {
    unsigned h = (unsigned)hash;
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return h;
}

} // namespace

NodePool::NodePool() : slots(2048, nullptr) {}

Node* NodePool::get(int x, int y, int z) {
    const int hash = Node::createHash(x, y, z);
    const unsigned mask = (unsigned)slots.size() - 1;
    for (unsigned i = mix(hash) & mask;; i = (i + 1) & mask) {
        Node* n = slots[i];
        if (n == nullptr) {
            n = allocate(x, y, z);
            slots[i] = n;
            taken.push_back(i);
            // Free slots must remain, or the probe loop above would never end for a new position.
            if (taken.size() * 2 > slots.size()) grow();
            return n;
        }
        if (n->hash == hash && n->x == x && n->y == y && n->z == z) return n;
    }
}

int NodePool::add(int x, int y, int z) {
    allocate(x, y, z);
    return used - 1;
}

Node* NodePool::allocate(int x, int y, int z) {
    const unsigned block = (unsigned)used / BLOCK_SIZE;
    if (block == blocks.size()) blocks.push_back(std::make_unique<Node[]>(BLOCK_SIZE));
    // Node number 513 lies in block 1 at index 1.
    Node* n = &blocks[block][(unsigned)used % BLOCK_SIZE];
    *n = Node(x, y, z);
    used++;
    return n;
}

void NodePool::grow() {
    std::vector<Node*> bigger(slots.size() * 2, nullptr);
    const unsigned mask = (unsigned)bigger.size() - 1;
    for (unsigned& t : taken) {
        Node* n = slots[t];
        unsigned i = mix(n->hash) & mask;
        while (bigger[i] != nullptr) i = (i + 1) & mask;
        bigger[i] = n;
        // The entry must follow its node, since clear empties only the slots listed here.
        t = i;
    }
    slots.swap(bigger);
}

void NodePool::clear() {
    for (unsigned t : taken) slots[t] = nullptr;
    taken.clear();
    used = 0;
}
