#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/level/LevelSource.h"

class DataLayer;
class Level;
class LevelChunk;

// A cached, read-only view of a rectangle of the level's chunks, taken once
// when it is built; it holds chunk pointers only, so it sees later changes.
// Built for one job (a render-chunk rebuild, a path search) and must not
// outlive the chunk cache. Reads outside the rectangle answer as air.
class Region : public LevelSource {
public:
    Region(Level* level, int x0, int y0, int z0, int x1, int y1, int z1);
    ~Region() override;

    int getTile(int x, int y, int z) override;
    bool isEmptyTile(int x, int y, int z) override;
    float getBrightness(int x, int y, int z) override;
    int getData(int x, int y, int z) override;
    const Material* getMaterial(int x, int y, int z) override;
    bool isSolidRenderTile(int x, int y, int z) override;
    bool isSolidBlockingTile(int x, int y, int z) override;
    Biome* getBiome(int x, int z) override;

    // Whether every column from (x0, z0) to (x1, z1) lies in the rectangle,
    // so reads there answer as the level does.
    bool holdsColumns(int x0, int z0, int x1, int z1) const {
        return (x0 >> 4) >= xc0 && (z0 >> 4) >= zc0 && (x1 >> 4) < xc0 + xSize &&
               (z1 >> 4) < zc0 + zSize;
    }

    int getRawBrightness(int x, int y, int z) { return getRawBrightness(x, y, z, true); }
    int getRawBrightness(int x, int y, int z, bool propagate);

    int xc0;
    int zc0;
    // chunks[cx - xc0][cz - zc0]
    std::vector<std::vector<LevelChunk*>> chunks;
    Level* level;
    int xSize;
    int zSize;

private:
    // The chunk holding (x, z), or null outside the rectangle.
    LevelChunk* chunkAt(int x, int z) const;
    // The slot of the chunk holding (x, z) in the flat arrays, or -1
    // outside the rectangle.
    int slotAt(int x, int z) const;

    // Per chunk, x-major: the tile ids and data nibbles of a plain chunk,
    // read straight from them (a path search reads thousands of tiles);
    // null for a chunk that answers its reads itself.
    std::vector<const uint8_t*> tileArrays;
    std::vector<const DataLayer*> dataLayers;
};
