/*
 * Leaf tile item whose icon and placed data both follow the aux value; without `Tile::leaves` the
 * icon falls back to TileItem's.
 */
#include "world/item/LeafTileItem.h"

#include "world/tile/Tile.h"

LeafTileItem::LeafTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}

const TextureUVCoordinateSet* LeafTileItem::getIcon(int aux, int frame, bool still) const {
    if (Tile::leaves == nullptr) return TileItem::getIcon(aux, frame, still);
    return &Tile::leaves->getTexture(0, aux);
}

// Aux 1 is placed as 9; 9 stays 9.
int LeafTileItem::getLevelDataForAuxValue(int aux) const { return aux | 8; }
