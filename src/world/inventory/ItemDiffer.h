#pragma once

#include <memory>
#include <vector>

#include "world/item/ItemInstance.h"

// A snapshot of a container's stacks that tells which slots changed since.
class ItemDiffer {
public:
    // Copies every stack; a null entry becomes an empty stack.
    explicit ItemDiffer(const std::vector<const ItemInstance*>& items);

    // Appends, in ascending order, every index at which items and the
    // snapshot do not match; an index beyond either list is an absent stack
    // on that side.
    void getDiff(const std::vector<const ItemInstance*>& items, std::vector<int>& changed) const;

    int getCount() const { return count; }

private:
    int count;
    std::unique_ptr<ItemInstance[]> snapshot;
};
