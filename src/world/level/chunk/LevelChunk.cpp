/*
 * Holds the tiles of a 16 x 16 x 128 piece of the world with their data, light, heights, entities
 * and tile entities. A tile write stores the id, clears light marks, moves the column's height and
 * direct sky light, and asks the level for boxes where light may still be wrong. The marks in
 * lightSettled have a bit per layer for each column. recalcHeightsAndSky and findDarkColumns
 * gather the evidence for them, so both must run before markSettledByOwnTiles, which uses it up.
 * In names, lx and lz are 0..15 inside the chunk, while wx and wz are level coordinates.
 */
#include "world/level/chunk/LevelChunk.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "math/AABB.h"
#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/tile/EntityTile.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {

// Only the tile entity calls ask this. Tile, data and light accessors index their arrays directly,
// so their callers must stay in range.
bool inChunkBounds(int x, int y, int z) {
    return x >= 0 && x < 16 && z >= 0 && z < 16 && y >= 0 && y < 128;
}

} // namespace

// The trailing () zeroes the array, so a chunk made this way starts as all air.
LevelChunk::LevelChunk(Level* lvl, int cx, int cz)
    : level(lvl), data(CELLS), skyLight(CELLS), x(cx), z(cz), xt(cx * 16),
      zt(cz * 16), blocks(new uint8_t[CELLS]()), ownsBlocks(true) {}

// Borrows blockArray: the destructor does not free it, so it must outlive its use here. It may be
// null, as for the empty chunk, and the tile entity calls test for that.
LevelChunk::LevelChunk(Level* lvl, uint8_t* blockArray, int cx, int cz)
    : level(lvl), data(CELLS), skyLight(CELLS), x(cx), z(cz), xt(cx * 16),
      zt(cz * 16), blocks(blockArray), ownsBlocks(false) {}

LevelChunk::~LevelChunk() {
    if (ownsBlocks) delete[] blocks;
}

bool LevelChunk::isAt(int cx, int cz) { return cx == x && cz == z; }

int LevelChunk::getHeightmap(int lx, int lz) { return heightmap[lx | lz << 4]; }

void LevelChunk::recalcHeightmap() {
    // The heights must be in place first, because lightGaps compares them with those of the
    // neighbouring columns.
    recalcHeightsAndSky();
    lightAllGaps();
}

// Rebuilds heights and the sky light that falls straight down, from this chunk's tiles alone.
// Cells below the last one the light reaches are not written and keep what skyLight held, which is
// 0 in a new chunk.
void LevelChunk::recalcHeightsAndSky() {
    // It may run away from the level, so only this chunk's marks are cleared;
    // the neighbours' edges are cleared when the chunk joins the level.
    ownLightChanged();
    std::memset(skyLitByOwnTiles, 0, sizeof skyLitByOwnTiles);
    // The quick search looks for id 0, which is valid only if air stops no light. Otherwise open
    // stays 128 and the cells are examined one by one.
    const bool airIsClear = Tile::lightBlock[0] == 0;
    for (int lx = 0; lx < 16; lx++) {
        for (int lz = 0; lz < 16; lz++) {
            const uint8_t* column = blocks + cellIndex(lx, 0, lz);
            // Cells open..127 are the open air over the column, found eight
            // at a time; air lets all light through, so it changes neither
            // the height nor the sky light's strength.
            int open = 128;
            while (airIsClear && open >= 8) {
                uint64_t cells;
                std::memcpy(&cells, column + open - 8, sizeof cells);
                if (cells != 0) break;
                open -= 8;
            }
            while (airIsClear && open > 0 && column[open - 1] == 0) open--;
            // The top cell is never examined, so a column can report at most 127.
            int h = 0;
            // The height is one above the highest tile that stops light. With such a tile at 63
            // and air above, open is 64, the first cell examined is 63 and h becomes 64. An
            // all-air column has open 0, skips the loop and keeps height 0.
            for (int y = std::min(126, open - 1); y >= 0; y--) {
                if (Tile::lightBlock[column[y]] != 0) {
                    h = y + 1;
                    break;
                }
            }
            heightmap[lx | lz << 4] = (uint8_t)h;

            // The sky light from the top down to the first height it does
            // not reach, then written two heights a byte.
            uint8_t light[128];
            // Starting at 1 or more leaves the bottom cell out, as the loop below does, so this
            // pass gives height 0 no light even in an all-air column.
            const int lit = std::max(open, 1);
            int lowest = 128;
            int br = 15;
            if (lit <= 127) {
                std::memset(light + lit, 15, (size_t)(128 - lit));
                lowest = lit;
            }
            // Each tile takes its own lightBlock from the strength and one that stops nothing
            // leaves it as it is. Two tiles of 3 under open air get 12 and 9. At 0 or less the
            // loop ends, with lowest still on the last lit cell.
            for (int y = lit - 1; y >= 1; y--) {
                br -= Tile::lightBlock[column[y]];
                if (br <= 0) break;
                light[y] = (uint8_t)br;
                lowest = y;
            }
            uint8_t* bytes = skyLight.data.get() + (cellIndex(lx, 0, lz) >> 1);
            int y = 127; // odd: the high half of its byte
            // Writes pairs while both heights are lit. With lowest 64 the last pair is 64 and 65.
            // With lowest 65 the loop ends at y 65, and the line after it sets just the high half
            // of that byte, keeping height 64 in the low half.
            for (; y - 1 >= lowest; y -= 2) bytes[y >> 1] = (uint8_t)(light[y - 1] | light[y] << 4);
            if (y >= lowest) bytes[y >> 1] = (uint8_t)((bytes[y >> 1] & 0x0f) | light[y] << 4);
            if (litByOwnTiles(column, bytes, h)) {
                const int c = lx | lz << 4;
                skyLitByOwnTiles[c >> 6] |= 1ull << (c & 63);
            }
        }
    }
}

