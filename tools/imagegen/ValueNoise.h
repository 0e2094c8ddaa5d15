#pragma once

#include <cstdint>

// Deterministic hashed value noise. Every result depends only on the seed and
// the coordinates, so the generated pictures are the same on every build.
// A period makes the noise wrap, which keeps tiles seamless.
class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed) : seed_(seed) {}

    // Uniform value in [0, 1) for a lattice point.
    double hash(int x, int y) const;
    // Smoothly interpolated noise; the lattice wraps every `period` cells.
    double smooth(double x, double y, int period) const;
    // Sum of octaves, normalised to [0, 1); each octave halves the cell size.
    double fractal(double x, double y, int period, int octaves) const;

private:
    uint32_t seed_;
};
