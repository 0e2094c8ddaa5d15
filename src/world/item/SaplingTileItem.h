#pragma once

#include "world/item/TileItem.h"

// The sapling item: the aux value is the kind of tree.
class SaplingTileItem : public TileItem {
public:
    explicit SaplingTileItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getLevelDataForAuxValue(int aux) const override;
};
