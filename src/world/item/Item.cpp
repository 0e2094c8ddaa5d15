#include "world/item/Item.h"

Item* Item::items[Item::MAX_ITEMS] = {};

Item::Item(int number) : id(256 + number) {
    if (id >= 0 && id < MAX_ITEMS) items[id] = this;
}

Item::~Item() {
    if (id >= 0 && id < MAX_ITEMS && items[id] == this) items[id] = nullptr;
}
