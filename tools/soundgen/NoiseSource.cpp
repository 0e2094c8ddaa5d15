/*
 * Produces noise from one generator state, so a call to any colour advances the stream for the
 * others.
 */
#include "NoiseSource.h"

// A zero state would stay zero under shifts and xors, so it is replaced.
NoiseSource::NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

float NoiseSource::unit() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float NoiseSource::white() { return unit() * 2.0f - 1.0f; }

float NoiseSource::pink() {
    float w = white();
    p0_ = 0.99765f * p0_ + w * 0.0990460f;
    p1_ = 0.96300f * p1_ + w * 0.2965164f;
    p2_ = 0.57000f * p2_ + w * 1.0526913f;
    return (p0_ + p1_ + p2_ + w * 0.1848f) * 0.25f;
}

float NoiseSource::brown() {
    brown_ = brown_ * 0.995f + white() * 0.1f;
    return brown_ * 2.0f;
}
