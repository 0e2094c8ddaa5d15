#pragma once

#include "world/item/TileItem.h"

// The wool item: the aux value is the colour (0 white … 15 black).
class ClothTileItem : public TileItem {
public:
    explicit ClothTileItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getLevelDataForAuxValue(int aux) const override;
    std::string getName(const ItemInstance* stack) const override;
    std::string getDescription(const ItemInstance* stack) const override;

    // The colour word of a wool aux value.
    static const std::string& colourOf(int aux);
};
