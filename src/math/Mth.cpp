#include "math/Mth.h"

#include <climits>
#include <cmath>
#include <mutex>

float Mth::_sin[Mth::SIN_TABLE_SIZE];
Random Mth::_random;

uint32_t Mth::fastRandomX = 123456789u;
uint32_t Mth::fastRandomY = 362436069u;
uint32_t Mth::fastRandomZ = 521288629u;
uint32_t Mth::fastRandomW = 88675123u;

namespace {

// Truncation toward zero. A value outside the int range (or not a number)
// gives INT_MIN, as the processor's own conversion does, instead of leaving
// the result undefined; its low 16 bits are 0.
int truncateToInt(double v) {
    if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int>(v);
    return INT_MIN;
}

}  // namespace

void Mth::init() {
    static std::once_flag filled;
    std::call_once(filled, [] {
        _sin[0] = 0.0f;
        for (int i = 1; i < SIN_TABLE_SIZE; i++) {
            _sin[i] = static_cast<float>(std::sin(static_cast<double>(static_cast<float>(i)) / 10430.0));
        }
    });
}

float Mth::sin(float a) {
    const int i = truncateToInt(a * 10430.0f);
    return _sin[i & 0xFFFF];
}

float Mth::cos(float a) {
    const int i = truncateToInt(static_cast<double>(a * 10430.0f) + 16384.0);
    return _sin[i & 0xFFFF];
}

int Mth::floor(float a) {
    const int i = truncateToInt(a);
    // Below the smallest int there is no lower int to step to.
    return static_cast<float>(i) > a && i != INT_MIN ? i - 1 : i;
}

int Mth::intFloorDiv(int a, int b) {
    // -(a + 1) is -a - 1 without overflowing for the smallest int.
    if (a >= 0) return a / b;
    return -(-(a + 1) / b) - 1;
}

float Mth::wrapDegrees(float a) {
    float r = std::fmod(a, 360.0f);
    if (r >= 180.0f) r -= 360.0f;
    if (r < -180.0f) r += 360.0f;
    return r;
}

float Mth::clampRotate(float from, float to, float max) {
    float d = wrapDegrees(to - from);
    if (d < -max) d = -max;
    if (d > max) d = max;
    return from + d;
}

float Mth::sqrt(float a) {
    return std::sqrt(a);
}

float Mth::atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float Mth::random() {
    return _random.nextFloat();
}

int Mth::random(int n) {
    return static_cast<int>(_random.genrand_int32() % static_cast<unsigned>(n));
}

int Mth::fastRandom() {
    const uint32_t t = fastRandomX ^ (fastRandomX << 11);
    fastRandomX = fastRandomY;
    fastRandomY = fastRandomZ;
    fastRandomZ = fastRandomW;
    const int32_t w = static_cast<int32_t>(fastRandomW);
    // The old word is shifted as a signed int (sign-extending), t as unsigned.
    fastRandomW = static_cast<uint32_t>(w ^ (w >> 19)) ^ t ^ (t >> 8);
    return static_cast<int32_t>(fastRandomW);
}
