#pragma once

#include "world/item/Item.h"

// The compass, whose icon points at the spawn in 32 frames of its own image.
class CompassItem : public Item {
public:
    explicit CompassItem(int number) : Item(number) {
        atlasName = "compass.png";
        frameCount = 32;
    }
};
