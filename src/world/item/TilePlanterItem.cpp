#include "world/item/TilePlanterItem.h"

#include "world/item/TileItem.h"
#include "world/tile/Tile.h"

TilePlanterItem::TilePlanterItem(int number, Tile* tile)
    : Item(number), tileId(tile != nullptr ? tile->id : 0) {}

bool TilePlanterItem::isEmissive(int) const { return TileItem::isEmissiveTile(tileId); }
