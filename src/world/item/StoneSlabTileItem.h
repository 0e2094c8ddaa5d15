#pragma once

#include "world/item/TileItem.h"

// The stone half-slab item; its stacks are named by slab kind.
class StoneSlabTileItem : public TileItem {
public:
    explicit StoneSlabTileItem(int number);

    // The item's key followed by the kind's name ("stone" for an aux
    // outside 0..6).
    std::string getDescriptionId(const ItemInstance* stack) const override;
    using TileItem::getDescriptionId;
};
