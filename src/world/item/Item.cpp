#include "world/item/Item.h"

#include <cstdio>

Item* Item::items[Item::MAX_ITEMS] = {};
const std::string Item::ICON_DESCRIPTION_PREFIX = "item.";
Item* Item::seeds_wheat = nullptr;
Item* Item::wheat = nullptr;
Item* Item::seeds_beetroot = nullptr;
Item* Item::beetroot = nullptr;
Item* Item::carrot = nullptr;
Item* Item::potato = nullptr;
Item* Item::seeds_melon = nullptr;
Item* Item::seeds_pumpkin = nullptr;
Item* Item::melon = nullptr;
Item* Item::reeds = nullptr;
Item* Item::clay = nullptr;
Item* Item::book = nullptr;
Item* Item::yellowDust = nullptr;
Item* Item::coal = nullptr;
Item* Item::emerald = nullptr;
Item* Item::dye_powder = nullptr;
Item* Item::apple = nullptr;
Item* Item::shears = nullptr;
Item* Item::door_wood = nullptr;
Item* Item::door_iron = nullptr;
Item* Item::sign = nullptr;
Item* Item::bed = nullptr;
Item* Item::flint = nullptr;
Item* Item::redStone = nullptr;
Item* Item::snowBall = nullptr;
Item* Item::bow = nullptr;
Item* Item::flintAndSteel = nullptr;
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
