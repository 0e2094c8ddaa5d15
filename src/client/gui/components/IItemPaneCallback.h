#pragma once

#include <vector>

class CItem;
class ItemPane;

// What an item pane asks of the screen that owns it: the entries it shows
// (cell id = index) and word of a chosen one.
class IItemPaneCallback {
public:
    virtual ~IItemPaneCallback() = default;
    virtual void onItemSelected(const ItemPane* pane, int index) = 0;
    virtual std::vector<CItem*>& getItems(const ItemPane* pane) = 0;
};
