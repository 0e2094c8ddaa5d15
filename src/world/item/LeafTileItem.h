#pragma once

#include "world/item/TileItem.h"

// The leaves item: the aux value is the tree kind; placed leaves carry the
// player-placed bit (8), which keeps them from decaying.
class LeafTileItem : public TileItem {
public:
    explicit LeafTileItem(int number);

    int getLevelDataForAuxValue(int aux) const override { return aux | 8; }
};
