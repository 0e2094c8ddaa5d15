/*
 * Copies a container's shown stacks into a list independent of its slots, with one entry per slot.
 */
#include "world/inventory/Container.h"

std::vector<ItemInstance> Container::getSlotCopies() {
    std::vector<ItemInstance> copies;
    const int size = getContainerSize();
    copies.reserve(size > 0 ? static_cast<size_t>(size) : 0);
    for (int i = 0; i < size; i++) copies.push_back(ItemInstance::cloneSafe(getItem(i)));
    return copies;
}
