/*
 * Forwards id and material to Tile and adds no state.
 */
#include "world/tile/DirectionalTile.h"

DirectionalTile::DirectionalTile(int tileId, const Material* mat) : Tile(tileId, mat) {}
