#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/level/levelgen/feature/Feature.h"

// A vein of overlapping spheres along a short line, 2 to 4 tiles above the
// given height; it replaces rock only.
class OreFeature : public Feature {
public:
    OreFeature(int tile, int count);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    // The tiles place() looks at, in its order, when no tick runs at once:
    // they follow from the random's draws alone. Each is appended to `cells`
    // packed around (baseX, baseZ); false when one lies too far from it to
    // be packed. The random is left where place() leaves it.
    bool trace(Random* random, int x, int y, int z, int baseX, int baseZ,
               std::vector<uint32_t>& cells);
    // Looks at traced tiles in order as place() does, putting the ore where
    // the rock is.
    void follow(Level* level, const uint32_t* cells, size_t n, int baseX, int baseZ) const;

    int tile;
    int count;

private:
    // Packed tiles lie up to this far west and north of the base, and less
    // than this far east and south.
    static constexpr int PACK_OFFSET = 256;
    static uint32_t pack(int dx, int y, int dz) {
        return (uint32_t)dx << 16 | (uint32_t)dz << 7 | (uint32_t)y;
    }
    static void unpack(uint32_t c, int baseX, int baseZ, int& x, int& y, int& z) {
        x = (int)(c >> 16) - PACK_OFFSET + baseX;
        y = (int)(c & 0x7F);
        z = (int)((c >> 7) & 0x1FF) - PACK_OFFSET + baseZ;
    }
    template <class Look>
    void trace(Random* random, int x, int y, int z, bool everySphere, Look& look);
};
