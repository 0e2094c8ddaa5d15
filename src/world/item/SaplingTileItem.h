#pragma once

#include "world/item/TileItem.h"

// The sapling item: the aux value is the tree kind and the placed data.
class SaplingTileItem : public TileItem {
public:
    explicit SaplingTileItem(int number);
};
