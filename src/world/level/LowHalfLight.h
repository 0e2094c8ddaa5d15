#pragma once

// Tiles lower than their cell (half slabs, farmland) let light in over their
// top and sides, so they are lit as the brightest of the cell above and the
// four beside them rather than by the cell's own light, which stays dark
// under the tile. The level and the region both read light by this one rule.
class LowHalfLight {
public:
    // Whether the tile with this id is lit by the rule.
    static bool isLowHalf(int id);

    // The light of such a tile at (x, y, z); raw(x, y, z) reads a cell's own
    // light.
    template <class Raw>
    static int around(int x, int y, int z, Raw raw) {
        int br = raw(x, y + 1, z);
        const int sides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : sides) {
            const int b = raw(x + s[0], y, z + s[1]);
            if (b > br) br = b;
        }
        return br;
    }
};
