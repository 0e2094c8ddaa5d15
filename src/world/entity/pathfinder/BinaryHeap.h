#pragma once

#include <vector>

class Node;

// The open set of a path search: a binary min-heap on the nodes' total
// cost. Every node in it records its slot in its heap index, so a better
// cost is a logarithmic sift instead of a search. The nodes are not owned.
class BinaryHeap {
public:
    static constexpr int INITIAL_CAPACITY = 1024;

    BinaryHeap();

    void insert(Node* node);
    // Removes and returns the cheapest node; null when the heap is empty.
    Node* pop();
    Node* peek() const { return count > 0 ? heap[0] : nullptr; }
    void remove(Node* node);
    void changeCost(Node* node, float totalCost);
    // Empties the heap; the nodes keep their indices.
    void clear() { count = 0; }
    bool isEmpty() const { return count == 0; }
    int size() const { return count; }
    // A fresh array of the initial capacity.
    void _init();

    void upHeap(int slot);
    void downHeap(int slot);

private:
    std::vector<Node*> heap;
    int count = 0;
};
