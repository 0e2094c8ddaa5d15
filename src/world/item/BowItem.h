#pragma once

#include "world/item/Item.h"

// The bow: drawn while the use key is held, shoots arrows on release. Its
// three pulling frames are seen in hand only.
class BowItem : public Item {
public:
    explicit BowItem(int number) : Item(number) {
        maxStackSize = 1;
        maxDamage = 384;
        frameCount = 3;
        animatesInSlot = false;
    }
};
