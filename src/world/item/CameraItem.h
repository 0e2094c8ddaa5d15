#pragma once

#include "world/item/Item.h"

// Sets up a tripod camera at the player; the camera item is kept.
class CameraItem : public Item {
public:
    explicit CameraItem(int number) : Item(number) {}

    ItemInstance* use(ItemInstance* stack, Level* level, Player* player) override;
};
