#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/renderer/FacingRuns.h"

// The quads of a wide, flat mesh (the cloud layer) sorted into square tiles
// over its x-z plane, and each tile's quads by facing (FacingRuns), so that a
// frame draws only the tiles in view and of those only the runs that can
// face the eye. A quad belongs to the tile under its centre; each tile keeps
// the box round its quads. GL-free; storage is kept between sorts until
// the scratch a sort works in is given back.
class TiledFacingRuns {
public:
    struct Box {
        float x0, y0, z0, x1, y1, z1;
    };

    // Sorts the quads (positions as three floats at the start of each vertex
    // of stride bytes, four vertices a quad) into tilesPerSide² tiles of
    // tileSize units from the origin; quads beyond the last tile go to the
    // nearest. The tiles lie one after another in out, x fastest.
    void sort(const uint8_t* vertices, int vertexCount, int stride, float tileSize, int tilesPerSide,
              FacingRuns::Bytes& out);
    void clear();
    // Gives back the storage only a sort works in (the tiles and their runs
    // stay): a mesh that is sorted now and then need not keep it between.
    void releaseScratch();
    // Bytes of that storage held.
    size_t scratchBytes() const { return tileOf.capacity() * sizeof(uint16_t) + grouped.capacity() + tileBytes.capacity(); }

    int tileCount() const { return static_cast<int>(tiles.size()); }
    // A tile's runs, counted from its first quad.
    const FacingRuns& runs(int tile) const { return tiles[static_cast<size_t>(tile)].runs; }
    unsigned firstQuad(int tile) const { return tiles[static_cast<size_t>(tile)].firstQuad; }
    unsigned quads(int tile) const { return tiles[static_cast<size_t>(tile)].quads; }
    // The box round the tile's quads (meaningless for an empty tile).
    const Box& box(int tile) const { return tiles[static_cast<size_t>(tile)].box; }

private:
    struct Tile {
        FacingRuns runs;
        unsigned firstQuad = 0;
        unsigned quads = 0;
        Box box{};
    };
    std::vector<Tile> tiles;
    std::vector<uint16_t> tileOf; // per quad
    FacingRuns::Bytes grouped;    // quads grouped by tile, before the facing sort
    FacingRuns::Bytes tileBytes;  // one tile's quads sorted by facing
};
