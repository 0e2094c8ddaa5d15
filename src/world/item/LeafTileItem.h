#pragma once

#include "world/item/TileItem.h"

// Leaves placed from an item carry the player-placed bit (8).
class LeafTileItem : public TileItem {
public:
    explicit LeafTileItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getLevelDataForAuxValue(int aux) const override;
};
