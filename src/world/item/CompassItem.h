#pragma once

#include "world/item/Item.h"

// The compass, whose icon points at the spawn in 32 frames of its own image.
class CompassItem : public Item {
public:
    static constexpr int FRAMES = 32;

    explicit CompassItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    int getAnimationFrameFor(Mob* holder) override;

private:
    TextureUVCoordinateSet frames[FRAMES];
};
