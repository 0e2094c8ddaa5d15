#include "world/tile/entity/ChestTileEntity.h"

ChestTileEntity::ChestTileEntity() : TileEntity(2) { rendererId = 1; }

bool ChestTileEntity::shouldSave() { return true; }
