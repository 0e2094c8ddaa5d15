/*
 * Holds the armour material numbers and sets up a piece from its material and body slot. The slot
 * indexes both the material's protections and the shared health table.
 */
#include "world/item/ArmorItem.h"

const int ArmorItem::healthPerSlot[4] = {11, 16, 15, 13};
// After the durability number come head, torso, legs and feet: a full CLOTH set adds up to 7
// defence, DIAMOND to 20.
const ArmorItem::ArmorMaterial ArmorItem::CLOTH(5, 1, 3, 2, 1);
const ArmorItem::ArmorMaterial ArmorItem::CHAIN(15, 2, 5, 4, 1);
const ArmorItem::ArmorMaterial ArmorItem::IRON(15, 2, 6, 5, 2);
const ArmorItem::ArmorMaterial ArmorItem::GOLD(7, 2, 5, 3, 1);
const ArmorItem::ArmorMaterial ArmorItem::DIAMOND(33, 3, 8, 6, 3);

ArmorItem::ArmorMaterial::ArmorMaterial(int durability, int head, int torso, int legs, int feet)
    : durabilityMultiplier(durability), slotProtections{head, torso, legs, feet} {}

int ArmorItem::ArmorMaterial::getDefenseForSlot(int s) const {
    // A slot outside 0 to 3 gives no defence.
    return s >= 0 && s < 4 ? slotProtections[s] : 0;
}

int ArmorItem::ArmorMaterial::getHealthForSlot(int s) const {
    return (s >= 0 && s < 4 ? healthPerSlot[s] : 0) + durabilityMultiplier;
}

// The material is kept by reference and must outlive the item.
ArmorItem::ArmorItem(int number, const ArmorMaterial& material, int model, int bodySlot)
    : Item(number), slot(bodySlot), defense(material.getDefenseForSlot(bodySlot)),
      modelIndex(model), armorType(material) {
    maxDamage = material.getHealthForSlot(bodySlot);
    maxStackSize = 1;
}