// Tells whether the column's sky light is final without looking at its neighbours: cells from h up
// already have the full 15, and the tiles below let nothing in from the side. `light` points at
// the column's 64 bytes. A column of height 0 is not counted.
bool LevelChunk::litByOwnTiles(const uint8_t* column, const uint8_t* light, int h) {
    // Sky light 0 below the height, 15 from it up (two heights a byte, the
    // lower in the low half).
    if (h < 1) return false;
    static const uint8_t dark[64] = {};
    static const auto full = [] {
        std::array<uint8_t, 64> bytes;
        bytes.fill(0xff);
        return bytes;
    }();
    const int below = h >> 1;
    if (std::memcmp(light, dark, (size_t)below) != 0) return false;
    int above = below;
    // An odd height splits a byte. For h 65, bytes 0..31 cover heights 0..63 and must be 0, and
    // byte 32 holds 64 in its low half and 65 in its high half, so it must be 0xf0. The full bytes
    // then start at 33.
    if (h & 1) {
        if (light[below] != 0xf0) return false;
        above++;
    }
    if (std::memcmp(light + above, full.data(), (size_t)(64 - above)) != 0) return false;
    // Every tile below the height stops all light.
    for (int y = 0; y < h; y++) {
        if (Tile::lightBlock[column[y]] < 15) return false;
    }
    return true;
}

// Gathers the columns that neither hold block light nor contain a glowing tile. Stored light alone
// would not do, since a glowing tile may not have been spread yet. Bit c stands for column c & 15,
// c >> 4.
void LevelChunk::findDarkColumns() {
    static const uint8_t dark[64] = {};
    std::memset(darkByOwnTiles, 0, sizeof darkByOwnTiles);
    for (int c = 0; c < 256; c++) {
        const int base = cellIndex(c & 15, 0, c >> 4);
        if (std::memcmp(blockLight.bytes() + (base >> 1), dark, sizeof dark) != 0) continue;
        // Eight tiles' glow at a time: the column is dark unless one glows.
        const uint8_t* column = blocks + base;
        int glow = 0;
        for (int y = 0; y < 128 && glow == 0; y += 8) {
            glow = Tile::lightEmission[column[y]] | Tile::lightEmission[column[y + 1]] |
                   Tile::lightEmission[column[y + 2]] | Tile::lightEmission[column[y + 3]] |
                   Tile::lightEmission[column[y + 4]] | Tile::lightEmission[column[y + 5]] |
                   Tile::lightEmission[column[y + 6]] | Tile::lightEmission[column[y + 7]];
        }
        if (glow == 0) darkByOwnTiles[c >> 6] |= 1ull << (c & 63);
    }
}

// Turns the gathered bits into marks in lightSettled. Sky light needs just the column's own bit,
// but dark block light also needs the four columns beside it to be dark, since a glow there could
// spread in.
void LevelChunk::markSettledByOwnTiles() {
    // A neighbouring chunk's columns count as dark past the world's edge or
    // while no chunk stands there yet.
    const auto openBeside = [this](int dx, int dz) {
        const int cx = x + dx, cz = z + dz;
        // One comparison covers both coordinates: a negative one makes the unsigned value huge,
        // and 16 or more sets a bit above 15, so (16, 3) gives 19. This relies on WORLD_CHUNKS
        // being a power of two. It comes before hasChunk because the chunk cache answers true
        // outside the world.
        if ((unsigned)(cx | cz) >= (unsigned)ChunkCache::WORLD_CHUNKS) return true;
        return level == nullptr || !level->hasChunk(cx, cz);
    };
    // Each edge supplies the bits that would come from the next chunk: bit 0 for the west, bit 15
    // for the east, and a whole row for north and south. Beside a chunk that is present they are
    // 0, so block light in those edge columns is not marked here.
    const uint32_t westEdge = openBeside(-1, 0) ? 1u : 0u;
    const uint32_t eastEdge = openBeside(1, 0) ? 1u << 15 : 0u;
    const uint32_t northEdge = openBeside(0, -1) ? 0xffffu : 0u;
    const uint32_t southEdge = openBeside(0, 1) ? 0xffffu : 0u;
    // Row lz of the dark columns, bit lx for column (lx, lz).
    const auto darkRow = [this](int lz) {
        // Four rows share a 64-bit word: row 5 is in word 1, bits 16 to 31.
        return (uint32_t)(darkByOwnTiles[lz >> 2] >> ((lz & 3) * 16) & 0xffffu);
    };
    for (int lz = 0; lz < 16; lz++) {
        const uint32_t row = darkRow(lz);
        // Shifting lines each column's neighbour up with its own bit. If columns 0..2 are dark and
        // the west edge is closed, row is 0b0111, west 0b1110 and east 0b0011. Together they leave
        // 0b0010, so only column 1 can be settled.
        const uint32_t west = (row << 1 | westEdge) & 0xffffu;
        const uint32_t east = row >> 1 | eastEdge;
        const uint32_t north = lz > 0 ? darkRow(lz - 1) : northEdge;
        const uint32_t south = lz < 15 ? darkRow(lz + 1) : southEdge;
        const uint32_t settled = row & west & east & north & south;
        for (int lx = 0; lx < 16; lx++) {
            const int c = lx | lz << 4;
            if ((skyLitByOwnTiles[c >> 6] >> (c & 63) & 1) != 0) lightSettled[c] |= settledBit(true);
            if ((settled >> lx & 1) != 0) lightSettled[c] |= settledBit(false);
        }
    }
    // The bits describe the tiles as they were when gathered, so they are dropped to keep a later
    // call from marking columns on old evidence.
    std::memset(skyLitByOwnTiles, 0, sizeof skyLitByOwnTiles);
    std::memset(darkByOwnTiles, 0, sizeof darkByOwnTiles);
}

