/*
 * Places tiles from item stacks and supplies the name, icon and emissive flag that come from the
 * tile. Placement moves the clicked position to the target cell, asks the level whether the tile
 * may go there, derives its data, and only then changes the world and the stack. The stepping and
 * sound helpers are static, so TilePlanterItem shares them without being a TileItem.
 */
#include "world/item/TileItem.h"

#include "world/Facing.h"
#include "world/item/ItemInstance.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

// Item numbers are offset by 256, so number -251 gives tileId 5.
TileItem::TileItem(int number) : Item(number), tileId(number + 256) {
    // Only tiles that exist get items; an id without a tile keeps a blank icon.
    if (Tile* t = getTile()) setIcon(t->getTexture(2));
}

Tile* TileItem::getTile() const {
    return tileId >= 0 && tileId < Tile::NUM_TILES ? Tile::tiles[tileId] : nullptr;
}

std::string TileItem::getDescriptionId() const {
    Tile* t = getTile();
    return t != nullptr ? t->getDescriptionId() : Item::getDescriptionId();
}

std::string TileItem::getDescriptionId(const ItemInstance* stack) const {
    Tile* t = getTile();
    return t != nullptr ? t->getDescriptionId(stack) : Item::getDescriptionId(stack);
}

bool TileItem::isEmissiveTile(int id) {
    const Tile* lit[] = {Tile::torch, Tile::glowingObsidian, Tile::lightGem};
    for (const Tile* t : lit) {
        if (t != nullptr && t->id == id) return true;
    }
    return false;
}

bool TileItem::isEmissive(int) const { return isEmissiveTile(tileId); }

// Works on the caller's variables: x, y, z and face are changed in place, and what follows must
// use the new values. Tile id 0 gives no tile here, so such a cell is stepped away from like one
// that cannot be replaced.
void TileItem::stepToPlace(Level* level, int& x, int& y, int& z, int& face) {
    const int there = level->getTile(x, y, z);
    const Tile* t = there > 0 && there < Tile::NUM_TILES ? Tile::tiles[there] : nullptr;
    if (t != nullptr && t->replaceable) {
        face = 1;
        return;
    }
    Facing::step(face, x, y, z);
}

void TileItem::playPlaceSound(Level* level, const Tile* tile, int x, int y, int z) {
    const Tile::SoundType* sound = tile->soundType;
    // The sound comes from the centre of the cell. A tile volume of 1 gives (1 + 1) * 0.5 = 1,
    // while a volume of 0 would still give 0.5.
    level->playSound(x + 0.5f, y + 0.5f, z + 0.5f, sound->stepSound, (sound->volume + 1.0f) * 0.5f,
                     sound->pitch * 0.8f);
}

bool TileItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z,
                     int face, float clickX, float clickY, float clickZ) {
    Tile* tile = getTile();
    // Under this setting only leaves and tiles of plant material may be placed, and the refusal
    // comes before the position or the stack is touched.
    if (level->adventureSettings.leavesAndPlantsOnly) {
        const bool leaves = Tile::leaves != nullptr && tileId == Tile::leaves->id;
        const bool plant = tile != nullptr && tile->material == Material::plant;
        if (!leaves && !plant) return false;
    }
    stepToPlace(level, x, y, z, face);
    if (stack->count == 0) return false;
    if (tile == nullptr ||
        !level->mayPlace(tileId, x, y, z, false, static_cast<unsigned char>(face))) {
        return false;
    }
    // The aux value first passes through getLevelDataForAuxValue, which subclasses override, and
    // the tile then combines the result with the face and click point.
    const int data = tile->getPlacementDataValue(level, x, y, z, face, clickX, clickY, clickZ,
                                                 player,
                                                 getLevelDataForAuxValue(stack->getAuxValue()));
    // The unit is spent only if the level really changed. The answer is true in both cases,
    // because the attempt passed every check.
    if (level->setTileAndData(x, y, z, tileId, data, 3)) {
        playPlaceSound(level, tile, x, y, z);
        stack->count--;
    }
    return true;
}
