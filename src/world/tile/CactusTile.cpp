/*
 * Cactus block that checks its surroundings when placed and when a neighbour changes, and leaves
 * growth on each tick to ColumnPlant. Damage comes from entityInside, which works together with a
 * collision box smaller than the cell.
 */
#include "world/tile/CactusTile.h"

#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/ColumnPlant.h"

CactusTile::CactusTile(int id)
    : Tile(id, Material::cactus), topTexture(getTextureUVCoordinateSet("cactus", 0)),
      sideTexture(getTextureUVCoordinateSet("cactus", 1)),
      bottomTexture(getTextureUVCoordinateSet("cactus", 2)) {
    setTicking(true);
}

bool CactusTile::isCubeShaped() { return false; }

bool CactusTile::isSolidRender() { return false; }

int CactusTile::getRenderShape() { return 13; }

int CactusTile::getRenderLayer() { return fancyGraphics ? 3 : 1; }

const TextureUVCoordinateSet& CactusTile::getTexture(int face) {
    if (face == 1) return topTexture;
    if (face == 0) return bottomTexture;
    return sideTexture;
}

// The box is one sixteenth short on the sides and the top: at y = 4 it ends at 4.9375, so an
// entity resting on it still reaches into the cell and can be hurt. The result points to a member
// that the next call overwrites, so copy it if it must last.
AABB* CactusTile::getAABB(Level*, int x, int y, int z) {
    const float e = 1.0f / 16.0f;
    aabb = AABB((float)x + e, (float)y, (float)z + e, (float)(x + 1) - e, (float)(y + 1) - e,
                (float)(z + 1) - e);
    return &aabb;
}

// Returned by value and, unlike the collision box, reaching the full height of the cell.
AABB CactusTile::getTileAABB(Level*, int x, int y, int z) {
    const float e = 1.0f / 16.0f;
    return AABB((float)x + e, (float)y, (float)z + e, (float)(x + 1) - e, (float)(y + 1),
                (float)(z + 1) - e);
}

void CactusTile::entityInside(Level*, int, int, int, Entity* entity) {
    if (entity != nullptr) entity->hurt(nullptr, 1);
}

// Only the four direct sides count; a solid tile on a diagonal does no harm. Accepting its own id
// below is what lets a column stand on its lowest piece.
bool CactusTile::canSurvive(Level* level, int x, int y, int z) {
    if (level->getMaterial(x - 1, y, z)->isSolid() || level->getMaterial(x + 1, y, z)->isSolid() ||
        level->getMaterial(x, y, z - 1)->isSolid() || level->getMaterial(x, y, z + 1)->isSolid()) {
        return false;
    }
    const int below = level->getTile(x, y - 1, z);
    return below == id || (Tile::sand != nullptr && below == Tile::sand->id);
}

bool CactusTile::mayPlace(Level* level, int x, int y, int z) {
    return Tile::mayPlace(level, x, y, z) && canSurvive(level, x, y, z);
}

void CactusTile::tick(Level* level, int x, int y, int z, Random*) {
    ColumnPlant::grow(level, x, y, z, id, 10);
}

void CactusTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    if (canSurvive(level, x, y, z)) return;
    // The data is read for the drops while the tile is still in place.
    spawnResources(level, x, y, z, level->getData(x, y, z), 1.0f);
    level->setTile(x, y, z, 0, 3);
}
