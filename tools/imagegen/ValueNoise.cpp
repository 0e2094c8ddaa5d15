/*
 * Turns lattice coordinates and a seed into repeatable noise. The fractal sum calls the smooth
 * interpolation once per octave, which hashes the four corners around the point.
 */
#include "ValueNoise.h"

#include <cmath>

namespace {
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}
}  // namespace

double ValueNoise::hash(int x, int y) const {
    const uint32_t h = mix(static_cast<uint32_t>(x) * 0x9E3779B1U ^ mix(static_cast<uint32_t>(y) + 0x85EBCA77U) ^ seed_ * 0xC2B2AE3DU);
    // Keeping 24 bits and dividing by 2^24 means the largest result is just below 1.
    return (h >> 8) / 16777216.0;
}

double ValueNoise::smooth(double x, double y, int period) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const double sx = tx * tx * (3.0 - 2.0 * tx);
    const double sy = ty * ty * (3.0 - 2.0 * ty);
    // The remainder is negative for negative input, so it is lifted before a second remainder:
    // with period 8, -1 becomes 7.
    auto w = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    const double a = hash(w(x0), w(y0));
    const double b = hash(w(x0 + 1), w(y0));
    const double c = hash(w(x0), w(y0 + 1));
    const double d = hash(w(x0 + 1), w(y0 + 1));
    const double top = a + (b - a) * sx;
    const double bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

double ValueNoise::fractal(double x, double y, int period, int octaves) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double scale = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the scale, 4 then 8 then 16, so finer octaves wrap at the same
        // tile edge.
        sum += smooth(x * scale, y * scale, period > 0 ? period * static_cast<int>(scale) : 0) * weight;
        total += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / total;
}
