#pragma once

#include "world/item/Item.h"

// The bucket. Its contents are the aux value: 0 empty, 1 milk, the water or
// the lava tile's id; empty buckets stack to 16, filled ones not at all.
class BucketItem : public Item {
public:
    explicit BucketItem(int number);

    int getMaxStackSize(const ItemInstance* stack) const override;
    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    bool useOn(ItemInstance* stack, Player* player, Level* level, int x, int y, int z, int face,
               float clickX, float clickY, float clickZ) override;
    // Only an empty bucket stops the view pick at liquid surfaces.
    bool isLiquidClipItem(int aux) const override { return aux == 0; }
    std::string getDescriptionId(const ItemInstance* stack) const override;
    bool isEmissive(int aux) const override;

    // Pours the liquid tile id at x, y, z; false when it cannot go there.
    static bool emptyBucket(Level* level, int liquid, int x, int y, int z);

private:
    TextureUVCoordinateSet icons[4]; // empty, milk, water, lava
};
