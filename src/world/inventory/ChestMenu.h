#pragma once

#include "world/inventory/ContainerMenu.h"

class ChestTileEntity;

// The menu of a single or double chest. It is invalid once either half of
// the chest it was opened on goes away.
class ChestMenu : public ContainerMenu {
public:
    // The chest must outlive the menu.
    explicit ChestMenu(ChestTileEntity* chest);

    bool tileEntityDestroyedIsInvalid(int runId) override;

    ChestTileEntity* getChest() const { return chest; }

private:
    ChestTileEntity* chest;
    int partnerRunId; // -1: the chest had no partner when the menu was made
};
