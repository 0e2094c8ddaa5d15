#pragma once

#include "world/tile/entity/TileEntity.h"

// The nether reactor core's timed run.
class NetherReactorTileEntity : public TileEntity {
public:
    NetherReactorTileEntity();

    bool shouldSave() override;

};
