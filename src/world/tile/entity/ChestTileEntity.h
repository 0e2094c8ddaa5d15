#pragma once

#include "world/tile/entity/TileEntity.h"

// A chest: its slots, its lid and its pairing with a neighbour.
class ChestTileEntity : public TileEntity {
public:
    ChestTileEntity();

    bool shouldSave() override;

};
