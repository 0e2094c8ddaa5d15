#pragma once

#include <cstdint>
#include <memory>

// A nibble per cell, two cells a byte, with the chunk's cell index
// x << 11 | z << 7 | y. An odd index lives in the high nibble.
class DataLayer {
public:
    explicit DataLayer(int cells);

    int get(int x, int y, int z) const {
        const int i = x << 11 | z << 7 | y;
        const uint8_t b = data[i >> 1];
        return (i & 1) != 0 ? b >> 4 : b & 15;
    }
    void set(int x, int y, int z, int v) {
        const int i = x << 11 | z << 7 | y;
        uint8_t& b = data[i >> 1];
        if ((i & 1) != 0) {
            b = (uint8_t)((b & 0x0f) | ((v & 15) << 4));
        } else {
            b = (uint8_t)((b & 0xf0) | (v & 15));
        }
    }

    int length;
    std::unique_ptr<uint8_t[]> data;
    int dataLength;
};
