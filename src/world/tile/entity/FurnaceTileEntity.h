#pragma once

#include <vector>

#include "world/item/ItemInstance.h"
#include "world/tile/entity/TileEntity.h"

// A furnace's three slots: 0 input, 1 fuel, 2 result.
class FurnaceTileEntity : public TileEntity {
public:
    static constexpr int SIZE = 3;

    FurnaceTileEntity();
    bool shouldSave() override;
    // Does nothing while keepOnRemove is set, so the furnace survives the
    // swap between its lit and unlit tiles.
    void setRemoved() override;

    int getContainerSize() const { return SIZE; }
    ItemInstance* getItem(int slot);
    void setItem(int slot, const ItemInstance& stack);

    int litTime = 0;
    bool keepOnRemove = false;

private:
    std::vector<ItemInstance> items;
};
