#pragma once

// An integer position: spawn and respawn points, synchronised entity data.
class Pos {
public:
    Pos() = default;
    Pos(int x, int y, int z) : x(x), y(y), z(z) {}

    bool operator==(const Pos& other) const = default;

    int x = 0, y = 0, z = 0;
};
