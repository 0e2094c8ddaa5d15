#pragma once

#include <map>
#include <vector>

#include "world/item/ItemInstance.h"

// Units counted per item key: what a recipe consumes, or what an inventory
// holds. Exact keys are id * 512 + aux; the any-aux key of an id is
// id * 512 - 1 (which the exact formula gives for aux -1).
class ItemPack {
public:
    void add(int key, int n);
    int getCount(int key) const;
    // One stack per key, ascending, with the stored count.
    std::vector<ItemInstance> getItemInstances() const;
    // How many times need fits into this pack, at most 99.
    int getMaxMultipliesOf(const ItemPack& need) const;
    bool isEmpty() const { return counts.empty(); }
    void print() const {}

    // The key a stack counts under: any-aux for tiles whose data crafting
    // ignores and for wearing items, else exact.
    static int getIdForItemInstance(const ItemInstance* stack);
    static int getIdForItemInstanceAnyAux(const ItemInstance* stack);
    // The stack (count 1) a key stands for; an any-aux key gives aux -1.
    static ItemInstance getItemInstanceForId(int key);

    static constexpr int MAX_MULTIPLIES = 99;

    std::map<int, int> counts;
};
