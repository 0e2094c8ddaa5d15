#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/level/levelgen/feature/Feature.h"

// A vein of overlapping spheres along a short line, 2 to 4 tiles above the
// given height; it replaces rock only.
class OreFeature : public Feature {
public:
    OreFeature(int tile, int count);

    bool place(Level* level, Random* random, int x, int y, int z) override;

    // A vein traced ahead: its tile and size, where its entries in the
    // traced cells end, and whether they are columns.
    struct Traced {
        int tile;
        int count;
        size_t end;
        bool byColumn;
    };

    // The tiles place() looks at when no tick runs at once: they follow from
    // the random's draws alone. They are appended to `cells` packed around
    // (baseX, baseZ), one by one in place()'s order or, where that order
    // cannot matter (`byColumn` then set), as columns: a packed lowest tile
    // followed by a mask of the heights from it. False when a tile lies too
    // far from the base to be packed. The random is left where place()
    // leaves it.
    bool trace(Random* random, int x, int y, int z, int baseX, int baseZ,
               std::vector<uint32_t>& cells, bool& byColumn);
    // Looks at the tiles of traced veins, vein by vein, as place() does,
    // putting each vein's ore where the rock is. The veins' cells lie in the
    // chunks around the base's chunk.
    static void follow(Level* level, const uint32_t* cells, std::span<const Traced> veins,
                       int baseX, int baseZ);
    // Whether placing or removing the tile sets it and does nothing else, so
    // a vein of it may be put in in any order (a heavy tile asks for a tick,
    // and ticks run in the order they were asked for).
    static bool quiet(int tile);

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
    // Hands the vein's tiles to look(x, y, z) in place()'s order, or, when
    // `byColumn` is asked and the vein's box allows it, its columns to
    // column(x, z, y0, mask) and answers true.
    template <class Look, class Column>
    bool trace(Random* random, int x, int y, int z, bool everySphere, bool byColumn, Look& look,
               Column& column);
};
