/*
 * Answers tile, data and light reads for a rectangle of chunks whose pointers the constructor
 * collects. slotAt turns a position into a slot, and tile and data reads then use the direct array
 * stored for it, or else ask the chunk. Material and solidity reads build on getTile and so share
 * its answer outside the rectangle, while light has its own and biomes come from the level.
 */
#include "world/level/Region.h"

#include <algorithm>

#include "world/level/Level.h"
#include "world/level/LowHalfLight.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// Null for air, for ids out of range and for ids without a tile, so callers need just one test.
Tile* tileOf(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

} // namespace

// The heights are ignored, as whole columns are covered. The shift rounds down for negatives too:
// x from -1 to 16 spans chunks -1 to 1, three in all.
Region::Region(Level* lvl, int x0, int, int z0, int x1, int, int z1)
    : xc0(x0 >> 4), zc0(z0 >> 4), level(lvl), xSize((x1 >> 4) - (x0 >> 4) + 1),
      zSize((z1 >> 4) - (z0 >> 4) + 1) {
    // A reversed box can give a negative size, which would become huge as a size_t. At zero, each
    // position counts as outside.
    xSize = std::max(xSize, 0);
    zSize = std::max(zSize, 0);
    chunks.assign((size_t)xSize, std::vector<LevelChunk*>((size_t)zSize, nullptr));
    tileArrays.assign((size_t)xSize * (size_t)zSize, nullptr);
    dataLayers.assign((size_t)xSize * (size_t)zSize, nullptr);
    for (int cx = 0; cx < xSize; cx++) {
        for (int cz = 0; cz < zSize; cz++) {
            LevelChunk* c = level->getChunk(xc0 + cx, zc0 + cz);
            chunks[cx][cz] = c;
            // A chunk that stands for another place (or for none) answers
            // through its own reads.
            if (c != nullptr && c->isPlain() && c->blocks != nullptr && c->isAt(xc0 + cx, zc0 + cz)) {
                tileArrays[(size_t)(cx * zSize + cz)] = c->blocks;
                dataLayers[(size_t)(cx * zSize + cz)] = &c->data;
            }
        }
    }
}

Region::~Region() = default;

LevelChunk* Region::chunkAt(int x, int z) const {
    const int slot = slotAt(x, z);
    // Undoes cx * zSize + cz: with zSize 3, slot 5 is chunk (1, 2). The sign test comes first, so
    // an empty rectangle never divides by zero.
    return slot < 0 ? nullptr : chunks[(size_t)(slot / zSize)][(size_t)(slot % zSize)];
}

int Region::slotAt(int x, int z) const {
    const int cx = (x >> 4) - xc0;
    const int cz = (z >> 4) - zc0;
    if (cx < 0 || cx >= xSize || cz < 0 || cz >= zSize) return -1;
    return cx * zSize + cz;
}

int Region::getTile(int x, int y, int z) {
    if (y < 0 || y > Level::MAX_Y) return 0;
    const int slot = slotAt(x, z);
    if (slot < 0) return 0;
    // The mask also suits negative positions: x = -1 gives 15, the last column of chunk -1.
    if (const uint8_t* tiles = tileArrays[(size_t)slot]) return tiles[LevelChunk::cellIndex(x & 15, y, z & 15)];
    LevelChunk* c = chunkAt(x, z);
    return c != nullptr ? c->getTile(x & 15, y, z & 15) : 0;
}

bool Region::isEmptyTile(int x, int y, int z) { return tileOf(getTile(x, y, z)) == nullptr; }

int Region::getData(int x, int y, int z) {
    if (y < 0 || y > Level::MAX_Y) return 0;
    const int slot = slotAt(x, z);
    if (slot < 0) return 0;
    if (const DataLayer* data = dataLayers[(size_t)slot]) return data->get(x & 15, y, z & 15);
    LevelChunk* c = chunkAt(x, z);
    return c != nullptr ? c->getData(x & 15, y, z & 15) : 0;
}

const Material* Region::getMaterial(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr ? tile->material : Material::air;
}

bool Region::isSolidRenderTile(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->isSolidRender();
}

bool Region::isSolidBlockingTile(int x, int y, int z) {
    Tile* tile = tileOf(getTile(x, y, z));
    return tile != nullptr && tile->material->isSolidBlocking() && tile->isCubeShaped();
}

Biome* Region::getBiome(int x, int z) { return level->getBiome(x, z); }

int Region::getRawBrightness(int x, int y, int z, bool propagate) {
    if (x < -32000000 || x > 31999999 || z < -32000000 || z > 32000000) return 15;
    // Passing false makes neighbours give their own light even if they are low tiles too, which
    // ends the recursion. A neighbour outside the rectangle counts as 15 and would win, so true
    // light for such a tile needs its four side columns inside.
    if (propagate && LowHalfLight::isLowHalf(getTile(x, y, z))) {
        return LowHalfLight::around(
            x, y, z, [this](int ax, int ay, int az) { return getRawBrightness(ax, ay, az, false); });
    }
    if (y < 0) return 0;
    // Above the level only the sky counts: a skyDarken of 4 gives 11.
    if (y > Level::MAX_Y) return std::max(0, 15 - level->skyDarken);
    LevelChunk* c = chunkAt(x, z);
    // Outside the rectangle the region answers as its getTile does: no light
    // is read there, and the position counts as fully lit.
    if (c == nullptr) return 15;
    return c->getRawBrightness(x & 15, y, z & 15, level->skyDarken);
}

float Region::getBrightness(int x, int y, int z) {
    int raw = getRawBrightness(x, y, z, true);
    // Keeps the index within the ramp's 16 entries; a value out of range counts as fully lit.
    if (raw < 0 || raw > 15) raw = 15;
    return level->dimension->brightnessRamp[raw];
}
