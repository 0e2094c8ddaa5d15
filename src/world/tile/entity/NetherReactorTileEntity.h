#pragma once

#include "world/tile/entity/TileEntity.h"

// The reactor core's state. Starting sets the core's phase; the dome and the
// activation run belong to the full reactor behaviour.
class NetherReactorTileEntity : public TileEntity {
public:
    NetherReactorTileEntity();
    bool shouldSave() override;

    void lightItUp(int x, int y, int z);

    bool isInitialized = false;
    int progress = 0;
};
