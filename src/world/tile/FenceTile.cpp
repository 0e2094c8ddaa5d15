/*
 * Shapes a fence by its four horizontal neighbours. updateShape asks joins about each and
 * stretches the post to the cell edge where one connects; getAABB then reads those bounds from the
 * shared tile, so the shape must be refreshed first.
 */
#include "world/tile/FenceTile.h"

#include "world/level/Level.h"
#include "world/material/Material.h"

FenceTile::FenceTile(int tileId, const std::string& texture, const Material* mat)
    : Tile(tileId, texture, mat) {}

bool FenceTile::isCubeShaped() { return false; }

int FenceTile::getRenderShape() { return 11; }

bool FenceTile::connectsTo(LevelSource* source, int x, int y, int z) {
    return joins(source, id, x, y, z);
}

bool FenceTile::joins(LevelSource* source, int selfId, int x, int y, int z) {
    const int t = source->getTile(x, y, z);
    // Own kind and gates join before the material test, since neither is a full cube.
    if (t == selfId || (Tile::fenceGate != nullptr && t == Tile::fenceGate->id)) return true;
    // Empty cells and ids outside the table give null and do not connect.
    Tile* tile = t > 0 && t < NUM_TILES ? Tile::tiles[t] : nullptr;
    if (tile == nullptr) return false;
    return tile->material->isSolidBlocking() && tile->isCubeShaped() &&
           tile->material != Material::vegetable;
}

void FenceTile::updateShape(LevelSource* source, int x, int y, int z) {
    const bool n = connectsTo(source, x, y, z - 1);
    const bool s = connectsTo(source, x, y, z + 1);
    const bool w = connectsTo(source, x - 1, y, z);
    const bool e = connectsTo(source, x + 1, y, z);
    // With only an eastern neighbour, x runs from 0.375 to 1 and z from 0.375 to 0.625.
    setShape(w ? 0.0f : 0.375f, 0, n ? 0.0f : 0.375f, e ? 1.0f : 0.625f, 1,
             s ? 1.0f : 0.625f);
}

AABB* FenceTile::getAABB(Level* level, int x, int y, int z) {
    updateShape(level, x, y, z);
    // Collision is 1.5 high while the shape stays at 1.
    aabb = AABB((float)x + minX, (float)y, (float)z + minZ, (float)x + maxX, (float)y + 1.5f,
                (float)z + maxZ);
    return &aabb;
}

bool FenceTile::isSolidRender() { return false; }

bool FenceTile::mayPlace(Level* level, int x, int y, int z) { return Tile::mayPlace(level, x, y, z); }