void LevelChunk::lightAllGaps() {
    // The gaps only ask for light boxes: none while the level queues none.
    if (!level->isUpdatingLights()) return;
    for (int lx = 0; lx < 16; lx++) {
        for (int lz = 0; lz < 16; lz++) lightGaps(lx, lz);
    }
}

// Sets every height to 0 without looking at the tiles. recalcHeightmap is the call that searches
// for them.
void LevelChunk::recalcHeightmapOnly() {
    std::memset(heightmap, 0, sizeof heightmap);
    ownLightChanged();
}

// Where neighbouring columns differ in height, sky light can pass sideways between the two
// heights. With h 70 and a neighbour at 64, this asks for a sky box in the neighbour's column from
// 64 to 70. Equal heights ask for nothing.
void LevelChunk::lightGaps(int lx, int lz) {
    const int h = getHeightmap(lx, lz);
    const int wx = xt + lx;
    const int wz = zt + lz;
    const int nx[4] = {wx - 1, wx + 1, wx, wx};
    const int nz[4] = {wz, wz, wz - 1, wz + 1};
    // A chunk still being made is not in the level yet: the level answers
    // height 0 for its columns and queues no box there, so its own columns
    // need not be asked.
    const bool inLevel = level->hasChunk(x, z);
    for (int i = 0; i < 4; i++) {
        if (!inLevel && (nx[i] >> 4) == x && (nz[i] >> 4) == z) continue;
        const int n = level->getHeightmap(nx[i], nz[i]);
        if (n != h) {
            level->updateLight(LightLayer::Sky, nx[i], std::min(h, n), nz[i], nx[i], std::max(h, n),
                               nz[i]);
        }
    }
}

// Moves one column's height after a tile change and corrects the sky light straight below it. The
// search starts at the higher of yStart and the old height, so no tile above that point may stop
// light. With height 64, a stopping tile placed at 69 is passed as yStart 70 and gives 70.
// Clearing the tile at 63 searches down from 64 to the next stopping tile.
void LevelChunk::recalcHeight(int lx, int yStart, int lz) {
    const int old = heightmap[lx | lz << 4];
    int y = std::max(yStart, old);
    while (y > 0 && Tile::lightBlock[blocks[cellIndex(lx, y - 1, lz)]] == 0) y--;
    if (y == old) return;

    const int wx = xt + lx;
    const int wz = zt + lz;
    level->lightColumnChanged(wx, wz, y, old);
    heightmap[lx | lz << 4] = (uint8_t)y;
    // The height and the sky light below it change.
    tileLightChanged(lx, lz);
    lightChanged(lx, lz, true);

    if (y < old) {
        // The height dropped, so the cells between now see the sky. From 64 to 60, cells 60..63
        // become 15.
        for (int yy = y; yy < old; yy++) skyLight.set(lx, yy, lz, 15);
    } else {
        // The height rose, so the cells from the old height up are now covered. They are set to 0,
        // and the box lets the level work out what still reaches them from the side.
        level->updateLight(LightLayer::Sky, wx, old, wz, wx, y, wz);
        for (int yy = old; yy < y; yy++) skyLight.set(lx, yy, lz, 0);
    }

    int br = 15;
    const int top = y;
    while (y > 0 && br > 0) {
        y--;
        // Below the height each cell costs at least 1, even a clear one, so light ends within 15
        // cells. A tile of 3 followed by a clear one gets 12 and then 11. The cell where the
        // strength reaches 0 is written too, which removes older light there.
        const int b = std::max(1, (int)Tile::lightBlock[blocks[cellIndex(lx, y, lz)]]);
        br = std::max(0, br - b);
        skyLight.set(lx, y, lz, br);
    }
    while (y > 0 && Tile::lightBlock[blocks[cellIndex(lx, y - 1, lz)]] == 0) y--;
    // By now y has also passed the clear cells under the faded light, so the box runs from there
    // up to the new height. It is one column wider on each side because neighbours exchange light
    // with this column. Only a height of 0 leaves y equal to top.
    if (y != top) level->updateLight(LightLayer::Sky, wx - 1, y, wz - 1, wx + 1, top, wz + 1);
}

