#pragma once

#include <memory>

#include "world/tile/Tile.h"

class TileEntity;

// The base of tiles that own a tile entity: placing the tile creates it,
// removing the tile removes it, and tile events reach it.
class EntityTile : public Tile {
public:
    EntityTile(int id, const Material* material);
    EntityTile(int id, const std::string& texture, const Material* material);

    void onPlace(Level* level, int x, int y, int z) override;
    void onRemove(Level* level, int x, int y, int z) override;
    void triggerEvent(Level* level, int x, int y, int z, int b0, int b1) override;

    // A new tile entity of this tile's type, owned by the caller.
    virtual std::unique_ptr<TileEntity> newTileEntity();
};
