/*
 * Handles the half-slab item, where the aux value selects texture, name and placed data alike.
 * Placement first tries to merge with a half slab of the same kind at the clicked cell, and
 * otherwise goes through the general TileItem path. Names are built from the tile's description id
 * plus a kind name.
 */
#include "world/item/StoneSlabTileItem.h"

#include "client/I18n.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/tile/StoneSlabTile.h"
#include "world/tile/Tile.h"

StoneSlabTileItem::StoneSlabTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}

const TextureUVCoordinateSet* StoneSlabTileItem::getIcon(int aux, int frame, bool still) const {
    if (Tile::stoneSlabHalf == nullptr) return TileItem::getIcon(aux, frame, still);
    return &Tile::stoneSlabHalf->getTexture(2, aux);
}

int StoneSlabTileItem::getLevelDataForAuxValue(int aux) const { return aux; }

std::string StoneSlabTileItem::getDescriptionId(const ItemInstance* stack) const {
    int aux = stack != nullptr ? stack->getAuxValue() : 0;
    // Keeps the index inside the kind names: aux 7 or a negative value is named like kind 0.
    if (aux < 0 || aux > 6) aux = 0;
    return getDescriptionId() + "." + StoneSlabTile::SLAB_NAMES[aux];
}

std::string StoneSlabTileItem::getName(const ItemInstance* stack) const {
    return I18n::get(getDescriptionId(stack) + ".name");
}

bool StoneSlabTileItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y,
                              int z, int face, float clickX, float clickY, float clickZ) {
    if (stack->count == 0) return false;
    const int there = level->getTile(x, y, z);
    const int data = level->getData(x, y, z);
    // Bit 8 marks the upper half and the low three bits hold the kind. Data 10 is therefore an
    // upper slab of kind 2, and its open face is face 0, the underside.
    const bool upper = (data & 8) != 0;
    const bool openFace = (face == 1 && !upper) || (face == 0 && upper);
    if (openFace && Tile::stoneSlabHalf != nullptr && there == Tile::stoneSlabHalf->id &&
        (data & 7) == stack->getAuxValue() && Tile::stoneSlab != nullptr) {
        AABB* box = Tile::stoneSlab->getAABB(level, x, y, z);
        // An obstructed merge answers true without using an item, so the click does not go on to
        // place a slab in a neighbouring cell.
        if (box != nullptr && !level->isUnobstructed(*box)) return true;
        // The mask drops the upper-half bit, so data 10 becomes a double slab with data 2.
        if (level->setTileAndData(x, y, z, Tile::stoneSlab->id, data & 7, 3)) {
            playPlaceSound(level, Tile::stoneSlab, x, y, z);
            stack->count--;
        }
        return true;
    }
    return TileItem::useOn(stack, player, level, x, y, z, face, clickX, clickY, clickZ);
}
