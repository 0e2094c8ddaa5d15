#pragma once

#include "world/item/DiggerItem.h"

// The digging tool that digs stone and metal; its tier decides which ores
// it can harvest.
class PickaxeItem : public DiggerItem {
public:
    PickaxeItem(int number, const Item::Tier& tier);

    float getDestroySpeed(ItemInstance* stack, Tile* tile) override;
    bool canDestroySpecial(const Tile* tile) override;
};
