#pragma once

// Halving RGBA pictures for mip levels: every output pixel is the rounded
// mean of a 2 x 2 block of the input, alpha included.
class MipReduction {
public:
    // src is width x height with rows rowLength pixels apart; dst receives
    // (width / 2) x (height / 2) pixels, tightly packed.
    static void halve(const unsigned char* src, int width, int height, int rowLength, unsigned char* dst);
};
