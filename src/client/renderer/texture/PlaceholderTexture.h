#pragma once

// The picture shown where an image is missing or cannot be uploaded: a
// magenta and black checkerboard nobody takes for real art, and a complete
// texture, so drawing with it never samples an empty one.
class PlaceholderTexture {
public:
    static constexpr int SIZE = 16;
    static constexpr int SQUARE = 8;

    // SIZE x SIZE RGBA pixels, top row first.
    static const unsigned char* pixels();
};
