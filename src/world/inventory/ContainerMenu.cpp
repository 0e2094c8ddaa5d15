/*
 * Opens a container on construction and closes it on destruction, passing slot access through in
 * between.
 */
#include "world/inventory/ContainerMenu.h"

#include "world/inventory/Container.h"

ContainerMenu::ContainerMenu(Container* c, int runId)
    : BaseContainerMenu(Container::TYPE_CHEST), container(c), tileEntityRunId(runId) {
    container->startOpen();
}

ContainerMenu::~ContainerMenu() {
    if (container != nullptr) container->stopOpen();
}

// This and setSlot need the container, so neither may run after forgetContainer.
std::vector<ItemInstance> ContainerMenu::getItems() { return container->getSlotCopies(); }

void ContainerMenu::setSlot(int slot, ItemInstance* item) { container->setItem(slot, item); }
