#pragma once

#include "world/inventory/BaseContainerMenu.h"

class FurnaceTileEntity;

// The menu of a furnace: its three slots and, as container data, the cooking
// progress (id 0), the burn time left (1) and the burn time of the fuel (2).
class FurnaceMenu : public BaseContainerMenu {
public:
    static constexpr int DATA_COOK_TIME = 0;
    static constexpr int DATA_LIT_TIME = 1;
    static constexpr int DATA_LIT_DURATION = 2;

    // The furnace must outlive the menu.
    explicit FurnaceMenu(FurnaceTileEntity* furnace);

    std::vector<ItemInstance> getItems() override;
    void setSlot(int slot, ItemInstance* item) override;
    void setData(int id, int value) override;
    void setListener(IContainerListener* listener) override;
    void broadcastChanges() override;
    bool tileEntityDestroyedIsInvalid(int runId) override { return runId == furnaceRunId; }

    FurnaceTileEntity* getFurnace() const { return furnace; }

private:
    int dataValue(int id) const;

    FurnaceTileEntity* furnace;
    int furnaceRunId;
    int lastData[3] = {0, 0, 0};
};
