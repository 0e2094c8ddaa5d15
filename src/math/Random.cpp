/*
 * Produces random 32-bit words from a block of N state words that is renewed as a whole once used
 * up. Seeding fills the block and marks it as spent, so the first draw runs twist before anything
 * is handed out.
 */
#include "math/Random.h"

#include <cmath>

#include "util/Clock.h"

Random::Random() : Random(static_cast<int>(getTimeMs())) {}

Random::Random(int s) {
    setSeed(s);
}

void Random::setSeed(long long s) {
    // Seeds that differ only above bit 31 give the same sequence, such as 1 and 4294967297.
    seed = static_cast<int>(static_cast<uint32_t>(s));
    init_genrand(static_cast<uint32_t>(s));
    haveCachedGaussian = false;
    cachedGaussian = 0;
}

void Random::init_genrand(unsigned s) {
    state[0] = s;
    for (int i = 1; i < N; i++) {
        const uint32_t previous = state[i - 1];
        state[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
    index = N;
}

void Random::twist() {
    constexpr uint32_t upperMask = 0x80000000u;
    constexpr uint32_t lowerMask = 0x7FFFFFFFu;
    constexpr uint32_t matrix = 0x9908B0DFu;
    int k = 0;
    // Splitting the loop at N - M keeps k + M inside the array; the second loop wraps back to
    // words already renewed in this pass.
    for (; k < N - M; k++) {
        const uint32_t y = (state[k] & upperMask) | (state[k + 1] & lowerMask);
        state[k] = state[k + M] ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
    }
    for (; k < N - 1; k++) {
        const uint32_t y = (state[k] & upperMask) | (state[k + 1] & lowerMask);
        state[k] = state[k + (M - N)] ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
    }
    const uint32_t y = (state[N - 1] & upperMask) | (state[0] & lowerMask);
    state[N - 1] = state[M - 1] ^ (y >> 1) ^ ((y & 1u) ? matrix : 0u);
    index = 0;
}

void Random::refill() {
    if (index == N + 1) init_genrand(5489u);
    twist();
}

float Random::nextGaussian() {
    if (haveCachedGaussian) {
        haveCachedGaussian = false;
        return cachedGaussian;
    }
    float a, b, s;
    do {
        const uint32_t u1 = genrand_int32();
        const uint32_t u2 = genrand_int32();
        a = 2.0f * static_cast<float>(static_cast<double>(u1) * TO_FLOAT) - 1.0f;
        b = 2.0f * static_cast<float>(static_cast<double>(u2) * TO_FLOAT) - 1.0f;
        // Only points inside the unit circle pass, and s = 0 would break the logarithm and the
        // division.
        s = a * a + b * b;
    } while (s >= 1.0f || s == 0.0f);
    const float m = std::sqrt(-2.0f * std::log(s) / s);
    cachedGaussian = b * m;
    haveCachedGaussian = true;
    return a * m;
}
