#pragma once

#include "world/tile/entity/TileEntity.h"

// A furnace: its fuel, input and result slots and its cooking clock.
class FurnaceTileEntity : public TileEntity {
public:
    FurnaceTileEntity();

    bool shouldSave() override;

    int litTime = 0;
};
