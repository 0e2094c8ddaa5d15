/*
 * Takes both the icon and the colour word of a wool stack from its aux value, which is also passed
 * on unchanged as the tile's data.
 */
#include "world/item/ClothTileItem.h"

#include "client/I18n.h"
#include "world/item/DyePowderItem.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

ClothTileItem::ClothTileItem(int number) : TileItem(number) {
    maxDamage = 0;
    stackedByData = true;
}

const TextureUVCoordinateSet* ClothTileItem::getIcon(int aux, int frame, bool still) const {
    if (Tile::cloth == nullptr) return TileItem::getIcon(aux, frame, still);
    return &Tile::cloth->getTexture(2, aux);
}

int ClothTileItem::getLevelDataForAuxValue(int aux) const { return aux; }

const std::string& ClothTileItem::colourOf(int aux) {
    // Dye words run opposite to wool values: wool 0 reads entry 15 (white), wool 14 entry 1 (red).
    // The mask keeps the index within the table for any aux.
    return DyePowderItem::COLOR_DESCS[15 - (aux & 15)];
}

std::string ClothTileItem::getName(const ItemInstance* stack) const {
    const int aux = stack != nullptr ? stack->getAuxValue() : 0;
    return I18n::get(getDescriptionId() + "." + colourOf(aux) + ".name");
}

// Returns the untranslated key, without the ".name" that getName looks up.
std::string ClothTileItem::getDescription(const ItemInstance* stack) const {
    const int aux = stack != nullptr ? stack->getAuxValue() : 0;
    return getDescriptionId() + "." + colourOf(aux);
}
