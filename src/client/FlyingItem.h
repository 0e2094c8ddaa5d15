#pragma once

#include "world/item/ItemInstance.h"

namespace Touch {
class InventoryPane;
}

// A stack in flight between two panes of the chest screen, in GUI units.
struct FlyingItem {
    ItemInstance item;
    double startTime = 0.0;
    float fromX = 0.0f, fromY = 0.0f;
    float toX = 0.0f, toY = 0.0f;
    Touch::InventoryPane* targetPane = nullptr;
};
