/*
 * Unpacks a colour word into vertex bytes: 0x00FF8040 darkened gives 63, 32, 16 and alpha 255.
 */
#include "client/renderer/FontColour.h"

#include <cstdint>

FontColour FontColour::of(int colour, bool darken) {
    // Unsigned, so that shifting down a high alpha byte brings in no sign bits.
    const auto word = static_cast<std::uint32_t>(colour);
    FontColour c;
    c.r = static_cast<int>((word >> 16) & 0xff);
    c.g = static_cast<int>((word >> 8) & 0xff);
    c.b = static_cast<int>(word & 0xff);
    const int alpha = static_cast<int>(word >> 24);
    c.a = alpha == 0 ? 255 : alpha;
    if (darken) {
        c.r /= 4;
        c.g /= 4;
        c.b /= 4;
    }
    return c;
}
