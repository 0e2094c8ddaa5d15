/*
 * Turns the bearing from the holder to the spawn, less the holder's yaw, into one of the frames
 * cut in the constructor.
 */
#include "world/item/CompassItem.h"

#include <algorithm>
#include <cmath>

#include "world/entity/Mob.h"
#include "world/level/Level.h"

CompassItem::CompassItem(int number) : Item(number) {
    atlasName = "compass.png";
    frameCount = FRAMES;
    // One column of 16 x 16 frames on a 16 x 512 image.
    for (int k = 0; k < FRAMES; k++) {
        frames[k] = TextureUVCoordinateSet(0, (float)k * 0.03125f, 1, (float)(k + 1) * 0.03125f,
                                           16, 512);
    }
}

const TextureUVCoordinateSet* CompassItem::getIcon(int, int frame, bool stillIcon) const {
    if (stillIcon) return &icon;
    return &frames[std::clamp(frame, 0, FRAMES - 1)];
}

int CompassItem::getAnimationFrameFor(Mob* holder) {
    if (holder == nullptr || holder->level == nullptr) return 0;
    const Pos spawn = holder->level->getSharedSpawnPos();
    float dx = (float)spawn.x - holder->x, dz = (float)spawn.z - holder->z;
    const float len = std::sqrt(dx * dx + dz * dz);
    // Written as a negation so that a NaN length also lands here, as does a holder standing right
    // on the spawn.
    if (!(len >= 0.0001f)) {
        dx = dz = 0.0f;
    } else {
        dx /= len;
        dz /= len;
    }
    // With yaw 0 and the spawn towards +Z, atan2 gives 90 degrees, the angle is 180 and the frame
    // 16.
    float angle = (float)(std::atan2(dz, dx) * 57.296) - holder->yaw + 90.0f;
    // An infinite angle would never leave the loops below, and NaN has no valid conversion to int.
    if (!std::isfinite(angle)) return 0;
    while (angle < 0.0f) angle += 360.0f;
    while (angle >= 360.0f) angle -= 360.0f;
    return std::clamp((int)(32.0f * (angle / 360.0f)), 0, FRAMES - 1);
}
