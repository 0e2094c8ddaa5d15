#pragma once

#include "world/inventory/BaseContainerMenu.h"

class Container;

// The menu of a container that belongs to a tile entity; it brackets the
// container's startOpen and stopOpen.
class ContainerMenu : public BaseContainerMenu {
public:
    // The container must outlive the menu.
    ContainerMenu(Container* container, int runId);
    ~ContainerMenu() override;

    std::vector<ItemInstance> getItems() override;
    void setSlot(int slot, ItemInstance* item) override;
    bool tileEntityDestroyedIsInvalid(int runId) override { return runId == tileEntityRunId; }

    Container* getContainer() const { return container; }
    void forgetContainer() override { container = nullptr; }

protected:
    Container* container;
    int tileEntityRunId;
};
