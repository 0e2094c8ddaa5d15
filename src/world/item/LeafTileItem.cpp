#include "world/item/LeafTileItem.h"

LeafTileItem::LeafTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}
