/*
 * Gives one tile item a separate icon and name for each aux value by asking its tile. Without a
 * tile, or when the tile has no word for the value, the base class answers instead.
 */
#include "world/item/AuxDataTileItem.h"

#include "client/I18n.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

AuxDataTileItem::AuxDataTileItem(int number, Tile* t) : TileItem(number), tile(t) {
    maxDamage = 0;
    stackedByData = true;
}

const TextureUVCoordinateSet* AuxDataTileItem::getIcon(int aux, int frame, bool still) const {
    // The tile may be null, so each use of it is guarded.
    if (tile == nullptr) return TileItem::getIcon(aux, frame, still);
    return &tile->getCarriedTexture(2, aux);
}

// The aux value becomes the level data unchanged.
int AuxDataTileItem::getLevelDataForAuxValue(int aux) const { return aux; }

std::string AuxDataTileItem::getName(const ItemInstance* stack) const {
    const std::string word = tile != nullptr && stack != nullptr
                                 ? tile->getTypeDescriptionId(stack->getAuxValue())
                                 : std::string();
    if (word.empty()) return Item::getName(stack);
    // For the word "oak" the key looked up is the description id followed by ".oak.name".
    return I18n::get(getDescriptionId() + "." + word + ".name");
}

std::string AuxDataTileItem::getDescription(const ItemInstance* stack) const {
    const std::string word = tile != nullptr && stack != nullptr
                                 ? tile->getTypeDescriptionId(stack->getAuxValue())
                                 : std::string();
    if (word.empty()) return Item::getDescription(stack);
    return getDescriptionId() + "." + word;
}