int LevelChunk::getBrightness(const LightLayer& layer, int lx, int y, int lz) {
    // Layers are told apart by address, so callers must pass the LightLayer::Sky or
    // LightLayer::Block object itself. A copy would match neither and read 0.
    if (&layer == &LightLayer::Sky) return skyLight.get(lx, y, lz);
    if (&layer == &LightLayer::Block) return blockLight.get(lx, y, lz);
    return 0;
}

void LevelChunk::setBrightness(const LightLayer& layer, int lx, int y, int lz, int v) {
    if (&layer == &LightLayer::Sky) {
        skyLight.set(lx, y, lz, v);
        // The marks are cleared even if v equals the stored value.
        lightChanged(lx, lz, true);
    } else if (&layer == &LightLayer::Block) {
        blockLight.set(lx, y, lz, v);
        lightChanged(lx, lz, false);
    }
}

// Returns the chunk beside this one, or null if there is no level or no real chunk there. The isAt
// test matters past the world's edge, where the cache reports a chunk but hands out the empty one,
// whose own place is (0, 0).
LevelChunk* LevelChunk::presentNeighbour(int dx, int dz) {
    const int cx = x + dx, cz = z + dz;
    if (level == nullptr || !level->hasChunk(cx, cz)) return nullptr;
    LevelChunk* c = level->getChunk(cx, cz);
    return c != nullptr && c != this && c->isAt(cx, cz) ? c : nullptr;
}

// Clears one layer's mark for a column and the four beside it, since their light may depend on
// this column. The other layer's bit stays.
void LevelChunk::lightChanged(int lx, int lz, bool sky) {
    const uint8_t keep = (uint8_t)~settledBit(sky);
    lightSettled[lx | lz << 4] &= keep;
    // Neighbours inside this chunk are cleared here, the ones across an
    // edge in the neighbouring chunk.
    if (lx > 0) lightSettled[(lx - 1) | lz << 4] &= keep;
    if (lx < 15) lightSettled[(lx + 1) | lz << 4] &= keep;
    if (lz > 0) lightSettled[lx | (lz - 1) << 4] &= keep;
    if (lz < 15) lightSettled[lx | (lz + 1) << 4] &= keep;
    if ((lx == 0 || lx == 15 || lz == 0 || lz == 15) && level != nullptr) {
        struct Edge {
            bool at;
            int dx, dz, nx, nz;
        };
        // Each row names an edge, the step to the next chunk and the column that touches there.
        // Column (0, 5) clears (15, 5) in the chunk to the west. A corner column matches two rows
        // and so reaches two chunks.
        const Edge edges[4] = {{lx == 0, -1, 0, 15, lz},
                               {lx == 15, 1, 0, 0, lz},
                               {lz == 0, 0, -1, lx, 15},
                               {lz == 15, 0, 1, lx, 0}};
        for (const Edge& e : edges) {
            if (!e.at) continue;
            LevelChunk* n = presentNeighbour(e.dx, e.dz);
            if (n != nullptr) n->lightSettled[e.nx | e.nz << 4] &= keep;
        }
    }
}

// Used after bulk writes, where any column may have changed. The four neighbours are looked up
// once here, instead of once for each edge column.
void LevelChunk::allLightChanged() {
    ownLightChanged();
    LevelChunk* west = presentNeighbour(-1, 0);
    LevelChunk* east = presentNeighbour(1, 0);
    LevelChunk* north = presentNeighbour(0, -1);
    LevelChunk* south = presentNeighbour(0, 1);
    for (int i = 0; i < 16; i++) {
        if (west != nullptr) west->tileLightChanged(15, i);
        if (east != nullptr) east->tileLightChanged(0, i);
        if (north != nullptr) north->tileLightChanged(i, 15);
        if (south != nullptr) south->tileLightChanged(i, 0);
    }
}

// Corrects the neighbours' marks when a chunk arrives where none stood. markSettledByOwnTiles had
// counted this place as dark, so a block light mark beside a column that brings light no longer
// holds.
void LevelChunk::joinedEmptyPlace() {
    ownLightChanged();
    // A column beside an empty place is never swept, so the marks of the
    // facing edges come from their own tiles alone. Sky light marked so
    // holds whatever stands beside it. Dark block light holds while the
    // light beside it is dark as well.
    struct Side {
        int dx, dz;
        int ownX, ownZ, stepX, stepZ; // this chunk's facing columns
        int theirX, theirZ;           // the first of the neighbour's
    };
    // For the chunk to the west, this chunk's columns (0, i) face its columns (15, i). The step is
    // shared because both edges run the same way.
    const Side sides[4] = {{-1, 0, 0, 0, 0, 1, 15, 0},
                           {1, 0, 15, 0, 0, 1, 0, 0},
                           {0, -1, 0, 0, 1, 0, 0, 15},
                           {0, 1, 0, 15, 1, 0, 0, 0}};
    for (const Side& side : sides) {
        LevelChunk* n = presentNeighbour(side.dx, side.dz);
        if (n == nullptr) continue;
        for (int i = 0; i < 16; i++) {
            const int lx = side.ownX + i * side.stepX, lz = side.ownZ + i * side.stepZ;
            const uint8_t* nibbles = blockLight.bytes() + (cellIndex(lx, 0, lz) >> 1);
            uint8_t lit = 0;
            for (int k = 0; k < Level::MAX_Y / 2 + 1; k++) lit |= nibbles[k];
            if (lit == 0) continue;
            const int nx = side.theirX + i * side.stepX, nz = side.theirZ + i * side.stepZ;
            n->lightSettled[nx | nz << 4] &= (uint8_t)~settledBit(false);
        }
    }
}

