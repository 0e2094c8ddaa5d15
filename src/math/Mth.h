#pragma once

#include <cstdint>

#include "math/Random.h"

// Float helpers shared by the whole game: the table sine, floors, angle
// wrapping, a shared random source and a fast xorshift generator.
class Mth {
public:
    static constexpr int SIN_TABLE_SIZE = 65536;

    // Fills the sine table. The application calls it at start-up; later calls
    // do nothing.
    static void init();

    // Table sine and cosine of an angle in radians (index: angle × 10430,
    // truncated toward zero, low 16 bits).
    static float sin(float a);
    static float cos(float a);

    static int floor(float a);
    // Floor division for b > 0.
    static int intFloorDiv(int a, int b);
    // An angle in degrees brought into [-180, 180).
    static float wrapDegrees(float a);
    // from turned towards to by at most max degrees.
    static float clampRotate(float from, float to, float max);
    static float sqrt(float a);
    static float atan2(float y, float x);

    // In [0, 1], 1.0 included.
    static float random();
    // Below n (n > 0).
    static int random(int n);
    static int fastRandom();

    // Entry i is sin(i / 10430).
    static float _sin[SIN_TABLE_SIZE];
    static Random _random;

private:
    static uint32_t fastRandomX;
    static uint32_t fastRandomY;
    static uint32_t fastRandomZ;
    static uint32_t fastRandomW;
};
