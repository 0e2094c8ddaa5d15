/*
 * Leaves face culling to Tile except towards a tile of its own id, so joined tiles look like one
 * volume without inner walls.
 */
#include "world/tile/TransparentTile.h"

#include "world/level/LevelSource.h"

TransparentTile::TransparentTile(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {}

bool TransparentTile::isSolidRender() { return false; }

bool TransparentTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    if (!drawSameFaces && source->getTile(x, y, z) == id) return false;
    return Tile::shouldRenderFace(source, x, y, z, face);
}
