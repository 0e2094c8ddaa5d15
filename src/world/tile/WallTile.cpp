/*
 * Fits a wall's box to the neighbours it joins, as decided by FenceTile::joins. updateShape
 * computes the visible bounds, and getAABB starts from them and raises the top for collision.
 */
#include "world/tile/WallTile.h"

#include "world/tile/FenceTile.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

WallTile::WallTile(int tileId, Tile* base) : Tile(tileId, base->material) {
    setDestroyTime(base->explosionResistance / 3.0f);
    setSoundType(*base->soundType);
}

bool WallTile::isCubeShaped() { return false; }

int WallTile::getRenderShape() { return 32; }

bool WallTile::connectsTo(LevelSource* source, int x, int y, int z) {
    return FenceTile::joins(source, id, x, y, z);
}

void WallTile::updateShape(LevelSource* source, int x, int y, int z) {
    const bool n = connectsTo(source, x, y, z - 1);
    const bool s = connectsTo(source, x, y, z + 1);
    const bool w = connectsTo(source, x - 1, y, z);
    const bool e = connectsTo(source, x + 1, y, z);
    // Only a straight run is lowered to 0.8125 and narrowed; ends, corners, crossings and lone
    // posts take the full-height branch.
    if (n && s && !w && !e) {
        setShape(0.3125f, 0, 0, 0.6875f, 0.8125f, 1);
    } else if (w && e && !n && !s) {
        setShape(0, 0, 0.3125f, 1, 0.8125f, 0.6875f);
    } else {
        // Each joined side reaches the cell's edge: with only w set, x runs from 0 to 0.75 and z
        // from 0.25 to 0.75.
        setShape(w ? 0.0f : 0.25f, 0, n ? 0.0f : 0.25f, e ? 1.0f : 0.75f, 1, s ? 1.0f : 0.75f);
    }
}

bool WallTile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    if (face != 0) return true;
    return Tile::shouldRenderFace(source, x, y, z, face);
}

const TextureUVCoordinateSet& WallTile::getTexture(int face, int data) {
    Tile* look = data == 1 ? Tile::mossStone : Tile::stoneBrick;
    return look != nullptr ? look->getTexture(face) : tex;
}

AABB* WallTile::getAABB(Level* level, int x, int y, int z) {
    updateShape(level, x, y, z);
    // Must follow updateShape, which writes maxY itself and would undo the raised top.
    maxY = 1.5f;
    return Tile::getAABB(level, x, y, z);
}

bool WallTile::isSolidRender() { return false; }

int WallTile::getSpawnResourcesAuxValue(int data) { return data; }
