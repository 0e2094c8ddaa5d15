#include "world/entity/item/ItemEntity.h"

ItemEntity::ItemEntity(Level* lvl, float px, float py, float pz, const ItemInstance& stack)
    : item(stack) {
    level = lvl;
    setPos(px, py, pz);
}
