#include "world/item/SaplingTileItem.h"

SaplingTileItem::SaplingTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}