int LevelChunk::getRawBrightness(int lx, int y, int lz, int skyDarken) {
    const int skyRaw = skyLight.get(lx, y, lz);
    // Depends on the stored sky light, before skyDarken is taken off, so a darkened sky still
    // counts as touched. With sky 15, skyDarken 11 and block light 7, the result is max(4, 7) = 7.
    if (skyRaw > 0) touchedSky = true;
    const int sky = skyRaw - skyDarken;
    const int block = blockLight.get(lx, y, lz);
    return std::max(0, std::max(sky, block));
}

void LevelChunk::addEntity(Entity* e) {
    // Files the entity by the height of its y, a section for every 16 tiles. The section is also
    // kept in yChunk, because removeEntity must look where the entity was filed, even if its y has
    // changed since.
    const int s = clampSection(Mth::floor(e->y / 16.0f));
    e->inChunk = true;
    e->xChunk = x;
    e->yChunk = s;
    e->zChunk = z;
    sectionEntities[s].push_back(e);
}

void LevelChunk::removeEntity(Entity* e) { removeEntity(e, e->yChunk); }

void LevelChunk::removeEntity(Entity* e, int section) {
    std::vector<Entity*>& list = sectionEntities[clampSection(section)];
    auto it = std::find(list.begin(), list.end(), e);
    // An entity that is not in the list is ignored, so removing it twice does no harm.
    if (it != list.end()) list.erase(it);
}

void LevelChunk::getEntities(Entity* except, const AABB& box, std::vector<Entity*>& out) {
    // Entities are filed by y but compared by box, which may reach into another section, so the
    // search goes 2 further each way. A box starting at 33 looks from 31 and includes section 1.
    const int s0 = std::max(0, Mth::floor((box.minY - 2.0f) / 16.0f));
    const int s1 = std::min(SECTIONS - 1, Mth::floor((box.maxY + 2.0f) / 16.0f));
    for (int s = s0; s <= s1; s++) {
        for (Entity* e : sectionEntities[s]) {
            if (e == except) continue;
            const AABB& b = e->box;
            // Strict comparisons: boxes that merely touch do not count as overlapping.
            if (box.maxX > b.minX && box.minX < b.maxX && box.maxY > b.minY && box.minY < b.maxY &&
                box.maxZ > b.minZ && box.minZ < b.maxZ) {
                out.push_back(e);
            }
        }
    }
}

// Adds each entity of the base type from the chosen sections without comparing its box, so a
// caller that needs an exact range must test the results itself.
void LevelChunk::getEntitiesOfClass(int baseType, const AABB& box, std::vector<Entity*>& out) {
    // The box only chooses the sections; a box above the world still reads
    // the top section.
    const int s0 = clampSection(Mth::floor((box.minY - 2.0f) / 16.0f));
    const int s1 = clampSection(Mth::floor((box.maxY + 2.0f) / 16.0f));
    for (int s = s0; s <= s1; s++) {
        for (Entity* e : sectionEntities[s]) {
            if (e->getCreatureBaseType() == baseType) out.push_back(e);
        }
    }
}

// Chooses sections as getEntitiesOfClass does and likewise leaves the exact box test to the
// caller.
void LevelChunk::getEntitiesOfType(int typeId, const AABB& box, std::vector<Entity*>& out) {
    const int s0 = clampSection(Mth::floor((box.minY - 2.0f) / 16.0f));
    const int s1 = clampSection(Mth::floor((box.maxY + 2.0f) / 16.0f));
    for (int s = s0; s <= s1; s++) {
        for (Entity* e : sectionEntities[s]) {
            if (e->getEntityTypeId() == typeId) out.push_back(e);
        }
    }
}

// The height itself counts as open: with height 64, y 64 is lit and y 63 is not.
bool LevelChunk::isSkyLit(int lx, int y, int lz) { return y >= heightmap[lx | lz << 4]; }

void LevelChunk::lightLava() {}

void LevelChunk::recalcBlockLights() {}

void LevelChunk::skyBrightnessChanged() {}

void LevelChunk::load() { loaded = true; }

void LevelChunk::unload() { loaded = false; }

// dontSave wins over unsaved, and the argument makes no difference.
bool LevelChunk::shouldSave(bool) { return unsaved && !dontSave; }

void LevelChunk::markUnsaved() { unsaved = true; }

int LevelChunk::countEntities() {
    int n = 0;
    for (const std::vector<Entity*>& section : sectionEntities) n += (int)section.size();
    return n;
}

int LevelChunk::getTile(int lx, int y, int lz) { return blocks[cellIndex(lx, y, lz)]; }

// One opaque tile for another when neither gives light (an ore vein in
// rock) leaves every light value as it was: nothing to relight.
bool LevelChunk::keepsDarkness(int oldId, int newId) {
    return Tile::lightBlock[oldId] == 255 && Tile::lightBlock[newId] == 255 &&
           Tile::lightEmission[oldId] == 0 && Tile::lightEmission[newId] == 0;
}

