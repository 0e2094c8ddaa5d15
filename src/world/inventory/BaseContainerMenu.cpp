/*
 * Keeps a listener in step with a container by comparing fresh copies of its stacks with those
 * last reported.
 */
#include "world/inventory/BaseContainerMenu.h"

#include "world/inventory/IContainerListener.h"

void BaseContainerMenu::setListener(IContainerListener* l) {
    listener = l;
    if (listener == nullptr) return;
    // The snapshot is taken with the first full report, so the next broadcast sends only later
    // changes.
    lastSlots = getItems();
    listener->refreshContainer(this, lastSlots);
}

void BaseContainerMenu::broadcastChanges() {
    if (listener == nullptr) return;
    std::vector<ItemInstance> items = getItems();
    if (items.size() != lastSlots.size()) {
        lastSlots = std::move(items);
        listener->refreshContainer(this, lastSlots);
        return;
    }
    for (size_t i = 0; i < items.size(); i++) {
        if (items[i].matches(&lastSlots[i])) continue;
        // The snapshot is updated before the listener hears of the slot.
        lastSlots[i] = items[i];
        const int slot = static_cast<int>(i);
        listener->slotChanged(this, slot, lastSlots[i], isResultSlot(slot));
    }
}
