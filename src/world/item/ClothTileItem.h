#pragma once

#include "world/item/TileItem.h"

// The wool item: the aux value is the colour and the placed data.
class ClothTileItem : public TileItem {
public:
    explicit ClothTileItem(int number);
};
