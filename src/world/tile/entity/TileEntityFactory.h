#pragma once

#include <memory>

class TileEntity;

// Makes tile entities by type id.
class TileEntityFactory {
public:
    // A new, unattached tile entity: 1 furnace, 2 chest, 3 nether reactor,
    // 4 sign; null for any other id.
    static std::unique_ptr<TileEntity> createTileEntity(int type);
};
