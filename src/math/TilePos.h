#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
// Stand-in until the foundation lands.
class TilePos {
public:
    TilePos() : x(0), y(0), z(0) {}
    TilePos(int a, int b, int c) : x(a), y(b), z(c) {}
    bool operator==(const TilePos& o) const { return x == o.x && y == o.y && z == o.z; }
    uint32_t key() const { return (uint32_t)x * 8976890u + (uint32_t)y * 981131u + (uint32_t)z; }
    bool operator<(const TilePos& o) const { return key() < o.key(); }
    int x, y, z;
};
template <> struct std::hash<TilePos> {
    std::size_t operator()(const TilePos& p) const noexcept { return p.key(); }
};
