#include "world/item/AuxDataTileItem.h"

AuxDataTileItem::AuxDataTileItem(int number, Tile* t) : TileItem(number), tile(t) {
    maxDamage = 0;
    stackedByData = true;
}
