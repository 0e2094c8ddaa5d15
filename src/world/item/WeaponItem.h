#pragma once

#include "world/item/Item.h"

// A sword: one stack, worn by use, hits harder than the bare hand and cuts
// through webs.
class WeaponItem : public Item {
public:
    WeaponItem(int number, const Item::Tier& tier);

    // Answers the stack without starting a use.
    ItemInstance* use(ItemInstance* stack, Level* level, Player* player) override;
    int getMaxUseDuration() const override { return 72000; }
    float getDestroySpeed(ItemInstance* stack, Tile* tile) override;
    bool canDestroySpecial(const Tile* tile) override;
    int getAttackDamage(Entity*) override { return attackDamage; }
    void hurtEnemy(ItemInstance* stack, Mob* target, Mob* attacker) override;
    bool mineBlock(ItemInstance* stack, int tileId, int x, int y, int z, Mob* miner) override;
    bool isHandEquipped() const override { return true; }

    Item::Tier tier;
    int attackDamage;
};
