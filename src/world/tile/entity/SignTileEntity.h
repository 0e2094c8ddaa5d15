#pragma once

#include "world/tile/entity/TileEntity.h"

// The four text lines of a sign.
class SignTileEntity : public TileEntity {
public:
    SignTileEntity();

    bool shouldSave() override;

};
