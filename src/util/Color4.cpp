/*
 * Packs, blends, converts and clamps float colours. The operations other than packing overwrite
 * the object they are called on.
 */
#include "util/Color4.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

// The constexpr constructor makes these constants ready before any dynamic initialisation, so
// other statics may use them.
const Color4 Color4::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4 Color4::GREY(0.5f, 0.5f, 0.5f, 1.0f);
const Color4 Color4::BLACK(0.0f, 0.0f, 0.0f, 1.0f);
const Color4 Color4::RED(1.0f, 0.0f, 0.0f, 1.0f);
const Color4 Color4::GREEN(0.0f, 1.0f, 0.0f, 1.0f);
const Color4 Color4::BLUE(0.0f, 0.0f, 1.0f, 1.0f);
const Color4 Color4::NIL(0.0f, 0.0f, 0.0f, 0.0f);

int Color4::toARGB() const {
    // Shifted as unsigned so that an alpha of 255 lands in the sign bit.
    const auto byte = [](float channel) {
        // Goes through int because converting a negative float straight to unsigned is undefined.
        // GREY's 0.5 gives 127.5, cut to 127, so it packs as 0xFF7F7F7F.
        return static_cast<uint32_t>(static_cast<int>(channel * 255.0f));
    };
    const uint32_t packed = (byte(a) << 24) | ((byte(r) << 16) & 0xFF0000u) |
                            ((byte(g) << 8) & 0xFF00u) | (byte(b) & 0xFFu);
    return static_cast<int>(packed);
}

// t is not limited to 0 to 1. Each channel depends only on its own counterparts, so c1 or c2 may
// be this object.
void Color4::lerp(const Color4& c1, const Color4& c2, float t) {
    r = c1.r * (1.0f - t) + c2.r * t;
    g = c1.g * (1.0f - t) + c2.g * t;
    b = c1.b * (1.0f - t) + c2.b * t;
    a = c1.a * (1.0f - t) + c2.a * t;
}

void Color4::fromHSB(float h, float s, float v) {
    a = 1.0f;
    if (s == 0.0f) {
        r = g = b = v;
        return;
    }
    // Keeps only the fraction of the hue, so whole turns drop out and -0.25 acts as 0.75. A hue of
    // 1.25 gives 1.5: sector 1, f 0.5, and at full saturation and brightness the colour (0.5, 1,
    // 0).
    const float hh = (h - std::floor(h)) * 6.0f;
    // Must come before the cast below, since converting a non-finite float to int is undefined.
    if (!std::isfinite(hh)) {
        *this = NIL;
        return;
    }
    int sector = static_cast<int>(hh);
    // A hue just below a whole number can round up to a full turn; that is
    // the start of the circle again.
    if (sector == 6) sector = 0;
    const float f = hh - std::floor(hh);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        case 5: r = v; g = p; b = q; break;
        default: *this = NIL; break;
    }
}

void Color4::clamp() {
    for (float* channel : {&r, &g, &b, &a}) {
        if (*channel > 1.0f) {
            *channel = 1.0f;
        } else if (*channel <= 0.0f) {
            *channel = 0.0f;
        }
    }
}
