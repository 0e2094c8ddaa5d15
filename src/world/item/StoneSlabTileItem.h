#pragma once

#include "world/item/TileItem.h"

// The stone half-slab item: the aux value is the slab kind (0..6).
class StoneSlabTileItem : public TileItem {
public:
    explicit StoneSlabTileItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getLevelDataForAuxValue(int aux) const override;
    // A matching half slab clicked on its open face becomes a double slab.
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    std::string getName(const ItemInstance* stack) const override;
    std::string getDescriptionId(const ItemInstance* stack) const override;
    using TileItem::getDescriptionId;
};
