#include "world/item/TileItem.h"

#include "world/tile/Tile.h"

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
