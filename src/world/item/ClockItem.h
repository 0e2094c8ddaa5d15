#pragma once

#include "world/item/Item.h"

// The clock, whose icon shows the time of day in 64 frames of its own image.
class ClockItem : public Item {
public:
    explicit ClockItem(int number) : Item(number) {
        atlasName = "watch-atlas.png";
        frameCount = 64;
    }
};
