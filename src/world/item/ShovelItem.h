#pragma once

#include "world/item/DiggerItem.h"

// The digging tool that digs earth, sand and snow.
class ShovelItem : public DiggerItem {
public:
    ShovelItem(int number, const Item::Tier& tier);

    bool canDestroySpecial(const Tile* tile) override;
};
