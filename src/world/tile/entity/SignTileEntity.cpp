#include "world/tile/entity/SignTileEntity.h"

SignTileEntity::SignTileEntity() : TileEntity(4) { rendererId = 2; }

bool SignTileEntity::shouldSave() { return true; }
