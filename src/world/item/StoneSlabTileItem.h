#pragma once

#include "world/item/TileItem.h"

// The stone half-slab item: the aux value is the slab kind (0..6).
class StoneSlabTileItem : public TileItem {
public:
    explicit StoneSlabTileItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getLevelDataForAuxValue(int aux) const override;
    std::string getName(const ItemInstance* stack) const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;
    using TileItem::getDescriptionId;

    // The slab words by kind.
    static const std::string SLAB_NAMES[7];
};
