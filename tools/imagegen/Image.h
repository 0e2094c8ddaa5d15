#pragma once

#include <cstdint>
#include <vector>

#include "Rgba.h"

// A plain RGBA picture, row 0 at the top. Writes outside the picture are
// dropped so painters can draw shapes that cross the edge.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = Rgba{});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba at(int x, int y) const;
    // Reads with wrap-around, for seamless tiles.
    Rgba wrapped(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Source-over blend of c onto the pixel.
    void blend(int x, int y, Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void frameRect(int x, int y, int w, int h, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    // Copies src (or its sub-rectangle) with its alpha, replacing pixels.
    void paste(const Image& src, int dx, int dy);
    void pasteRegion(const Image& src, int sx, int sy, int w, int h, int dx, int dy);
    // Draws src over this picture, skipping transparent pixels.
    void overlay(const Image& src, int dx, int dy);
    Image region(int x, int y, int w, int h) const;
    Image scaledNearest(int factor) const;
    Image flippedX() const;
    const std::vector<Rgba>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};
