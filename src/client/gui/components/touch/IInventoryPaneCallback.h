#pragma once

#include <vector>

class ItemInstance;

namespace Touch {

class InventoryPane;

// What an inventory pane asks of the screen that owns it: the stacks it
// shows (cell id = index, null = an empty cell), whether a cell may be taken
// now, and to take one.
class IInventoryPaneCallback {
public:
    virtual ~IInventoryPaneCallback() = default;
    // True when the item was taken.
    virtual bool addItem(const InventoryPane* pane, int index) = 0;
    virtual bool isAllowed(int index) = 0;
    virtual std::vector<const ItemInstance*> getItems(const InventoryPane* pane) = 0;
};

} // namespace Touch
