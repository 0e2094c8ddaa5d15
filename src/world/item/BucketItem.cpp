#include "world/item/BucketItem.h"

#include "world/item/ItemInstance.h"

BucketItem::BucketItem(int number) : Item(number) {
    stackedByData = true;
    maxDamage = 0;
}

int BucketItem::getMaxStackSize(const ItemInstance* stack) const {
    return stack != nullptr && stack->getAuxValue() != 0 ? 1 : 16;
}
