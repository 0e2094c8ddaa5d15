#pragma once
#include <cmath>
// Stand-in until the foundation lands.
class Mth {
public:
    static float cos(float a) { return (float)std::cos((double)a); }
    static float sin(float a) { return (float)std::sin((double)a); }
    static int floor(float a) {
        int i = (int)a;
        return (float)i > a ? i - 1 : i;
    }
};
