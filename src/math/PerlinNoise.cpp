/*
 * Sums noise octaves, each half the frequency and twice the weight of the one before. Both
 * constructors hand a generator to build, which creates the octaves that point sampling and block
 * filling then walk in the same order. Sampling changes no member.
 */
#include "math/PerlinNoise.h"

#include <algorithm>

PerlinNoise::PerlinNoise(Random* r, int count) : source(r) {
    build(count);
}

PerlinNoise::PerlinNoise(int count) : source(&random) {
    build(count);
}

PerlinNoise::~PerlinNoise() = default;

// A negative count becomes 0, which leaves no octaves, so samples are 0 and blocks stay
// zero-filled.
void PerlinNoise::build(int octaveCount) {
    count = std::max(octaveCount, 0);
    octaves.reserve(static_cast<size_t>(count));
    // The octaves draw from one shared generator in turn, so their order decides what each one
    // gets.
    for (int i = 0; i < count; i++) octaves.push_back(std::make_unique<ImprovedNoise>(source));
}

float PerlinNoise::getValue(float x, float y) const {
    float sum = 0;
    float f = 1.0f;
    for (const auto& octave : octaves) {
        // With three octaves, x = 8 is sampled at 8, 4 and 2 with weights 1, 2 and 4.
        sum += octave->getValue(x * f, y * f) / f;
        f /= 2.0f;
    }
    return sum;
}

float PerlinNoise::getValue(float x, float y, float z) const {
    float sum = 0;
    float f = 1.0f;
    for (const auto& octave : octaves) {
        sum += octave->noise(x * f, y * f, z * f) / f;
        f /= 2.0f;
    }
    return sum;
}

float* PerlinNoise::getRegion(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize,
                              float xScale, float yScale, float zScale) const {
    const long long size = static_cast<long long>(xSize) * ySize * zSize;
    // A zero or negative dimension gives an empty block; a null buffer still yields an array to
    // free.
    const size_t n = (xSize > 0 && ySize > 0 && zSize > 0) ? static_cast<size_t>(size) : 0;
    if (buffer == nullptr) buffer = new float[n];
    std::fill(buffer, buffer + n, 0.0f);
    float g = 1.0f;
    for (const auto& octave : octaves) {
        octave->add(buffer, x, y, z, xSize, ySize, zSize, xScale * g, yScale * g, zScale * g, g);
        g /= 2.0f;
    }
    return buffer;
}

float* PerlinNoise::getRegion(float* buffer, int x, int z, int xSize, int zSize, float xScale, float zScale,
                              float) const {
    const long long size = static_cast<long long>(xSize) * zSize;
    const size_t n = (xSize > 0 && zSize > 0) ? static_cast<size_t>(size) : 0;
    if (buffer == nullptr) buffer = new float[n];
    std::fill(buffer, buffer + n, 0.0f);
    float g = 1.0f;
    for (const auto& octave : octaves) {
        // The flat path uses neither the y origin nor the y step.
        octave->add(buffer, static_cast<float>(x), 10.0f, static_cast<float>(z), xSize, 1, zSize, xScale * g, g,
                    zScale * g, g);
        g /= 2.0f;
    }
    return buffer;
}
