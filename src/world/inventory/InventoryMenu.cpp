/*
 * Translates menu slots to the storage slots of a container it does not own.
 */
#include "world/inventory/InventoryMenu.h"

#include "world/inventory/Container.h"

InventoryMenu::InventoryMenu(Container* inv)
    : BaseContainerMenu(Container::TYPE_CHEST), inventory(inv) {}

std::vector<ItemInstance> InventoryMenu::getItems() {
    std::vector<ItemInstance> items;
    for (int i = FIRST_SLOT; i < inventory->getContainerSize(); i++) {
        items.push_back(ItemInstance::cloneSafe(inventory->getItem(i)));
    }
    return items;
}

void InventoryMenu::setSlot(int slot, ItemInstance* item) {
    // Without the check, menu slot -1 would write hotbar index 8.
    if (slot >= 0) inventory->setItem(slot + FIRST_SLOT, item);
}
