#pragma once

#include "world/inventory/BaseContainerMenu.h"

class Container;

// The player's view of its own inventory: menu slot n is inventory slot
// n + 9 (the storage slots; the hotbar only mirrors them).
class InventoryMenu : public BaseContainerMenu {
public:
    static constexpr int FIRST_SLOT = 9;

    explicit InventoryMenu(Container* inventory);

    std::vector<ItemInstance> getItems() override;
    void setSlot(int slot, ItemInstance* item) override;
    bool tileEntityDestroyedIsInvalid(int) override { return false; }

private:
    Container* inventory;
};
