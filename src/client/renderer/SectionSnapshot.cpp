/*
 * Copies the section's ids straight out of the region's chunks, one vertical run at a time, into a
 * flat array. Every question about tiles, material or solidity then goes through getTile and
 * tileOf, so all of them rest on the same ids. The copy is not refreshed: a tile changed after
 * construction keeps its old id here, while brightness, data and biome are asked of the region at
 * each call.
 */
#include "client/renderer/SectionSnapshot.h"

#include <cstring>

#include "world/level/Level.h"
#include "world/level/Region.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// Null for id 0, for ids beyond the table and for unfilled table slots; the callers below treat
// null as air.
Tile* tileOf(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

} // namespace

SectionSnapshot::SectionSnapshot(Region& source, int bx, int by, int bz) : region(source), x0(bx), y0(by), z0(bz) {
    std::memset(ids, 0, sizeof ids);
    // Heights outside the world read as air, as the region answers them.
    const int yLow = y0 < 0 ? 0 : y0;
    // With y0 = -1, yLow is 0 and yHigh 16 (if MAX_Y reaches that far): 17 ids are copied from dy
    // = 1 on, and dy = 0 keeps its zero.
    const int yHigh = y0 + SPAN - 1 > Level::MAX_Y ? Level::MAX_Y : y0 + SPAN - 1;
    // A box wholly above or below the world stays all zeros; going on would give the copy below a
    // length that is not positive.
    if (yLow > yHigh) return;
    for (int dx = 0; dx < SPAN; ++dx) {
        const int x = x0 + dx;
        for (int dz = 0; dz < SPAN; ++dz) {
            const int z = z0 + dz;
            // The shift rounds down, so x = -1 lies in chunk -1 and x & 15 gives its cell 15.
            const int cx = (x >> 4) - region.xc0;
            const int cz = (z >> 4) - region.zc0;
            if (cx < 0 || cz < 0 || cx >= region.xSize || cz >= region.zSize) continue;
            LevelChunk* chunk = region.chunks[static_cast<size_t>(cx)][static_cast<size_t>(cz)];
            if (chunk == nullptr) continue;
            uint8_t* column = ids + index(dx, yLow - y0, dz);
            if (!chunk->isEmpty() && chunk->blocks != nullptr) {
                // A column's heights lie next to each other in the chunk.
                std::memcpy(column, chunk->blocks + LevelChunk::cellIndex(x & 15, yLow, z & 15),
                            static_cast<size_t>(yHigh - yLow + 1));
            } else {
                // Without a block array to copy from, the chunk is asked for each cell.
                for (int y = yLow; y <= yHigh; ++y) column[y - yLow] = static_cast<uint8_t>(chunk->getTile(x & 15, y, z & 15));
            }
        }
    }
}

int SectionSnapshot::getTile(int x, int y, int z) {
    return inBox(x, y, z) ? ids[index(x - x0, y - y0, z - z0)] : region.getTile(x, y, z);
}

bool SectionSnapshot::isEmptyTile(int x, int y, int z) { return tileOf(getTile(x, y, z)) == nullptr; }

float SectionSnapshot::getBrightness(int x, int y, int z) { return region.getBrightness(x, y, z); }

int SectionSnapshot::getData(int x, int y, int z) { return region.getData(x, y, z); }

const Material* SectionSnapshot::getMaterial(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr ? tile->material : Material::air;
}

bool SectionSnapshot::isSolidRenderTile(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->isSolidRender();
}

bool SectionSnapshot::isSolidBlockingTile(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->material->isSolidBlocking() && tile->isCubeShaped();
}

Biome* SectionSnapshot::getBiome(int x, int z) { return region.getBiome(x, z); }
