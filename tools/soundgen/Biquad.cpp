/*
 * Computes second-order filter coefficients and runs samples through them one at a time. Setting
 * new coefficients leaves the stored history untouched, so a filter can be retuned in the middle
 * of a sound without restarting.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

void Biquad::set(Type type, float frequency, float q, float rate) {
    const double pi = 3.14159265358979323846;
    double f = std::clamp(static_cast<double>(frequency), 10.0, rate * 0.45);
    double w = 2.0 * pi * f / rate;
    double cw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * std::max(0.05, static_cast<double>(q)));
    double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
    case Type::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
    case Type::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
    case Type::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here lets the per-sample step do without a division.
    b0_ = static_cast<float>(b0 / a0);
    b1_ = static_cast<float>(b1 / a0);
    b2_ = static_cast<float>(b2 / a0);
    a1_ = static_cast<float>(-2.0 * cw / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

float Biquad::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must be shifted before the newer one is overwritten.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}
