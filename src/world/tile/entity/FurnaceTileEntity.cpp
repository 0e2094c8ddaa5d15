#include "world/tile/entity/FurnaceTileEntity.h"

FurnaceTileEntity::FurnaceTileEntity() : TileEntity(1) { rendererId = 0; }

bool FurnaceTileEntity::shouldSave() { return litTime > 0; }
