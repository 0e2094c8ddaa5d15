#include "world/tile/entity/NetherReactorTileEntity.h"

#include "world/tile/NetherReactor.h"

NetherReactorTileEntity::NetherReactorTileEntity() : TileEntity(3) { rendererId = 0; }

bool NetherReactorTileEntity::shouldSave() { return true; }

void NetherReactorTileEntity::lightItUp(int px, int py, int pz) {
    progress = 0;
    if (level != nullptr) NetherReactor::setPhase(level, px, py, pz, 1);
    isInitialized = true;
}
