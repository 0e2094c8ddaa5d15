#pragma once

#include "world/item/Item.h"

// A spawn egg; the aux value is the mob type it spawns. Only animals hatch.
class MonsterPlacerItem : public Item {
public:
    explicit MonsterPlacerItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    std::string getName(const ItemInstance* stack) const override;

    // The spawned animal, or null (no such mob, or not an animal).
    static Mob* spawnMobAt(Level* level, int mobType, float x, float y, float z);

private:
    TextureUVCoordinateSet icons[4];
};
