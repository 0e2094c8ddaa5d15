/*
 * Maps a type number to a new object of its class. The numbers must match those registered in
 * TileEntity::initTileEntities(), because loadStatic() turns a saved name into a number there and
 * passes it here.
 */
#include "world/tile/entity/TileEntityFactory.h"

#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"
#include "world/tile/entity/NetherReactorTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

std::unique_ptr<TileEntity> TileEntityFactory::createTileEntity(int type) {
    switch (type) {
    case 1: return std::make_unique<FurnaceTileEntity>();
    case 2: return std::make_unique<ChestTileEntity>();
    case 3: return std::make_unique<NetherReactorTileEntity>();
    case 4: return std::make_unique<SignTileEntity>();
    default: return nullptr;
    }
}
