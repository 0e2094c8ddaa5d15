#pragma once

#include <algorithm>
#include <cstdint>

// One 8-bit RGBA pixel with the small colour arithmetic the painters share.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr Rgba hex(uint32_t rgb, uint8_t alpha = 255) {
        return Rgba{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                    static_cast<uint8_t>(rgb), alpha};
    }
    static constexpr Rgba grey(int v, uint8_t alpha = 255) {
        return Rgba{clampByte(v), clampByte(v), clampByte(v), alpha};
    }
    static constexpr uint8_t clampByte(int v) {
        return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }

    // Brightness factor; 1 keeps the colour, < 1 darkens, > 1 lightens.
    Rgba scaled(double f) const {
        return Rgba{clampByte(static_cast<int>(r * f + 0.5)), clampByte(static_cast<int>(g * f + 0.5)),
                    clampByte(static_cast<int>(b * f + 0.5)), a};
    }
    // Linear mix towards other by t (0 = this, 1 = other), alpha included.
    Rgba mixed(Rgba o, double t) const {
        auto m = [t](uint8_t x, uint8_t y) { return clampByte(static_cast<int>(x + (y - x) * t + 0.5)); };
        return Rgba{m(r, o.r), m(g, o.g), m(b, o.b), m(a, o.a)};
    }
    Rgba withAlpha(uint8_t alpha) const { return Rgba{r, g, b, alpha}; }
    int luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
    bool operator==(const Rgba&) const = default;
};
