#include "world/item/Item.h"

Item* Item::items[Item::MAX_ITEMS] = {};
const std::string Item::ICON_DESCRIPTION_PREFIX = "item.";

Item::Item(int number) : id(256 + number) {
    if (id >= 0 && id < MAX_ITEMS) items[id] = this;
}

Item::~Item() {
    if (id >= 0 && id < MAX_ITEMS && items[id] == this) items[id] = nullptr;
}

std::string Item::getDescriptionId(const ItemInstance*) const { return getDescriptionId(); }

Item* Item::setDescriptionId(const std::string& name) {
    descriptionId = ICON_DESCRIPTION_PREFIX + name;
    return this;
}
