/*
 * Turns the level's time of day into a frame number, which getIcon uses to pick from the frames
 * cut in the constructor.
 */
#include "world/item/ClockItem.h"

#include <algorithm>

#include "world/entity/Mob.h"
#include "world/level/Level.h"

ClockItem::ClockItem(int number) : Item(number) {
    atlasName = "watch-atlas.png";
    frameCount = FRAMES;
    // An 8 x 8 grid on a 128 x 128 image, frames down the columns.
    for (int k = 0; k < FRAMES; k++) {
        // Frame 10 is column 1, row 2, so u = 0.125 and v = 0.25.
        const float u = (float)(k / 8) * 0.125f, v = (float)(k % 8) * 0.125f;
        frames[k] = TextureUVCoordinateSet(u, v, u + 0.125f, v + 0.125f, 128, 128);
    }
}

const TextureUVCoordinateSet* ClockItem::getIcon(int, int frame, bool stillIcon) const {
    if (stillIcon) return &icon;
    return &frames[std::clamp(frame, 0, FRAMES - 1)];
}

int ClockItem::getAnimationFrameFor(Mob* holder) {
    if (holder == nullptr || holder->level == nullptr) return 0;
    const int frame = (int)((float)FRAMES * holder->level->getTimeOfDay(1.0f));
    // A time of 0.5 gives frame 32; the clamp keeps a time of 1.0, which would give 64, inside the
    // array.
    return std::clamp(frame, 0, FRAMES - 1);
}
