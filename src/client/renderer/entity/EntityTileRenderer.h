#pragma once

#include "world/tile/entity/ChestTileEntity.h"

class Tile;

// Draws tiles that are shown as entity models (the chest) at the current
// matrix, through the tile-entity renderers: a chest of no level, so it is
// drawn single, unturned and closed.
class EntityTileRenderer {
public:
    static EntityTileRenderer instance;

    // The chest model at the origin; the tile, data and brightness do not
    // change it.
    void render(Tile* tile, int data, float brightness);

    ChestTileEntity chest;
};
