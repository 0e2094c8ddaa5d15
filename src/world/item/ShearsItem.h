#pragma once

#include "world/item/Item.h"

// Shears: cut wool, leaves and webs; only leaves and webs wear them.
class ShearsItem : public Item {
public:
    explicit ShearsItem(int number);

    float getDestroySpeed(ItemInstance* stack, Tile* tile) override;
    bool canDestroySpecial(const Tile* tile) override;
    bool mineBlock(ItemInstance* stack, int tileId, int x, int y, int z, Mob* miner) override;
};
