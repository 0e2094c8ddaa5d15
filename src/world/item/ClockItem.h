#pragma once

#include "world/item/Item.h"

// The clock, whose icon shows the time of day in 64 frames of its own image.
class ClockItem : public Item {
public:
    static constexpr int FRAMES = 64;

    explicit ClockItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getAnimationFrameFor(Mob* holder) override;

private:
    TextureUVCoordinateSet frames[FRAMES];
};
