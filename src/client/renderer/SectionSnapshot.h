#pragma once

#include <cstdint>

#include "world/level/LevelSource.h"

class Region;

// The tile ids of one render-chunk section and the block around it, copied
// once from a region before the section is meshed, so that the scan and the
// tile renderer's many neighbour tests read an array instead of going
// through the chunk lookup per cell. Light, data and biomes, and anything
// outside the copied box, are answered by the region. Read-only, one build
// at a time; it lives on the stack of the build.
class SectionSnapshot : public LevelSource {
public:
    static constexpr int SPAN = 18; // 16 and a one-block border

    // Copies the box (x0, y0, z0) … (x0 + 17, y0 + 17, z0 + 17) of the region.
    SectionSnapshot(Region& region, int x0, int y0, int z0);

    int getTile(int x, int y, int z) override;
    bool isEmptyTile(int x, int y, int z) override;
    float getBrightness(int x, int y, int z) override;
    int getData(int x, int y, int z) override;
    const Material* getMaterial(int x, int y, int z) override;
    bool isSolidRenderTile(int x, int y, int z) override;
    bool isSolidBlockingTile(int x, int y, int z) override;
    Biome* getBiome(int x, int z) override;

    // The copied id of a cell inside the box, without the virtual call.
    int tileInBox(int x, int y, int z) const { return ids[index(x - x0, y - y0, z - z0)]; }

    // Whether all six neighbours of a cell at least one block inside the
    // box are tiles the table marks as opaque full cubes.
    bool enclosed(int x, int y, int z, const bool* opaqueCube) const {
        const int i = index(x - x0, y - y0, z - z0);
        return opaqueCube[ids[i - 1]] && opaqueCube[ids[i + 1]] && opaqueCube[ids[i - SPAN]] &&
               opaqueCube[ids[i + SPAN]] && opaqueCube[ids[i - SPAN * SPAN]] && opaqueCube[ids[i + SPAN * SPAN]];
    }

private:
    static int index(int dx, int dy, int dz) { return (dx * SPAN + dz) * SPAN + dy; }
    bool inBox(int x, int y, int z) const {
        return static_cast<unsigned>(x - x0) < SPAN && static_cast<unsigned>(y - y0) < SPAN &&
               static_cast<unsigned>(z - z0) < SPAN;
    }

    Region& region;
    int x0, y0, z0;
    uint8_t ids[SPAN * SPAN * SPAN];
};
