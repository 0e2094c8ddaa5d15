#pragma once

#include "world/item/Item.h"

// Sets up a tripod camera at the player.
class CameraItem : public Item {
public:
    explicit CameraItem(int number) : Item(number) {}
};
