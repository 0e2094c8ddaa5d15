/*
 * Chooses icon and description id by aux value alone.
 */
#include "world/item/CoalItem.h"

#include "world/item/ItemInstance.h"

CoalItem::CoalItem(int number) : Item(number) {
    stackedByData = true;
    maxDamage = 0;
    charcoalIcon = getTextureUVCoordinateSet("charcoal", 0);
}

const TextureUVCoordinateSet* CoalItem::getIcon(int aux, int, bool) const {
    // Only aux 1 is charcoal; every other value shows as coal, as a null stack does in
    // getDescriptionId.
    return aux == 1 ? &charcoalIcon : &icon;
}

std::string CoalItem::getDescriptionId(const ItemInstance* stack) const {
    const bool charcoal = stack != nullptr && stack->getAuxValue() == 1;
    return ICON_DESCRIPTION_PREFIX + (charcoal ? "charcoal" : "coal");
}
