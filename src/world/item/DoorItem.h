#pragma once

#include "world/item/Item.h"

class Material;

// Places a two-tile door of its material.
class DoorItem : public Item {
public:
    DoorItem(int number, const Material* material) : Item(number), material(material) {
        maxDamage = 64;
        maxStackSize = 1;
    }

    // Sets a door whose lower half is at x, y, z; the hinge side follows the
    // doors and walls beside it.
    static void place(Level* level, int x, int y, int z, int dir, Tile* door);
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;

    const Material* material;
};
