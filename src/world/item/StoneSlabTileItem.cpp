#include "world/item/StoneSlabTileItem.h"

#include "client/I18n.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

const std::string StoneSlabTileItem::SLAB_NAMES[7] = {
    "stone", "sand", "wood", "cobble", "brick", "smoothStoneBrick", "quartz"};

StoneSlabTileItem::StoneSlabTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}

const TextureUVCoordinateSet* StoneSlabTileItem::getIcon(int aux, int frame, bool still) const {
    if (Tile::stoneSlabHalf == nullptr) return TileItem::getIcon(aux, frame, still);
    return &Tile::stoneSlabHalf->getTexture(2, aux);
}

int StoneSlabTileItem::getLevelDataForAuxValue(int aux) const { return aux; }

std::string StoneSlabTileItem::getDescriptionId(const ItemInstance* stack) const {
    int aux = stack != nullptr ? stack->getAuxValue() : 0;
    if (aux < 0 || aux > 6) aux = 0;
    return getDescriptionId() + "." + SLAB_NAMES[aux];
}

std::string StoneSlabTileItem::getName(const ItemInstance* stack) const {
    return I18n::get(getDescriptionId(stack) + ".name");
}
