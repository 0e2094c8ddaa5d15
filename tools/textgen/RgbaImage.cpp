/*
 * Keeps four bytes per pixel, row after row.
 */
#include "RgbaImage.h"

#include <cstddef>

RgbaImage::RgbaImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

void RgbaImage::set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a picture 128 wide, pixel (8, 32) starts at byte (32 * 128 + 8) * 4 = 16416.
    std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    pixels_[at] = r;
    pixels_[at + 1] = g;
    pixels_[at + 2] = b;
    pixels_[at + 3] = a;
}
