#pragma once

#include "world/item/TileItem.h"

// The item of a tile whose data picks a variant: the aux value is the
// variant, shown and named through the given tile.
class AuxDataTileItem : public TileItem {
public:
    AuxDataTileItem(int number, Tile* tile);

    Tile* tile;
};
