#pragma once

#include <cstdint>

// Seeded white, pink and brown noise; the same seed always gives the same
// stream, so the generated sounds are identical on every build.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed);

    // Uniform in [-1, 1).
    float white();
    // Uniform in [0, 1).
    float unit();
    // Roughly -3 dB per octave.
    float pink();
    // Roughly -6 dB per octave (leaky integrated white noise).
    float brown();

private:
    std::uint32_t state_;
    float p0_ = 0, p1_ = 0, p2_ = 0;
    float brown_ = 0;
};