// Whether the light engine's rule reads the two tiles differently.
bool LevelChunk::changesLight(int oldId, int newId) {
    return Tile::lightBlock[oldId] != Tile::lightBlock[newId] ||
           Tile::lightEmission[oldId] != Tile::lightEmission[newId];
}

// Writes an id with data 0 and returns false, touching nothing, if the id is already there. The
// cell is stored before onRemove runs, so that call already finds the new id in place. onPlace
// comes after the height and light requests.
bool LevelChunk::setTile(int lx, int y, int lz, int id) {
    const uint8_t newId = (uint8_t)id;
    const int oldHeight = heightmap[lx | lz << 4];
    uint8_t& cell = blocks[cellIndex(lx, y, lz)];
    const uint8_t old = cell;
    if (old == newId) return false;

    const int wx = xt + lx;
    const int wz = zt + lz;
    cell = newId;
    level->tileWritten();
    if (changesLight(old, newId)) tileLightChanged(lx, lz);
    if (old != 0 && Tile::tiles[old] != nullptr) Tile::tiles[old]->onRemove(level, wx, y, wz);
    // Reset after onRemove, which can still read the old tile's data.
    data.set(lx, y, lz, 0);

    // A stopping tile can raise the height only from the old height up, and a clear one can lower
    // it only directly beneath. With height 64, a stopping tile at 70 gives 71, one at 50 changes
    // nothing, and a clear one at 63 starts a search downwards.
    if (Tile::lightBlock[newId] != 0) {
        if (y >= oldHeight) recalcHeight(lx, y + 1, lz);
    } else if (y == oldHeight - 1) {
        recalcHeight(lx, y, lz);
    }
    if (!keepsDarkness(old, newId)) {
        level->updateLight(LightLayer::Sky, wx, y, wz, wx, y, wz);
        level->updateLight(LightLayer::Block, wx, y, wz, wx, y, wz);
    }

    if (newId != 0 && !level->isClientSide && Tile::tiles[newId] != nullptr) {
        Tile::tiles[newId]->onPlace(level, wx, y, wz);
    }
    unsaved = true;
    // One bit for every 16 heights of the column: y 70 sets bit 4.
    updateMap[lx | lz << 4] |= (uint8_t)(1 << (y >> 4));
    return true;
}

// Like setTile, but a change of data alone also counts as a write, and then onRemove and, off the
// client, onPlace run for the same id. Only the low four bits of value are stored and compared.
bool LevelChunk::setTileAndData(int lx, int y, int lz, int id, int value) {
    const uint8_t newId = (uint8_t)id;
    const int oldHeight = heightmap[lx | lz << 4];
    uint8_t& cell = blocks[cellIndex(lx, y, lz)];
    const uint8_t old = cell;
    if (old == newId && data.get(lx, y, lz) == (value & 15)) return false;

    const int wx = xt + lx;
    const int wz = zt + lz;
    cell = newId;
    level->tileWritten();
    if (changesLight(old, newId)) tileLightChanged(lx, lz);
    if (old != 0) {
        if (Tile::tiles[old] != nullptr) Tile::tiles[old]->onRemove(level, wx, y, wz);
        // The tile entity is dropped only if the id differs, so a mere data change keeps it.
        if (level->isClientSide && newId != old && Tile::isEntityTile[old]) {
            level->removeTileEntity(wx, y, wz);
        }
    }
    data.set(lx, y, lz, value);

    if (Tile::lightBlock[newId] == 0) {
        // Can be called for any y: the search starts no lower than the old height, finds the same
        // height and returns if the tile under it still stops light.
        recalcHeight(lx, y, lz);
    } else if (y >= oldHeight) {
        recalcHeight(lx, y + 1, lz);
    }
    // While the level queues no light boxes (a new world being decorated)
    // there is nothing to ask for, and the neighbours' heights are not read.
    if (level->isUpdatingLights() && !keepsDarkness(old, newId)) {
        level->updateLight(LightLayer::Sky, wx, y, wz, wx, y, wz);
        level->updateLight(LightLayer::Block, wx, y, wz, wx, y, wz);
        lightGaps(lx, lz);
    }

    if (newId != 0 && !level->isClientSide && Tile::tiles[newId] != nullptr) {
        Tile::tiles[newId]->onPlace(level, wx, y, wz);
    }
    unsaved = true;
    updateMap[lx | lz << 4] |= (uint8_t)(1 << (y >> 4));
    return true;
}

// Writes id with data 0 to the cells that mask selects, where bit k stands for y0 + k. `old` is
// not compared with the cells, so each selected cell must hold it. The quiet path calls neither
// onRemove nor onPlace, so the ids passed must not depend on them.
void LevelChunk::replaceInColumn(int lx, int lz, int y0, uint32_t mask, int old, int id) {
    // Where the change asks for nothing of the light, only the cell, its
    // data, the height and the saved marks change, as in setTileAndData.
    const bool quiet = old != id && !changesLight(old, id) && Tile::lightBlock[id] != 0 &&
                       (!level->isUpdatingLights() || keepsDarkness(old, id));
    while (mask != 0) {
        const int y = y0 + std::countr_zero(mask);
        // Clears the lowest set bit, so cells are written from the bottom up. With y0 32 and mask
        // 0b101, y is 32 and then 34.
        mask &= mask - 1;
        if (!quiet) {
            setTileAndData(lx, y, lz, id, 0);
            continue;
        }
        blocks[cellIndex(lx, y, lz)] = (uint8_t)id;
        level->tileWritten();
        data.set(lx, y, lz, 0);
        // The quiet path requires an id that stops light, so a write can raise the height but not
        // lower it.
        if (y >= heightmap[lx | lz << 4]) recalcHeight(lx, y + 1, lz);
        unsaved = true;
        updateMap[lx | lz << 4] |= (uint8_t)(1 << (y >> 4));
    }
}

