/*
 * Sapling tile item that draws its icon from `Tile::sapling` by aux value, or from TileItem while
 * that tile is null.
 */
#include "world/item/SaplingTileItem.h"

#include "world/tile/Tile.h"

SaplingTileItem::SaplingTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}

const TextureUVCoordinateSet* SaplingTileItem::getIcon(int aux, int frame, bool still) const {
    if (Tile::sapling == nullptr) return TileItem::getIcon(aux, frame, still);
    return &Tile::sapling->getTexture(0, aux);
}

// The kind carries over unchanged: aux 2 is placed as data 2.
int SaplingTileItem::getLevelDataForAuxValue(int aux) const { return aux; }
