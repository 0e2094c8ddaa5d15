/*
 * Returns render shape -1, which leaves the tile undrawn.
 */
#include "world/tile/InvisibleTile.h"

InvisibleTile::InvisibleTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {}

int InvisibleTile::getRenderShape() { return -1; }
