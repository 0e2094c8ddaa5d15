#pragma once

// An RGBA colour of four floats, normally 0 to 1.
class Color4 {
public:
    constexpr Color4() = default;
    constexpr Color4(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    // Packed as 0xAARRGGBB; each channel times 255, truncated toward zero.
    // The alpha byte is not masked.
    int toARGB() const;

    // In place: c1 * (1 - t) + c2 * t, alpha included.
    void lerp(const Color4& c1, const Color4& c2, float t);

    // In place from hue, saturation and brightness; alpha becomes 1. A hue
    // that is not a number gives NIL.
    void fromHSB(float h, float s, float v);

    // In place: channels above 1 become 1, at or below 0 become 0; a channel
    // that is not a number stays.
    void clamp();

    bool operator==(const Color4&) const = default;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static const Color4 WHITE;
    static const Color4 GREY;
    static const Color4 BLACK;
    static const Color4 RED;
    static const Color4 GREEN;
    static const Color4 BLUE;
    static const Color4 NIL;
};