int LevelChunk::getData(int lx, int y, int lz) { return data.get(lx, y, lz); }

bool LevelChunk::setData(int lx, int y, int lz, int value) {
    // Set before the comparison, so the chunk is marked for saving even when the result is false.
    unsaved = true;
    if (data.get(lx, y, lz) == (value & 15)) return false;
    data.set(lx, y, lz, value);
    level->tileWritten();
    return true;
}

// Copies a quarter of the chunk's tiles: 8192 cells are 4 columns in x by 16 in z by 128 high.
// Slice 2 starts at byte 16384 and covers lx 8..11, so slice must be 0..3. The data nibbles are
// left as they are.
void LevelChunk::setBlocks(uint8_t* src, int slice) {
    std::memcpy(blocks + slice * 8192, src, 8192);
    level->tileWritten();
    allLightChanged();
    const int xs = slice * 4;
    // The copied columns may be higher than before, so each column's height
    // is searched from the top (a search from 0 could only ever lower it).
    for (int lx = xs; lx < xs + 4; lx++) {
        for (int lz = 0; lz < 16; lz++) recalcHeight(lx, 127, lz);
    }
    level->updateLight(LightLayer::Sky, xt + xs, 0, zt, xt + xs + 4, 128, zt + 16);
    level->updateLight(LightLayer::Block, xt + xs, 0, zt, xt + xs + 4, 128, zt + 16);
    // The whole slice changed, so the whole slice is redrawn.
    level->setTilesDirty(xt + xs, 0, zt, xt + xs + 4, 128, zt + 16);
}

// Copies a box into buf at pos and returns the position after it. All tile ids come first, then
// data, block light and sky light, each column in one run along y. The nibble layers are copied by
// whole bytes, two heights each, so y0 and y1 must be even. An empty x range returns pos
// unchanged.
int LevelChunk::getBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1, int z1,
                                 int pos) {
    if (x0 >= x1) return pos;
    const int h = y1 - y0;
    for (int lx = x0; lx < x1; lx++) {
        for (int lz = z0; lz < z1; lz++) {
            std::memcpy(buf + pos, blocks + cellIndex(lx, y0, lz), (size_t)h);
            pos += h;
        }
    }
    const uint8_t* layers[3] = {data.data.get(), blockLight.bytes(), skyLight.data.get()};
    for (const uint8_t* layer : layers) {
        for (int lx = x0; lx < x1; lx++) {
            for (int lz = z0; lz < z1; lz++) {
                std::memcpy(buf + pos, layer + (cellIndex(lx, y0, lz) >> 1), (size_t)(h / 2));
                pos += h / 2;
            }
        }
    }
    return pos;
}

// Reads the layout that getBlocksAndData writes, so the order of layers must match in both. Light
// comes with the buffer and no light boxes are asked for. Heights are set to 0, not searched from
// the new tiles.
int LevelChunk::setBlocksAndData(uint8_t* buf, int x0, int y0, int z0, int x1, int y1, int z1,
                                 int pos) {
    if (x0 >= x1) return pos;
    const int h = y1 - y0;
    for (int lx = x0; lx < x1; lx++) {
        for (int lz = z0; lz < z1; lz++) {
            std::memcpy(blocks + cellIndex(lx, y0, lz), buf + pos, (size_t)h);
            pos += h;
        }
    }
    level->tileWritten();
    recalcHeightmapOnly();
    allLightChanged();
    // Block light needs bytes of its own here, since without them it reads the shared zeros, which
    // must not be written. releaseIfDark gives them back if the layer is dark after the copy.
    uint8_t* layers[3] = {data.data.get(), blockLight.writableBytes(), skyLight.data.get()};
    for (uint8_t* layer : layers) {
        for (int lx = x0; lx < x1; lx++) {
            for (int lz = z0; lz < z1; lz++) {
                std::memcpy(layer + (cellIndex(lx, y0, lz) >> 1), buf + pos, (size_t)(h / 2));
                pos += h / 2;
            }
        }
    }
    blockLight.releaseIfDark();
    return pos;
}

// Gives the same sequence for the same level seed, chunk place and salt. Chunk (1, 0) adds 4987142
// + 5947611 = 10934753 to the low 32 bits of the seed before the salt is mixed in.
Random LevelChunk::getRandom(int salt) {
    // Wrapping 32-bit arithmetic: the seed mix must give the same value on
    // every build and never overflow a signed int.
    const uint32_t ux = (uint32_t)x;
    const uint32_t uz = (uint32_t)z;
    const uint32_t seed = (uint32_t)(int)level->getSeed() + ux * ux * 4987142u + ux * 5947611u +
                          uz * uz * 4392871u + uz * 389711u;
    return Random((int)(seed ^ (uint32_t)salt));
}

