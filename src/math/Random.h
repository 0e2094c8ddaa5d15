#pragma once
#include <cstdint>
// Stand-in until the foundation lands (reference MT19937).
class Random {
public:
    Random() : Random(0) {}
    explicit Random(int s) { setSeed(s); }
    void setSeed(long long s) {
        seed = (int)(uint32_t)s;
        init_genrand((uint32_t)s);
    }
    void init_genrand(uint32_t s) {
        state[0] = s;
        for (int i = 1; i < 624; i++) state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + (uint32_t)i;
        index = 624;
    }
    uint32_t genrand_int32() {
        if (index >= 624) {
            for (int k = 0; k < 624; k++) {
                uint32_t y = (state[k] & 0x80000000u) | (state[(k + 1) % 624] & 0x7fffffffu);
                state[k] = state[(k + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
            }
            index = 0;
        }
        uint32_t y = state[index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }
    float nextFloat() { return (float)(genrand_int32() * 2.32830644e-10); }
    int seed = 0;
    uint32_t state[624];
    int index = 625;
};
