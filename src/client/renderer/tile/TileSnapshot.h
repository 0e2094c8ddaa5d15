#pragma once

#include <cstdint>

#include "world/level/LevelSource.h"

class Region;

// A copy of the tile ids of one 16 x 16 x 16 section and a one-cell border,
// read by the tile renderer while it builds that section: a tile id is an
// array read instead of a chunk look-up, and each cell's brightness is
// worked out once. Cells outside the box, and everything else, are asked of
// the wrapped source. Fixed-size storage: refilling allocates nothing, so
// one snapshot serves every rebuild.
class TileSnapshot : public LevelSource {
public:
    static constexpr int SIDE = 18; // 16 cells and a border on each side
    static constexpr int CELLS = SIDE * SIDE * SIDE;

    TileSnapshot() = default;
    TileSnapshot(const TileSnapshot&) = delete;
    TileSnapshot& operator=(const TileSnapshot&) = delete;

    // Copies the box of the section whose lowest cell is (x0, y0, z0).
    void fill(LevelSource* source, int x0, int y0, int z0);
    // The same, copying whole columns out of the region's chunks.
    void fill(Region* region, int x0, int y0, int z0);

    // The tile id at a cell inside the box (caller checks `contains`).
    int tileAt(int x, int y, int z) const { return ids[index(x, y, z)]; }
    bool contains(int x, int y, int z) const {
        return unsigned(x - bx) < unsigned(SIDE) && unsigned(y - by) < unsigned(SIDE) &&
               unsigned(z - bz) < unsigned(SIDE);
    }
    // True when the section itself (not its border) holds only air.
    bool sectionIsEmpty() const { return empty; }
    // True for an opaque tile (Tile::solid) of the section whose six
    // neighbours are opaque too: it shows no face, so a section build may
    // skip it without asking the renderer. False for border cells and
    // outside the box.
    bool isEnclosed(int x, int y, int z) const { return contains(x, y, z) && enclosed[index(x, y, z)] != 0; }
    // Copies the opaque flags of the section's 16³ cells (not the border)
    // to out, y innermost, then z, then x.
    void copySectionOpaque(uint8_t* out) const;

    int getTile(int x, int y, int z) override;
    bool isEmptyTile(int x, int y, int z) override;
    float getBrightness(int x, int y, int z) override;
    int getData(int x, int y, int z) override;
    const Material* getMaterial(int x, int y, int z) override;
    bool isSolidRenderTile(int x, int y, int z) override;
    bool isSolidBlockingTile(int x, int y, int z) override;
    Biome* getBiome(int x, int z) override;

private:
    int index(int x, int y, int z) const { return ((x - bx) * SIDE + (z - bz)) * SIDE + (y - by); }
    void begin(LevelSource* source, int x0, int y0, int z0);
    // Works out `empty` and `enclosed` from the ids.
    void classify();

    LevelSource* source = nullptr;
    int bx = 0, by = 0, bz = 0; // lowest cell of the box
    uint8_t ids[CELLS] = {};
    float light[CELLS] = {}; // valid where lightRead is set
    bool lightRead[CELLS] = {};
    uint8_t opaque[CELLS] = {};
    uint8_t enclosed[CELLS] = {};
    bool empty = true;
};
