#include "world/item/StoneSlabTileItem.h"

#include "world/item/ItemInstance.h"
#include "world/tile/StoneSlabTile.h"

StoneSlabTileItem::StoneSlabTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}

std::string StoneSlabTileItem::getDescriptionId(const ItemInstance* stack) const {
    int aux = stack != nullptr ? stack->getAuxValue() : 0;
    if (aux < 0 || aux > 6) aux = 0;
    return getDescriptionId() + "." + StoneSlabTile::SLAB_NAMES[aux];
}
