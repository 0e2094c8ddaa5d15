/*
 * Keeps a column plant on watered ground: mayPlace holds the rule, canSurvive reuses it, and
 * neighborChanged drops the item and clears the cell once the rule fails. Ticks leave growth to
 * ColumnPlant::grow, while onFertilized fills the column up to three tiles at once.
 */
#include "world/tile/ReedTile.h"

#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/ColumnPlant.h"

ReedTile::ReedTile(int id, const std::string& texture, const Material* material)
    : Tile(id, texture, material) {
    setShape(0.125f, 0, 0.125f, 0.875f, 1, 0.875f);
    setTicking(true);
}

bool ReedTile::isCubeShaped() { return false; }

bool ReedTile::isSolidRender() { return false; }

int ReedTile::getRenderShape() { return 1; }

int ReedTile::getRenderLayer() { return fancyGraphics ? 3 : 1; }

AABB* ReedTile::getAABB(Level*, int, int, int) { return nullptr; }

int ReedTile::getResource(int, Random*) { return Item::reeds != nullptr ? Item::reeds->id : 0; }

bool ReedTile::mayPlace(Level* level, int x, int y, int z) {
    const int below = level->getTile(x, y - 1, z);
    // Upper tiles rest on their own kind and skip the water test, so only the lowest one depends
    // on water.
    if (below == id) return true;
    const bool ground = (Tile::grass != nullptr && below == Tile::grass->id) ||
                        (Tile::dirt != nullptr && below == Tile::dirt->id) ||
                        (Tile::sand != nullptr && below == Tile::sand->id);
    if (!ground) return false;
    // Looks beside the ground block, at y - 1, and not beside the reed itself. Diagonal water
    // doesn't count.
    return level->getMaterial(x - 1, y - 1, z) == Material::water ||
           level->getMaterial(x + 1, y - 1, z) == Material::water ||
           level->getMaterial(x, y - 1, z - 1) == Material::water ||
           level->getMaterial(x, y - 1, z + 1) == Material::water;
}

bool ReedTile::canSurvive(Level* level, int x, int y, int z) { return mayPlace(level, x, y, z); }

void ReedTile::tick(Level* level, int x, int y, int z, Random*) {
    ColumnPlant::grow(level, x, y, z, id, 15);
}

void ReedTile::neighborChanged(Level* level, int x, int y, int z, int, int, int, int) {
    if (canSurvive(level, x, y, z)) return;
    popResource(level, x, y, z, ItemInstance(Item::reeds, 1, 0));
    level->setTile(x, y, z, 0, 3);
}

bool ReedTile::onFertilized(Level* level, int x, int y, int z) {
    // After both loops bottom is the lowest reed and top the first cell above the highest, so top
    // - bottom is the height of the column, whichever of its tiles was fertilized.
    int bottom = y;
    while (bottom - 1 >= 1 && level->getTile(x, bottom - 1, z) == id) bottom--;
    int top = y + 1;
    while (top <= 127 && level->getTile(x, top, z) == id) top++;
    if (top - bottom >= 3) return false;
    // A single reed at 64 has top 65, so cells 65 and 66 are filled.
    for (int yy = top; yy < bottom + 3; yy++) level->setTileAndData(x, yy, z, id, 0, 3);
    return true;
}
