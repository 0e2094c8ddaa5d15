#pragma once

#include <vector>

#include "world/item/ItemInstance.h"

class IContainerListener;

// The view of one open container for one listener. It remembers the stacks
// it last reported and, on broadcastChanges, tells the listener what changed
// since: everything when the number of slots changed, else each slot whose
// stack no longer matches.
class BaseContainerMenu {
public:
    explicit BaseContainerMenu(int containerType) : containerType(containerType) {}
    BaseContainerMenu(const BaseContainerMenu&) = delete;
    BaseContainerMenu& operator=(const BaseContainerMenu&) = delete;
    virtual ~BaseContainerMenu() = default;
    // The container went with its world: closing the menu tells it nothing.
    virtual void forgetContainer() {}

    virtual std::vector<ItemInstance> getItems() = 0;
    virtual void setSlot(int slot, ItemInstance* item) = 0;
    virtual void setData(int /*id*/, int /*value*/) {}
    // A listener (null removes it) first gets the whole list.
    virtual void setListener(IContainerListener* listener);
    virtual void broadcastChanges();
    virtual bool isResultSlot(int /*slot*/) { return false; }
    // Whether removing the tile entity with this run id closes the menu.
    virtual bool tileEntityDestroyedIsInvalid(int runId) = 0;

    IContainerListener* getListener() const { return listener; }

    // The window id the menu's player and the network use; -1 until set.
    int containerId = -1;
    int containerType;

protected:
    IContainerListener* listener = nullptr;
    std::vector<ItemInstance> lastSlots;
};
