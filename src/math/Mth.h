#pragma once
// Stand-in until the foundation lands.
class Mth {
public:
    static int floor(float a) {
        int i = (int)a;
        return (float)i > a ? i - 1 : i;
    }
};
