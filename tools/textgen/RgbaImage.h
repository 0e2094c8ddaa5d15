#pragma once

#include <cstdint>
#include <vector>

// A plain 8-bit RGBA picture, top row first, fully transparent when made.
class RgbaImage {
public:
    RgbaImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Sets one pixel; coordinates outside the picture are ignored.
    void set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    // Opaque white: glyph ink, coloured later by the vertex colour.
    void ink(int x, int y) { set(x, y, 255, 255, 255, 255); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};
