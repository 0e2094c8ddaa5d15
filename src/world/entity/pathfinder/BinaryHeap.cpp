#include "world/entity/pathfinder/BinaryHeap.h"

#include "world/entity/pathfinder/Node.h"

namespace {
constexpr float LARGEST_FLOAT = 3.4028235e38f;
}

BinaryHeap::BinaryHeap() { _init(); }

void BinaryHeap::_init() {
    heap.assign(INITIAL_CAPACITY, Slot{0, nullptr});
    count = 0;
}

inline void BinaryHeap::place(int slot, const Slot& entry) {
    heap[(size_t)slot] = entry;
    entry.node->heapIndex = slot;
}

void BinaryHeap::insert(Node* node) {
    if (count == (int)heap.size()) heap.resize(heap.size() * 2, Slot{0, nullptr});
    place(count, Slot{node->totalCost, node});
    upHeap(count++);
}

Node* BinaryHeap::pop() {
    if (count == 0) return nullptr;
    Node* top = heap[0].node;
    place(0, heap[(size_t)--count]);
    heap[(size_t)count] = Slot{0, nullptr};
    if (count > 0) downHeap(0);
    top->heapIndex = -1;
    return top;
}

void BinaryHeap::remove(Node* node) {
    const int slot = node->heapIndex;
    if (slot < 0 || slot >= count || heap[(size_t)slot].node != node) return;
    const Slot moved = heap[(size_t)--count];
    place(slot, moved);
    heap[(size_t)count] = Slot{0, nullptr};
    if (slot < count) {
        if (node->totalCost <= moved.cost) {
            downHeap(slot);
        } else {
            upHeap(slot);
        }
    }
    node->heapIndex = -1;
}

void BinaryHeap::changeCost(Node* node, float totalCost) {
    const float old = node->totalCost;
    node->totalCost = totalCost;
    heap[(size_t)node->heapIndex].cost = totalCost;
    if (totalCost < old) {
        upHeap(node->heapIndex);
    } else {
        downHeap(node->heapIndex);
    }
}

void BinaryHeap::upHeap(int slot) {
    const Slot entry = heap[(size_t)slot];
    while (slot > 0) {
        const int parentSlot = (slot - 1) >> 1;
        const Slot& parent = heap[(size_t)parentSlot];
        if (!(entry.cost < parent.cost)) break;
        place(slot, parent);
        slot = parentSlot;
    }
    place(slot, entry);
}

void BinaryHeap::downHeap(int slot) {
    const Slot entry = heap[(size_t)slot];
    for (;;) {
        const int left = 1 + (slot << 1);
        const int right = left + 1;
        if (left >= count) break;
        const float leftCost = heap[(size_t)left].cost;
        const bool hasRight = right < count;
        const float rightCost = hasRight ? heap[(size_t)right].cost : LARGEST_FLOAT;
        // On equal costs the right child moves up: ties resolve the same
        // way every time. A missing right child never moves.
        if (!hasRight || leftCost < rightCost) {
            if (!(leftCost < entry.cost)) break;
            place(slot, heap[(size_t)left]);
            slot = left;
        } else {
            if (!(rightCost < entry.cost)) break;
            place(slot, heap[(size_t)right]);
            slot = right;
        }
    }
    place(slot, entry);
}
