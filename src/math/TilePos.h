#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The position of one tile: the key of tile-entity maps and explosion sets.
// Ordered and hashed containers use the same packed key, so positions whose
// keys coincide count as one in both.
class TilePos {
public:
    TilePos() = default;
    TilePos(int x, int y, int z) : x(x), y(y), z(z) {}

    // x * 8976890 + y * 981131 + z with 32-bit wrap-around.
    uint32_t key() const;

    bool operator==(const TilePos& other) const = default;
    // Compares the keys as unsigned numbers.
    bool operator<(const TilePos& other) const { return key() < other.key(); }

    int x = 0, y = 0, z = 0;
};

template <>
struct std::hash<TilePos> {
    std::size_t operator()(const TilePos& pos) const noexcept { return pos.key(); }
};
