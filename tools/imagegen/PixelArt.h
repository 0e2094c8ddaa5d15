#pragma once

#include <cstdint>
#include <vector>

#include "Image.h"

// Shared procedural building blocks for 16 x 16 tiles: palette ramps, noise
// fields, cell (pebble) patterns, tinting and bevels.
class PixelArt {
public:
    using Ramp = std::vector<Rgba>;
    static constexpr int kTile = 16;

    // Picks a colour of the ramp for t in [0, 1) (clamped), giving flat bands.
    static Rgba pick(const Ramp& ramp, double t);
    // Seamless noise tile: smooth fractal noise of the given lattice size
    // (cells per tile) plus per-pixel grain, banded through the ramp.
    static Image noise(uint32_t seed, const Ramp& ramp, int lattice, double grain);
    // Smooth noise value of a tile pixel in [0, 1), seamless over 16 pixels.
    static double field(uint32_t seed, int x, int y, int lattice, int octaves = 2);
    // Per-pixel random value in [0, 1).
    static double grain(uint32_t seed, int x, int y);
    // Seamless cell pattern: for each pixel the index of the nearest of
    // `count` random points and the gap to the second nearest.
    struct Cell {
        int index;
        double gap;
        double dx;
        double dy;
    };
    static std::vector<Cell> cells(uint32_t seed, int count, int size = kTile);
    // Multiplies every pixel by the colour (as the game tints grey tiles).
    static Image tinted(const Image& image, Rgba tint);
    static Image greyscale(const Image& image);
    // Lightens the top and left rim and darkens the bottom and right rim.
    static void rim(Image& image, int x, int y, int w, int h, double light, double shade);
    // Scatters small ore-like clusters of the ramp's colours.
    static void clusters(Image& image, uint32_t seed, const Ramp& ramp, int count, int minSize, int maxSize);
};
