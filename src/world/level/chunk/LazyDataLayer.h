#pragma once

#include <cstdint>
#include <memory>

#include "world/level/chunk/DataLayer.h"

// A nibble per cell in the layout of DataLayer, for a layer that is 0 in
// nearly every chunk (the block light: few chunks hold a glowing tile or
// lie near one). Until a cell is set above 0 it holds no bytes of its own
// and reads a shared block of zeros; its bytes are those of a DataLayer
// written the same way, whether or not it holds any.
class LazyDataLayer {
public:
    static constexpr int CELLS = 16 * 16 * 128;
    static constexpr int BYTES = CELLS / 2;

    LazyDataLayer() = default;
    LazyDataLayer(const LazyDataLayer&) = delete;
    LazyDataLayer& operator=(const LazyDataLayer&) = delete;

    int get(int x, int y, int z) const { return DataLayer::nibbleAt(view, x << 11 | z << 7 | y); }
    void set(int x, int y, int z, int v) {
        if (!own) {
            if ((v & 15) == 0) return;
            take();
        }
        DataLayer::putNibble(own.get(), x << 11 | z << 7 | y, v);
    }

    // The BYTES bytes of the layer, to read; they move when the layer first
    // takes bytes of its own (set, writableBytes).
    const uint8_t* bytes() const { return view; }
    // The layer's own bytes, taken (zeroed) if it had none.
    uint8_t* writableBytes() {
        if (!own) take();
        return own.get();
    }
    bool holdsBytes() const { return own != nullptr; }
    // Every cell back to 0, giving its bytes back.
    void clear();
    // Gives its bytes back when every cell is 0.
    void releaseIfDark();

private:
    void take();

    std::unique_ptr<uint8_t[]> own;
    const uint8_t* view = zeros();

    static const uint8_t* zeros();
};
