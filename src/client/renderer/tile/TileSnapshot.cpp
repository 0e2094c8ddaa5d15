/*
 * Fills a box of tile ids in one pass and then answers the renderer's queries from it. Either fill
 * sets the box and source, copies the ids and ends by deriving the opaque, enclosed and empty
 * flags, so it must come before any query. Ids stay as they were at the fill, while data, biomes
 * and the first brightness read of a cell come from the source, which must therefore outlive the
 * queries.
 */
#include "client/renderer/tile/TileSnapshot.h"

#include <cstring>
#include <typeinfo>

#include "world/level/Level.h"
#include "world/level/Region.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

// The box starts one cell below the section on each axis: section (16, 64, 32) gives cells (15,
// 63, 31) to (32, 80, 48). Clearing lightRead is enough to discard the old brightness values.
void TileSnapshot::begin(LevelSource* from, int x0, int y0, int z0) {
    source = from;
    bx = x0 - 1;
    by = y0 - 1;
    bz = z0 - 1;
    std::memset(lightRead, 0, sizeof lightRead);
}

void TileSnapshot::fill(LevelSource* from, int x0, int y0, int z0) {
    begin(from, x0, y0, z0);
    for (int x = 0; x < SIDE; ++x)
        for (int z = 0; z < SIDE; ++z)
            for (int y = 0; y < SIDE; ++y)
                ids[(x * SIDE + z) * SIDE + y] = uint8_t(from->getTile(bx + x, by + y, bz + z));
    classify();
}

void TileSnapshot::fill(Region* region, int x0, int y0, int z0) {
    begin(region, x0, y0, z0);
    // Rows of the box that lie inside the world's height.
    const int yFirst = by < 0 ? -by : 0;
    // For a section at y0 = 0, by is -1 and yFirst is 1, so row 0 is never looked up. A box wholly
    // outside the height leaves yEnd <= yFirst.
    const int yEnd = by + SIDE > Level::MAX_Y + 1 ? Level::MAX_Y + 1 - by : SIDE;
    for (int x = 0; x < SIDE; ++x) {
        for (int z = 0; z < SIDE; ++z) {
            uint8_t* column = ids + (x * SIDE + z) * SIDE;
            const int wx = bx + x, wz = bz + z;
            const int cx = (wx >> 4) - region->xc0, cz = (wz >> 4) - region->zc0;
            LevelChunk* chunk = cx >= 0 && cx < region->xSize && cz >= 0 && cz < region->zSize
                                    ? region->chunks[cx][cz]
                                    : nullptr;
            // Cleared first, so rows beyond the world's height and columns outside the region read
            // as id 0.
            std::memset(column, 0, SIDE);
            if (chunk == nullptr || yEnd <= yFirst) continue;
            // Only an object of exactly this class has its block array read directly; a derived
            // chunk, or one without blocks, is asked cell by cell.
            if (typeid(*chunk) == typeid(LevelChunk) && chunk->blocks != nullptr) {
                // Ids of a column lie one after another in y.
                std::memcpy(column + yFirst, chunk->blocks + LevelChunk::cellIndex(wx & 15, by + yFirst, wz & 15),
                            size_t(yEnd - yFirst));
            } else {
                for (int y = yFirst; y < yEnd; ++y) column[y] = uint8_t(chunk->getTile(wx & 15, by + y, wz & 15));
            }
        }
    }
    classify();
}

void TileSnapshot::classify() {
    for (int i = 0; i < CELLS; ++i) opaque[i] = Tile::solid[ids[i]] ? 1 : 0;
    std::memset(enclosed, 0, sizeof enclosed);
    bool anything = false;
    // Index steps to the neighbours in x (324) and z (18); y is 1. The loops skip the border, so
    // the steps stay inside the arrays and border tiles do not count towards `empty`.
    constexpr int dx = SIDE * SIDE, dz = SIDE;
    for (int x = 1; x < SIDE - 1; ++x) {
        for (int z = 1; z < SIDE - 1; ++z) {
            const int c = (x * SIDE + z) * SIDE;
            uint8_t any = 0;
            for (int y = 1; y < SIDE - 1; ++y) {
                const int i = c + y;
                any |= ids[i];
                enclosed[i] = opaque[i] & opaque[i - 1] & opaque[i + 1] & opaque[i - dz] & opaque[i + dz] & opaque[i - dx] &
                              opaque[i + dx];
            }
            anything = anything || any != 0;
        }
    }
    empty = !anything;
}

// out must have room for 16 * 16 * 16 = 4096 bytes. The + 1 on each axis steps over the border.
void TileSnapshot::copySectionOpaque(uint8_t* out) const {
    constexpr int INNER = SIDE - 2;
    for (int x = 0; x < INNER; ++x)
        for (int z = 0; z < INNER; ++z)
            std::memcpy(out + (x * INNER + z) * INNER, opaque + ((x + 1) * SIDE + z + 1) * SIDE + 1, INNER);
}

int TileSnapshot::getTile(int x, int y, int z) {
    return contains(x, y, z) ? ids[index(x, y, z)] : source->getTile(x, y, z);
}

bool TileSnapshot::isEmptyTile(int x, int y, int z) { return Tile::tiles[getTile(x, y, z) & 255] == nullptr; }

float TileSnapshot::getBrightness(int x, int y, int z) {
    if (!contains(x, y, z)) return source->getBrightness(x, y, z);
    const int i = index(x, y, z);
    // Asks the source once per cell and fill; later reads return the stored value.
    if (!lightRead[i]) {
        light[i] = source->getBrightness(x, y, z);
        lightRead[i] = true;
    }
    return light[i];
}

int TileSnapshot::getData(int x, int y, int z) { return source->getData(x, y, z); }

const Material* TileSnapshot::getMaterial(int x, int y, int z) {
    const Tile* tile = Tile::tiles[getTile(x, y, z) & 255];
    return tile != nullptr ? tile->material : Material::air;
}

bool TileSnapshot::isSolidRenderTile(int x, int y, int z) {
    Tile* tile = Tile::tiles[getTile(x, y, z) & 255];
    return tile != nullptr && tile->isSolidRender();
}

bool TileSnapshot::isSolidBlockingTile(int x, int y, int z) {
    Tile* tile = Tile::tiles[getTile(x, y, z) & 255];
    return tile != nullptr && tile->material->isSolidBlocking() && tile->isCubeShaped();
}

Biome* TileSnapshot::getBiome(int x, int z) { return source->getBiome(x, z); }