bool LevelChunk::isEmpty() { return false; }

void LevelChunk::clearUpdateMap() {
    std::memset(updateMap, 0, sizeof updateMap);
    // shouldSave answers false from here until the next change, so anything still to be saved must
    // be written first.
    unsaved = false;
}

// Resets flags, heights and marks, but leaves tiles, data, stored light, entities and tile
// entities alone.
void LevelChunk::init() {
    terrainPopulated = false;
    unsaved = false;
    dontSave = false;
    fromStorage = false;
    std::memset(heightmap, 0, sizeof heightmap);
    std::memset(updateMap, 0, sizeof updateMap);
    ownLightChanged();
}

void LevelChunk::deleteBlockData() {
    delete[] blocks;
    // Null tells the tile entity calls that there are no tiles to check. getTile and the tile
    // writes make no such test and must not be called after this.
    blocks = nullptr;
    ownsBlocks = false;
}

// Finds the tile entity at a place, or makes one if an entity tile stands there without an entry.
// An existing entry decides the answer even if it is null or removed: the result is then null and
// nothing new is made.
TileEntity* LevelChunk::getTileEntity(int lx, int y, int lz) {
    auto it = tileEntities.find(TilePos(lx, y, lz));
    if (it != tileEntities.end()) {
        TileEntity* te = it->second;
        return te == nullptr || te->isRemoved() ? nullptr : te;
    }
    if (blocks == nullptr || !inChunkBounds(lx, y, lz)) return nullptr;
    const int id = blocks[cellIndex(lx, y, lz)];
    if (id == 0 || !Tile::isEntityTile[id]) return nullptr;
    // The cast also gives null if the table has no tile for this id.
    auto* tile = dynamic_cast<EntityTile*>(Tile::tiles[id]);
    if (tile == nullptr) return nullptr;
    TileEntity* te = tile->newTileEntity().release(); // the level owns what it stores
    if (te == nullptr) return nullptr;
    level->setTileEntity(xt + lx, y, zt + lz, te);
    return te->isRemoved() ? nullptr : te;
}

void LevelChunk::setTileEntity(int lx, int y, int lz, TileEntity* te) {
    if (te == nullptr) return;
    // The level and place are set before the checks, so te knows them even when it is not stored.
    // The tile must be written before its tile entity, because a place without an entity tile
    // takes no entry.
    te->setLevelAndPos(level, xt + lx, y, zt + lz);
    if (blocks == nullptr || !inChunkBounds(lx, y, lz)) return;
    const int id = blocks[cellIndex(lx, y, lz)];
    if (id == 0 || !Tile::isEntityTile[id]) return;
    te->clearRemoved();
    putTileEntity(TilePos(lx, y, lz), te);
}

void LevelChunk::addTileEntity(TileEntity* te) {
    if (te == nullptr) return;
    // te carries level coordinates: with xt 32, an x of 37 becomes lx 5.
    const int lx = te->x - xt;
    const int ly = te->y;
    const int lz = te->z - zt;
    te->setLevelAndPos(level, te->x, te->y, te->z);
    if (blocks != nullptr && inChunkBounds(lx, ly, lz)) {
        const int id = blocks[cellIndex(lx, ly, lz)];
        if (id != 0 && Tile::isEntityTile[id]) {
            te->clearRemoved();
            putTileEntity(TilePos(lx, ly, lz), te);
        }
    }
    // Joining the level's list depends on the chunk being loaded, not on whether the tile check
    // above passed.
    if (loaded) level->tileEntityList.push_back(te);
}

void LevelChunk::putTileEntity(const TilePos& pos, TileEntity* te) {
    TileEntity*& slot = tileEntities[pos];
    // A replaced tile entity is marked as removed but not deleted, since the level owns it.
    // Putting the same one again must not mark it, hence the second test.
    if (slot != nullptr && slot != te) slot->setRemoved();
    slot = te;
}

void LevelChunk::removeTileEntity(int lx, int y, int lz) {
    // Does nothing unless the chunk is loaded. Otherwise the tile entity is marked as removed
    // before its entry goes, so anyone still holding the pointer can tell.
    if (!loaded) return;
    auto it = tileEntities.find(TilePos(lx, y, lz));
    if (it == tileEntities.end()) return;
    if (it->second != nullptr) it->second->setRemoved();
    tileEntities.erase(it);
}

void LevelChunk::removeTileEntity(TileEntity* te) {
    if (te == nullptr) return;
    auto it = tileEntities.find(TilePos(te->x & 15, te->y, te->z & 15));
    // Erases the entry only if it is this very tile entity, so a newer one at the same place
    // stays. Unlike the call by position, it does not mark te as removed.
    if (it != tileEntities.end() && it->second == te) tileEntities.erase(it);
}

bool LevelChunk::hasTileEntityAt(int lx, int y, int lz) const {
    // Counts an entry even if its tile entity is removed, a case in which getTileEntity answers
    // null.
    return tileEntities.count(TilePos(lx, y, lz)) != 0;
}

bool LevelChunk::hasTileEntityAt(const TileEntity* te) const {
    // Compares places, not pointers, so a different tile entity at the same place also gives true.
    return tileEntities.count(TilePos(te->x & 15, te->y, te->z & 15)) != 0;
}
