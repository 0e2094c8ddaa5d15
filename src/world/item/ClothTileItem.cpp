#include "world/item/ClothTileItem.h"

ClothTileItem::ClothTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}
