/*
 * Shows the turned picture for data above 5, and picks a new direction when the changed tile is a
 * signal source and exactly three connections are possible.
 */
#include "world/tile/RailTile.h"

#include "world/level/Level.h"

RailTile::RailTile(int tileId)
    : BaseRailTile(tileId, false), turnedTexture(getTextureUVCoordinateSet("rail_normal_turned", 0)) {}

const TextureUVCoordinateSet& RailTile::getTexture(int, int data) {
    return data > 5 ? turnedTexture : tex;
}

void RailTile::updateState(Level* level, int x, int y, int z, int, int, int changedId) {
    // The range test comes first because changedId indexes Tile::tiles.
    if (changedId <= 0 || changedId >= NUM_TILES || Tile::tiles[changedId] == nullptr) return;
    if (!Tile::tiles[changedId]->isSignalSource()) return;
    if (Rail(level, x, y, z).countPotentialConnections() == 3) updateDir(level, x, y, z, false);
}
