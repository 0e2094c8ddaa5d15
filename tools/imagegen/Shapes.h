#pragma once

#include <functional>

#include "Image.h"

// Vector-like helpers for GUI glyphs: shapes given as inside-tests in a
// square of side 2 centred on the origin, rasterised at pixel centres.
class Shapes {
public:
    using Inside = std::function<bool(double x, double y)>;

    // Rasterises the shape into a size x size picture in one colour.
    static Image glyph(int size, const Inside& inside, Rgba colour);
    // The same shape turned by `degrees` clockwise.
    static Inside rotated(const Inside& inside, double degrees);
    // Raised box: outline, light top-left bevel, dark bottom-right bevel, fill.
    static void bevelBox(Image& img, int x, int y, int w, int h, Rgba fill, Rgba light, Rgba dark, Rgba outline,
                         int bevel = 1);
    // Solid disc of radius r centred at (cx, cy) in pixels.
    static void disc(Image& img, double cx, double cy, double r, Rgba colour);
    // Pastes src scaled by an integer factor.
    static void pasteScaled(Image& dst, const Image& src, int x, int y, int factor);
    // Draws a tile as a small isometric cube (top, left and right faces).
    static Image isoCube(const Image& top, const Image& left, const Image& right, int size);
};
