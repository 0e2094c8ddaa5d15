#include "world/tile/entity/NetherReactorTileEntity.h"

NetherReactorTileEntity::NetherReactorTileEntity() : TileEntity(3) { rendererId = 0; }

bool NetherReactorTileEntity::shouldSave() { return true; }
