#pragma once

#include <string>

#include "world/item/Item.h"

// Dye powder in sixteen colours, selected by the aux value.
class DyePowderItem : public Item {
public:
    explicit DyePowderItem(int number);

    // The colour words by dye aux; wool colours count the other way round.
    static const std::string COLOR_DESCS[16];
};
