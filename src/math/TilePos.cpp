#include "math/TilePos.h"

uint32_t TilePos::key() const {
    // Unsigned arithmetic gives the wrap-around without overflow.
    return static_cast<uint32_t>(x) * 8976890u + static_cast<uint32_t>(y) * 981131u + static_cast<uint32_t>(z);
}
