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

    const Material* material;
};
