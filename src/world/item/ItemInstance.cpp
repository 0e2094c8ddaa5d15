#include "world/item/ItemInstance.h"

#include "world/item/Item.h"
#include "world/tile/Tile.h"

ItemInstance::ItemInstance() : item(Item::items[0]), tile(Tile::tiles[0]) {}

ItemInstance::ItemInstance(bool isValid)
    : item(Item::items[0]), tile(Tile::tiles[0]), valid(isValid) {}

ItemInstance::ItemInstance(int id, int c, int aux) : count(c), auxValue(aux) {
    if (id == 0) {
        item = nullptr;
        tile = nullptr;
        valid = true;
    } else if (id > 0 && id < Item::MAX_ITEMS && Item::items[id] != nullptr) {
        item = Item::items[id];
        tile = id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
        valid = true;
    } else {
        count = -1;
        auxValue = -1;
        valid = false;
    }
}

ItemInstance::ItemInstance(const Item* i) : ItemInstance(i, 1, 0) {}

ItemInstance::ItemInstance(const Item* i, int c, int aux)
    : ItemInstance(i != nullptr ? i->id : 0, c, aux) {}

ItemInstance::ItemInstance(const Tile* t) : ItemInstance(t, 1, 0) {}

ItemInstance::ItemInstance(const Tile* t, int c, int aux)
    : ItemInstance(t != nullptr ? t->id : 0, c, aux) {}

int ItemInstance::getId() const {
    if (!valid) return -1;
    return item != nullptr ? item->id : 0;
}

std::string ItemInstance::getDescriptionId() const {
    if (tile != nullptr) return tile->getDescriptionId(this);
    if (item != nullptr) return item->getDescriptionId(this);
    return {};
}

void ItemInstance::setNull() {
    count = 0;
    auxValue = 0;
    item = nullptr;
}

bool ItemInstance::isNull() const {
    if (!valid) return true;
    return count == 0 && item == nullptr && auxValue == 0;
}

bool ItemInstance::isItem(const ItemInstance* stack) {
    return stack != nullptr && stack->item != nullptr;
}

bool ItemInstance::matchesNulls(const ItemInstance* a, const ItemInstance* b) {
    const bool aAbsent = a == nullptr || a->isNull();
    const bool bAbsent = b == nullptr || b->isNull();
    if (aAbsent || bAbsent) return aAbsent == bAbsent;
    return a->item == b->item && a->count == b->count && a->auxValue == b->auxValue;
}

void ItemInstance::hurtAndBreak(int amount, Mob*) {
    if (item == nullptr || item->maxDamage <= 0) return;
    auxValue += amount;
    if (auxValue > item->maxDamage) {
        count--;
        if (count < 0) count = 0;
        auxValue = 0;
    }
}
