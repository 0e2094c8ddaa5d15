#pragma once

#include "world/item/Item.h"

// A wearable piece for one body slot (0 head, 1 torso, 2 legs, 3 feet).
class ArmorItem : public Item {
public:
    // The numbers of one armour material.
    class ArmorMaterial {
    public:
        ArmorMaterial(int durabilityMultiplier, int head, int torso, int legs, int feet);

        int getDefenseForSlot(int slot) const;
        int getHealthForSlot(int slot) const;

        int durabilityMultiplier;
        int slotProtections[4];
    };

    ArmorItem(int number, const ArmorMaterial& material, int modelIndex, int slot);

    bool isArmor() const override { return true; }

    static const int healthPerSlot[4];
    static const ArmorMaterial CLOTH;
    static const ArmorMaterial CHAIN;
    static const ArmorMaterial IRON;
    static const ArmorMaterial GOLD;
    static const ArmorMaterial DIAMOND;

    int slot;
    int defense;
    int modelIndex;
    const ArmorMaterial& armorType;
};
