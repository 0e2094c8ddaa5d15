/*
 * Takes copies of a list of stacks once, then compares a newer list against them index by index.
 * The snapshot is never updated, so repeated diffs all refer to the same starting state.
 */
#include "world/inventory/ItemDiffer.h"

#include <algorithm>

ItemDiffer::ItemDiffer(const std::vector<const ItemInstance*>& items)
    : count(static_cast<int>(items.size())),
      snapshot(std::make_unique<ItemInstance[]>(items.size())) {
    for (int i = 0; i < count; ++i) {
        if (items[i] != nullptr) {
            snapshot[i] = *items[i];
        } else {
            snapshot[i].setNull();
        }
    }
}

void ItemDiffer::getDiff(const std::vector<const ItemInstance*>& items,
                         std::vector<int>& changed) const {
    const int current = static_cast<int>(items.size());
    // With 3 stacks before and 5 now, indices 3 and 4 compare null with the current entry.
    const int end = std::max(count, current);
    for (int i = 0; i < end; ++i) {
        const ItemInstance* before = i < count ? &snapshot[i] : nullptr;
        const ItemInstance* now = i < current ? items[i] : nullptr;
        if (!ItemInstance::matchesNulls(before, now)) changed.push_back(i);
    }
}
