#pragma once

#include "world/item/Item.h"

// The hoe tills grass and dirt into farmland; tilled grass sometimes gives
// up a seed.
class HoeItem : public Item {
public:
    HoeItem(int number, Item::Tier tier);

    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    bool isHandEquipped() const override { return true; }

    Item::Tier tier;
};
