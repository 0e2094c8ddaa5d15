#pragma once

// A second-order filter section (direct form I) with the usual low-pass,
// high-pass and band-pass designs.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    Biquad() = default;
    Biquad(Type type, float frequency, float q, float rate) { set(type, frequency, q, rate); }

    // Frequencies are clamped below the Nyquist limit so sweeps stay stable.
    void set(Type type, float frequency, float q, float rate);
    float process(float x);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
