#include "world/item/TileItem.h"

#include "world/tile/Tile.h"

TileItem::TileItem(int number) : Item(number), tileId(number + 256) {}

Tile* TileItem::getTile() const {
    return tileId >= 0 && tileId < Tile::NUM_TILES ? Tile::tiles[tileId] : nullptr;
}

std::string TileItem::getDescriptionId() const {
    Tile* tile = getTile();
    return tile != nullptr ? tile->getDescriptionId() : Item::getDescriptionId();
}

std::string TileItem::getDescriptionId(const ItemInstance* stack) const {
    Tile* tile = getTile();
    return tile != nullptr ? tile->getDescriptionId(stack) : Item::getDescriptionId(stack);
}
