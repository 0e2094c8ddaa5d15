#pragma once

#include <vector>

#include "world/item/Item.h"

// The common base of the digging tools: one stack, worn by use, built from a
// tool tier. It digs its effective tiles at the tier's speed.
class DiggerItem : public Item {
public:
    DiggerItem(int number, const Item::Tier& tier);

    // Replaces the effective tiles; the per-id table is rebuilt from them.
    void setTiles(const std::vector<Tile*>& tiles);

    float getDestroySpeed(ItemInstance* stack, Tile* tile) override;
    int getAttackDamage(Entity* target) override;
    void hurtEnemy(ItemInstance* stack, Mob* target, Mob* attacker) override;
    bool mineBlock(ItemInstance* stack, int tileId, int x, int y, int z, Mob* miner) override;
    bool isHandEquipped() const override { return true; }

    float speed;
    const Item::Tier& tier;
    int attackDamage;

protected:
    bool isEffective(const Tile* tile) const;

private:
    std::vector<Tile*> tiles;
    // Read every tick of digging: one lookup by tile id.
    bool effective[256] = {};
};
