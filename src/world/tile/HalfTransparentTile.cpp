/*
 * Hides the faces between touching tiles of one id and leaves other faces to the base rule.
 */
#include "world/tile/HalfTransparentTile.h"

#include "world/level/LevelSource.h"

HalfTransparentTile::HalfTransparentTile(int id, std::string texture, const Material* material)
    : Tile(id, std::move(texture), material) {}

// x, y, z name the cell the face looks into; the tile's own cell would always match id.
bool HalfTransparentTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    if (!allowSame && source->getTile(x, y, z) == id) return false;
    return Tile::shouldRenderFace(source, x, y, z, face);
}

bool HalfTransparentTile::isSolidRender() { return false; }

int HalfTransparentTile::getRenderLayer() { return 2; }
