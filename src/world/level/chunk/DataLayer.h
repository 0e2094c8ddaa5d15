#pragma once

#include <cstdint>
#include <memory>

// A nibble per cell, two cells a byte, with the chunk's cell index
// x << 11 | z << 7 | y. An odd index lives in the high nibble.
class DataLayer {
public:
    explicit DataLayer(int cells);

    int get(int x, int y, int z) const { return nibbleAt(data.get(), x << 11 | z << 7 | y); }
    void set(int x, int y, int z, int v) { putNibble(data.get(), x << 11 | z << 7 | y, v); }

    // The nibble of cell i in bytes of this layout.
    static int nibbleAt(const uint8_t* bytes, int i) {
        const uint8_t b = bytes[i >> 1];
        return (i & 1) != 0 ? b >> 4 : b & 15;
    }
    static void putNibble(uint8_t* bytes, int i, int v) {
        uint8_t& b = bytes[i >> 1];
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
