#include "world/item/Item.h"

#include <cstdio>

Item* Item::items[Item::MAX_ITEMS] = {};
const std::string Item::ICON_DESCRIPTION_PREFIX = "item.";

Item* Item::door_wood = nullptr;
Item* Item::door_iron = nullptr;
Item* Item::sign = nullptr;
Item* Item::bed = nullptr;
Item* Item::string = nullptr;

Item::Item(int number) : id(256 + number) {
    if (id < 0 || id >= MAX_ITEMS) return;
    if (items[id] != nullptr) std::printf("CONFLICT @ %d\n", id);
    items[id] = this;
}

Item::~Item() {
    if (id >= 0 && id < MAX_ITEMS && items[id] == this) items[id] = nullptr;
}

std::string Item::getDescriptionId(const ItemInstance*) const { return getDescriptionId(); }

Item* Item::setDescriptionId(const std::string& name) {
    descriptionId = ICON_DESCRIPTION_PREFIX + name;
    return this;
}

Item* Item::setCategory(int creative, int crafting) {
    creativeCategory = creative;
    craftingMask = crafting;
    return this;
}
