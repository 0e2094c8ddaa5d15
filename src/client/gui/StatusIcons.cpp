/*
 * Works out the HUD rows as a list of icons, appended in drawing order so that later ones cover
 * earlier ones. Nothing here empties the list, so repeated calls on one object add up.
 */
#include "client/gui/StatusIcons.h"

#include <cmath>

#include "math/Random.h"

void StatusIcons::add(int x, int y, int u, int v) {
    // Once the list is full, further icons are dropped.
    if (count < Capacity) icons[count++] = Icon{x, y, u, v};
}

void StatusIcons::addHearts(const Health& h, Random& jitter) {
    const int t = h.hurtCountdown;
    // Countdown 15 to 17 gives 5, odd, so it blinks; 12 to 14 gives 4 and does not.
    const bool blinking = t > 9 && (t / 3) % 2 == 1;
    const int container = blinking ? 25 : 16;
    for (int i = 0; i < 10; i++) {
        // Heart i stands for points k and k + 1: with health 7, hearts 0 to 2 are full and heart
        // 3, where k is 7, is half.
        const int k = 2 * i + 1;
        const int x = 2 + 8 * i;
        if (h.armour > 0) add(x + 84, 2, k < h.armour ? 34 : (k == h.armour ? 52 : 16), 9);
        const int y = h.health <= 4 ? 1 + static_cast<int>(jitter.genrand_int32() & 1u) : 2;
        add(x, y, container, 0);
        if (blinking) {
            if (k < h.lastHealth) add(x, y, 70, 0);
            else if (k == h.lastHealth) add(x, y, 79, 0);
        }
        if (k < h.health) add(x, y, 52, 0);
        else if (k == h.health) add(x, y, 61, 0);
    }
}

void StatusIcons::addBubbles(int air) {
    // The 2 taken off makes the last bubble burst just before it goes: air 152 gives 5 full of 6,
    // air 150 gives 5 of 5.
    const int full = static_cast<int>(std::ceil(static_cast<float>(air - 2) * 10.0f / FullAir));
    const int all = static_cast<int>(std::ceil(static_cast<float>(air) * 10.0f / FullAir));
    for (int i = 0; i < all; i++) add(2 + 8 * i, 12, i < full ? 16 : 25, 18);
}
