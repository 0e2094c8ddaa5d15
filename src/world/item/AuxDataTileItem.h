#pragma once

#include "world/item/TileItem.h"

// A tile item whose aux value picks a variant of its tile (planks, logs,
// sandstone …): icon and name follow the variant.
class AuxDataTileItem : public TileItem {
public:
    AuxDataTileItem(int number, Tile* tile);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getLevelDataForAuxValue(int aux) const override;
    std::string getName(const ItemInstance* stack) const override;
    std::string getDescription(const ItemInstance* stack) const override;

    Tile* tile;
};
