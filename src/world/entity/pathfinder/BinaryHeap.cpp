/*
 * Keeps path nodes ordered so that the cheapest sits at slot 0. No parent costs more than its
 * children, and each stored node's heapIndex equals its slot, which every move must update.
 * insert() and pop() disturb one end and let upHeap() or downHeap() restore the order; remove()
 * and changeCost() do so from any slot.
 */
#include "world/entity/pathfinder/BinaryHeap.h"

#include "world/entity/pathfinder/Node.h"

namespace {
constexpr float LARGEST_FLOAT = 3.4028235e38f;
}

BinaryHeap::BinaryHeap() { _init(); }

void BinaryHeap::_init() {
    heap.assign(INITIAL_CAPACITY, nullptr);
    count = 0;
}

void BinaryHeap::insert(Node* node) {
    // Doubling works only from a non-empty array, which _init() provides.
    if (count == (int)heap.size()) heap.resize(heap.size() * 2, nullptr);
    heap[count] = node;
    node->heapIndex = count;
    upHeap(count++);
}

Node* BinaryHeap::pop() {
    if (count == 0) return nullptr;
    Node* top = heap[0];
    heap[0] = heap[--count];
    heap[0]->heapIndex = 0;
    heap[count] = nullptr;
    if (count > 0) downHeap(0);
    // Has to come last: with a single node, top is also heap[0] and was just given index 0.
    top->heapIndex = -1;
    return top;
}

void BinaryHeap::remove(Node* node) {
    const int slot = node->heapIndex;
    // An index alone proves nothing, since clear() leaves old ones behind; the slot must also hold
    // this very node.
    if (slot < 0 || slot >= count || heap[slot] != node) return;
    Node* moved = heap[--count];
    heap[slot] = moved;
    moved->heapIndex = slot;
    heap[count] = nullptr;
    if (slot < count) {
        // The replacement comes from the end and may belong to another branch: if cheaper than the
        // removed node it can only rise, otherwise only sink.
        if (node->totalCost <= moved->totalCost) {
            downHeap(slot);
        } else {
            upHeap(slot);
        }
    }
    node->heapIndex = -1;
}

// The node must be in the heap; its index is used unchecked.
void BinaryHeap::changeCost(Node* node, float totalCost) {
    const float old = node->totalCost;
    node->totalCost = totalCost;
    if (totalCost < old) {
        upHeap(node->heapIndex);
    } else {
        downHeap(node->heapIndex);
    }
}

void BinaryHeap::upHeap(int slot) {
    Node* node = heap[slot];
    const float cost = node->totalCost;
    while (slot > 0) {
        // Slots 5 and 6 both give parent 2.
        const int parentSlot = (slot - 1) >> 1;
        Node* parent = heap[parentSlot];
        if (!(cost < parent->totalCost)) break;
        // Parents slide down into the gap; the node itself is written once, after the loop.
        heap[slot] = parent;
        parent->heapIndex = slot;
        slot = parentSlot;
    }
    heap[slot] = node;
    node->heapIndex = slot;
}

void BinaryHeap::downHeap(int slot) {
    Node* node = heap[slot];
    const float cost = node->totalCost;
    for (;;) {
        const int left = 1 + (slot << 1);
        const int right = left + 1;
        if (left >= count) break;
        Node* leftNode = heap[left];
        const float leftCost = leftNode->totalCost;
        Node* rightNode = right < count ? heap[right] : nullptr;
        const float rightCost = rightNode != nullptr ? rightNode->totalCost : LARGEST_FLOAT;
        // On equal costs the right child moves up: ties resolve the same
        // way every time. A missing right child never moves.
        if (rightNode == nullptr || leftCost < rightCost) {
            if (!(leftCost < cost)) break;
            heap[slot] = leftNode;
            leftNode->heapIndex = slot;
            slot = left;
        } else {
            if (!(rightCost < cost)) break;
            heap[slot] = rightNode;
            rightNode->heapIndex = slot;
            slot = right;
        }
    }
    heap[slot] = node;
    node->heapIndex = slot;
}
