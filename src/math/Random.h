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

    // Inline: world generation draws millions of these.
    unsigned genrand_int32() {
        if (index >= N) refill();
        uint32_t y = state[index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }
    // Steps past one number without working it out: the sequence goes on
    // exactly as if genrand_int32 had been called.
    void skip() {
        if (index >= N) refill();
        index++;
    }
    // Steps past n numbers at once, exactly as n calls of skip() would.
    void skip(int n) {
        while (n > 0) {
            if (index >= N) refill();
            const int step = n < N - index ? n : N - index;
            index += step;
            n -= step;
        }
    }
    // In [0, 1]; exactly 1.0 for the largest outputs.
    float nextFloat() { return static_cast<float>(static_cast<double>(genrand_int32()) * TO_FLOAT); }
    // Normally distributed, mean 0 and deviation 1; values come in pairs.
    float nextGaussian();

    int getSeed() const { return seed; }
    // Two generators that compare equal give the same numbers from here on.
    bool operator==(const Random&) const = default;

private:
    static constexpr int N = 624;
    static constexpr int M = 397;
    // The multiplier is a double slightly above 2^-32, so the product can round up to 1.
    static constexpr double TO_FLOAT = 2.32830644e-10;

    void twist();
    // Seeds a never-seeded generator, then twists; kept out of line.
    void refill();

    int seed = 0;
    uint32_t state[N];
    int index = N + 1;  // N + 1: never seeded
    bool haveCachedGaussian = false;
    float cachedGaussian = 0;
};
