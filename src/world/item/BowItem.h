#pragma once

#include "world/item/Item.h"

// The bow: drawn while the use key is held, shoots an arrow on release with
// a power that grows with the drawing time. Its three pulling frames are
// seen in hand only.
class BowItem : public Item {
public:
    static constexpr int MAX_USE = 72000;

    explicit BowItem(int number);

    const TextureUVCoordinateSet* getIcon(int aux, int frame, bool stillIcon) const override;
    ItemInstance* use(ItemInstance* stack, Level* level, Player* player) override;
    int getMaxUseDuration() const override { return MAX_USE; }
    int getUseAnimation() const override { return 4; }
    void releaseUsing(ItemInstance* stack, Level* level, Player* player, int ticksLeft) override;
    int getAnimationFrameFor(Mob* holder) override;

    // The draw power after drawing until durationLeft ticks were left, at
    // most 1.
    static float _getLaunchPower(int durationLeft);

private:
    TextureUVCoordinateSet pulling[3];
};
