/*
 * Makes unsupported tiles fall. Placement and neighbour changes book a tick two ticks ahead, and
 * that tick calls checkSlide on the server. There the tile either becomes a falling entity or is
 * moved to its resting place at once.
 */
#include "world/tile/HeavyTile.h"

#include "world/entity/item/FallingTile.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

bool HeavyTile::instaFall = false;

HeavyTile::HeavyTile(int id, const std::string& texture) : Tile(id, texture, Material::sand) {}

HeavyTile::HeavyTile(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {}

int HeavyTile::getTickDelay() { return 2; }

void HeavyTile::tick(Level* level, int x, int y, int z, Random*) {
    if (!level->isClientSide) checkSlide(level, x, y, z);
}

bool HeavyTile::canTickChange(Level* level, int x, int y, int z) {
    return y >= 0 && isFree(level, x, y - 1, z);
}

void HeavyTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    level->addToTickNextTick(x, y, z, id, getTickDelay());
}

void HeavyTile::onPlace(Level* level, int x, int y, int z) {
    level->addToTickNextTick(x, y, z, id, getTickDelay());
}

void HeavyTile::falling(FallingTile*) {}

void HeavyTile::onLand(Level*, int, int, int, int) {}

bool HeavyTile::isFree(Level* level, int x, int y, int z) {
    return letsFall(level->getTile(x, y, z));
}

// An id with no registered tile is treated as air material, which is neither water nor lava, so it
// holds the tile up.
bool HeavyTile::letsFall(int t) {
    if (t == 0) return true;
    if (Tile::fire != nullptr && t == Tile::fire->id) return true;
    const Tile* tile = t > 0 && t < Tile::NUM_TILES ? Tile::tiles[t] : nullptr;
    const Material* m = tile != nullptr ? tile->material : Material::air;
    return m == Material::water || m == Material::lava;
}

void HeavyTile::checkSlide(Level* level, int x, int y, int z) {
    if (!canTickChange(level, x, y, z)) return;
    // The entity needs loaded chunks for 32 cells around it; otherwise the tile drops directly.
    // This branch does not clear the cell itself.
    if (!instaFall && level->hasChunksAt(x - 32, y - 32, z - 32, x + 32, y + 32, z + 32)) {
        if (level->isClientSide) return;
        auto* entity = new FallingTile(level, (float)x + 0.5f, (float)y + 0.5f, (float)z + 0.5f, id,
                                       level->getData(x, y, z));
        falling(entity);
        level->addEntity(entity);
        return;
    }
    // The cell is emptied before the search downward. From y 10 with ground at 6, yy stops at 6
    // and the tile lands at 7; with no ground, yy ends at -1 and the tile is gone.
    level->setTile(x, y, z, 0, 3);
    int yy = y - 1;
    while (yy >= 0 && isFree(level, x, yy, z)) yy--;
    // yy is the first cell that holds the tile up; the tile rests above it.
    if (yy >= 0 && yy + 1 > 0) level->setTile(x, yy + 1, z, id, 3);
}
