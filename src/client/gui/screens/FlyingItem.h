#pragma once

#include "world/item/ItemInstance.h"

namespace Touch {
class InventoryPane;
}

// A moved stack drawn on its way from its old slot to its new one; the
// target pane shows the stack when the flight ends.
struct FlyingItem {
    ItemInstance item;
    double startTime = 0.0;
    float fromX = 0.0f, fromY = 0.0f;
    float toX = 0.0f, toY = 0.0f;
    Touch::InventoryPane* targetPane = nullptr;
};
