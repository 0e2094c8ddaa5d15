#pragma once

#include "world/item/DiggerItem.h"

// The digging tool that chops anything made of wood.
class HatchetItem : public DiggerItem {
public:
    HatchetItem(int number, const Item::Tier& tier);

    float getDestroySpeed(ItemInstance* stack, Tile* tile) override;
};
