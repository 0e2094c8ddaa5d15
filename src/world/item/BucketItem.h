#pragma once

#include "world/item/Item.h"

// The bucket. Its contents are the aux value: 0 empty, 1 milk, the water or
// the lava tile's id; empty buckets stack to 16, filled ones not at all.
class BucketItem : public Item {
public:
    explicit BucketItem(int number);

    int getMaxStackSize(const ItemInstance* stack) const override;
};
