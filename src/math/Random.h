#pragma once

#include <cstdint>

// The one pseudo-random generator of the game: a 32-bit Mersenne twister
// (period 2^19937 - 1) with its standard seeding, so that a world seed gives
// the same world on every platform. Not thread-safe; every owner keeps its own.
class Random {
public:
    // Seeded from the millisecond clock.
    Random();
    explicit Random(int s);

    // Restarts the sequence from the low 32 bits of s and drops a cached
    // Gaussian.
    void setSeed(long long s);
    // Restarts the sequence only: the seed and the Gaussian cache stay.
    void init_genrand(unsigned s);

    unsigned genrand_int32();
    // In [0, 1]; exactly 1.0 for the largest outputs.
    float nextFloat();
    // Normally distributed, mean 0 and deviation 1; values come in pairs.
    float nextGaussian();

    int getSeed() const { return seed; }

private:
    static constexpr int N = 624;
    static constexpr int M = 397;
    // The multiplier is a double slightly above 2^-32, so the product can round up to 1.
    static constexpr double TO_FLOAT = 2.32830644e-10;

    void twist();

    int seed = 0;
    uint32_t state[N];
    int index = N + 1;  // N + 1: never seeded
    bool haveCachedGaussian = false;
    float cachedGaussian = 0;
};
