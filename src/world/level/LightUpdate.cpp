#include "world/level/LightUpdate.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

namespace {

// A column's worth of nibbles all holding v, for the columns past the
// world's edge, so every read of a sweep is the same plain load.
struct FixedColumns {
    uint8_t nibbles[16][Level::MAX_Y / 2 + 1];
    FixedColumns() {
        for (int v = 0; v < 16; v++) {
            for (uint8_t& b : nibbles[v]) b = (uint8_t)(v | v << 4);
        }
    }
};
const FixedColumns fixedColumns;

// Where the light of one neighbouring column is read from during a sweep:
// straight from a chunk's nibbles, or a fixed column past the world's edge.
struct ColumnLight {
    const uint8_t* nibbles;  // the nibble of y lives at base | y
    int base;                // cell index of the column's y = 0, always even
    const LevelChunk* chunk; // null past the world's edge
    int column;              // index of the column in the chunk's height map

    int at(int y) const { return nibbles[(base | y) >> 1] >> ((y & 1) << 2) & 15; }
    // Whether every height from y0 to y1 holds 15.
    bool fullFrom(int y0, int y1) const {
        if (y0 & 1) {
            if (at(y0) != 15) return false;
            y0++;
        }
        for (; y0 + 1 <= y1; y0 += 2) {
            if (nibbles[(base | y0) >> 1] != 0xff) return false;
        }
        return y0 > y1 || at(y0) == 15;
    }
};

bool isPlainChunk(const LevelChunk* c) { return c->isPlain(); }

// The nibbles of a chunk's layer, to read. A chunk's block light moves to
// bytes of its own at its first light above 0.
const uint8_t* nibblesOf(const LevelChunk* c, bool sky) {
    return sky ? c->skyLight.data.get() : c->blockLight.bytes();
}

// The neighbour column (x, z) of a column whose 3 x 3 chunks are all present
// and whose own (plain) chunk is home. False when the neighbour's chunk
// answers its reads itself and the slow path must run.
inline bool neighbourColumn(Level* level, const LightLayer& layer, bool sky, LevelChunk* home,
                            int x, int z, ColumnLight& out) {
    if ((unsigned)(x | z) >= 256u) {
        out = ColumnLight{fixedColumns.nibbles[layer.surrounding & 15], 0, nullptr, 0};
        return true;
    }
    // Most neighbours share the column's (plain) chunk, which needs neither
    // a lookup nor a test.
    LevelChunk* c = home;
    if ((x >> 4) != home->x || (z >> 4) != home->z) {
        c = level->getChunk(x >> 4, z >> 4);
        if (c == nullptr || !isPlainChunk(c)) return false;
    }
    out = ColumnLight{nibblesOf(c, sky), LevelChunk::cellIndex(x & 15, 0, z & 15), c,
                      (x & 15) | (z & 15) << 4};
    return true;
}

// Queues the single tile (x, y, z) of the column when its light differs
// from what its neighbour's new value allows, as Level::updateLightIfOtherThan
// does, reading the column directly where it lies inside the world.
void queueIfOtherThan(Level* level, const LightLayer& layer, bool sky, const ColumnLight& col,
                      int x, int y, int z, int expected) {
    if (col.chunk == nullptr) {
        level->updateLightIfOtherThan(layer, x, y, z, expected);
        return;
    }
    if (y < 0 || y > Level::MAX_Y) return;
    if (sky) {
        if (y >= col.chunk->heightmap[col.column]) expected = 15;
    } else {
        expected = std::max(expected, (int)Tile::lightEmission[col.chunk->blocks[col.base | y]]);
    }
    if (col.at(y) != expected) level->updateLight(layer, x, y, z, x, y, z, true);
}

// The sweep's rule for one tile: the brightest of its six neighbours less
// what the tile takes away (at least one), but never below what it gives
// itself. An opaque tile that gives nothing holds none, and one that gives
// 14 or more holds that whatever lies around (light is at most 15 and
// every tile takes at least one away), so the neighbours are read only
// where they count.
template <class Brightest>
inline int ruleFor(int id, int emit, Brightest brightest) {
    const int ownBlock = Tile::lightBlock[id];
    if (ownBlock >= 15 && emit == 0) return 0;
    if (emit >= 14) return emit;
    return std::max(brightest() - std::max(ownBlock, 1), emit);
}

constexpr int HEIGHT = Level::MAX_Y + 1;
// Runs of at least this many heights are tested in bulk before the sweep.
constexpr int BULK_TEST_RUN = 8;

// Writes a column's 128 nibbles out as one byte per height.
void unpackColumn(const ColumnLight& c, uint8_t* out) {
    const uint8_t* packed = c.nibbles + (c.base >> 1);
    for (int i = 0; i < HEIGHT / 2; i++) {
        out[2 * i] = packed[i] & 15;
        out[2 * i + 1] = packed[i] >> 4;
    }
}

// Whether all of a column's light is 0.
bool isDark(const ColumnLight& c) {
    const uint8_t* packed = c.nibbles + (c.base >> 1);
    uint64_t any = 0;
    for (int i = 0; i < HEIGHT / 2; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, packed + i, sizeof eight);
        any |= eight;
    }
    return any == 0;
}

// The first height of y0..y1 whose light the sweep of this column would
// change, or y1 + 1 when it keeps them all. Until the sweep changes a tile
// nothing it reads moves, so every height is worked out at once from the
// arrays as they stand, by the sweep's own rule: the brightest of the six
// neighbours less what the tile takes away (at least one), but never below
// what the tile gives itself. Most sweeps of a new world change nothing.
// Kept out of line: its arrays would otherwise make every sweep of a short
// run set up a large frame.
[[gnu::noinline]] int firstChange(const ColumnLight& self, const ColumnLight* const sides[4],
                                  const uint8_t* column, bool sky, int height, int surrounding,
                                  int y0, int y1) {
    // With no block light in the column or beside it (most of a new world),
    // the rule gives every tile just its own glow: the first tile that
    // glows is the first change.
    if (!sky && surrounding == 0 && isDark(self) && isDark(*sides[0]) && isDark(*sides[1]) &&
        isDark(*sides[2]) && isDark(*sides[3])) {
        // Eight tiles at a time until one of them glows.
        int y = y0;
        for (; y + 8 <= y1 + 1; y += 8) {
            const uint8_t* c = column + y;
            const int glow = Tile::lightEmission[c[0]] | Tile::lightEmission[c[1]] |
                             Tile::lightEmission[c[2]] | Tile::lightEmission[c[3]] |
                             Tile::lightEmission[c[4]] | Tile::lightEmission[c[5]] |
                             Tile::lightEmission[c[6]] | Tile::lightEmission[c[7]];
            if (glow != 0) break;
        }
        while (y <= y1 && Tile::lightEmission[column[y]] == 0) y++;
        return y;
    }
    // own[y + 1] holds height y; the ends hold what lies past the world.
    alignas(16) uint8_t own[HEIGHT + 2];
    alignas(16) uint8_t brightest[HEIGHT];
    alignas(16) uint8_t side[HEIGHT];
    own[0] = own[HEIGHT + 1] = (uint8_t)surrounding;
    unpackColumn(self, own + 1);
    unpackColumn(*sides[0], brightest);
    for (int i = 1; i < 4; i++) {
        unpackColumn(*sides[i], side);
        for (int y = 0; y < HEIGHT; y++) brightest[y] = std::max(brightest[y], side[y]);
    }
    // What each tile takes away and gives itself: table reads, one by one.
    alignas(16) uint8_t taken[HEIGHT];
    alignas(16) uint8_t emit[HEIGHT];
    if (sky) {
        // Open sky gives 15 whatever the tile takes, so only the heights
        // below it need their tiles read.
        const int open = std::clamp(height, 0, HEIGHT);
        std::memset(emit, 0, (size_t)open);
        std::memset(emit + open, 15, (size_t)(HEIGHT - open));
        std::memset(taken, 0, sizeof taken);
        const int covered = std::min(y1, open - 1);
        // Where the column, the heights just above and below and the four
        // beside it are all dark, the rule gives 0 whatever the tile takes:
        // the tiles are read from the lowest height with light about it.
        // The open sky below the world lights the bottom tile.
        int low = y0;
        if (low == 0 && covered >= 0) {
            taken[0] = Tile::lightBlock[column[0]];
            low = 1;
        }
        for (; low + 8 <= covered + 1; low += 8) {
            uint64_t near = 0;
            for (int k = 0; k < 3; k++) {
                uint64_t eight;
                std::memcpy(&eight, own + low + k, sizeof eight);
                near |= eight;
            }
            uint64_t beside;
            std::memcpy(&beside, brightest + low, sizeof beside);
            if ((near | beside) != 0) break;
        }
        for (int y = low; y <= covered; y++) taken[y] = Tile::lightBlock[column[y]];
    } else {
        for (int y = y0; y <= y1; y++) {
            const int id = column[y];
            taken[y] = Tile::lightBlock[id];
            emit[y] = Tile::lightEmission[id];
        }
    }
    // The rule itself, on bytes, many heights at a time.
    alignas(16) uint8_t fresh[HEIGHT];
    for (int y = y0; y <= y1; y++) {
        // Plain values, not std::max's references, so the loop vectorises.
        const uint8_t below = own[y], above = own[y + 2], around = brightest[y];
        const uint8_t vertical = below > above ? below : above;
        const uint8_t most = around > vertical ? around : vertical;
        const uint8_t cut = taken[y] > 1 ? taken[y] : (uint8_t)1;
        const uint8_t lit = most > cut ? (uint8_t)(most - cut) : (uint8_t)0;
        fresh[y] = lit > emit[y] ? lit : emit[y];
    }
    // Sixteen heights at a time while they all agree, then one by one.
    int y = y0;
    for (; y + 16 <= y1 + 1; y += 16) {
        if (std::memcmp(fresh + y, own + y + 1, 16) != 0) break;
    }
    while (y <= y1 && fresh[y] == own[y + 1]) y++;
    return y;
}

} // namespace

bool LightUpdate::growToContain(int bx0, int by0, int bz0, int bx1, int by1, int bz1) {
    const int ux0 = std::min(x0, bx0), uy0 = std::min(y0, by0), uz0 = std::min(z0, bz0);
    const int ux1 = std::max(x1, bx1), uy1 = std::max(y1, by1), uz1 = std::max(z1, bz1);
    // Extents are corner differences, so a flat box has product 0.
    const long long grown = (long long)(ux1 - ux0) * (uy1 - uy0) * (uz1 - uz0) -
                            (long long)(x1 - x0) * (y1 - y0) * (z1 - z0);
    if (grown > 2) return false;
    x0 = ux0;
    y0 = uy0;
    z0 = uz0;
    x1 = ux1;
    y1 = uy1;
    z1 = uz1;
    return true;
}

long long LightUpdate::tileCount() const {
    return (long long)(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
}

bool LightUpdate::keepsTile(Level* level, bool sky, uint64_t writes) const {
    if (checkSettledColumns || y0 < 0 || y0 > Level::MAX_Y) return false;
    const int lx = x0 & 15, lz = z0 & 15;
    // Away from the chunk's edges, so that all four neighbours are its own.
    if (lx == 0 || lx == 15 || lz == 0 || lz == 15) return false;
    LevelChunk* chunk = level->sweepChunks.at(*level, writes, x0, z0);
    // No chunk to read: the sweep would skip the column too.
    if (chunk == nullptr) return true;
    if (!isPlainChunk(chunk) || chunk->x != (x0 >> 4) || chunk->z != (z0 >> 4)) return false;
    if (chunk->isLightSettled(lx, lz, sky)) return true;
    // The sweep's rule for the one tile, as updateColumnFast works it out.
    const uint8_t* nibbles = nibblesOf(chunk, sky);
    const auto at = [nibbles](int cell) { return nibbles[cell >> 1] >> ((cell & 1) << 2) & 15; };
    const int y = y0;
    const int cell = LevelChunk::cellIndex(lx, y, lz);
    const int id = chunk->blocks[cell];
    const int emit = sky ? (y >= chunk->heightmap[lx | lz << 4] ? 15 : 0) : (int)Tile::lightEmission[id];
    const int v = ruleFor(id, emit, [&] {
        const int surrounding = layer->surrounding;
        int brightest = y > 0 ? at(cell - 1) : surrounding;
        brightest = std::max(brightest, y < Level::MAX_Y ? at(cell + 1) : surrounding);
        brightest = std::max(brightest, at(LevelChunk::cellIndex(lx - 1, y, lz)));
        brightest = std::max(brightest, at(LevelChunk::cellIndex(lx + 1, y, lz)));
        brightest = std::max(brightest, at(LevelChunk::cellIndex(lx, y, lz - 1)));
        return std::max(brightest, at(LevelChunk::cellIndex(lx, y, lz + 1)));
    });
    return v == at(cell);
}

bool LightUpdate::updateColumnFast(Level* level, LevelChunk* chunk, bool sky, int x, int z) {
    if (!isPlainChunk(chunk)) return false;
    ColumnLight west, east, north, south;
    // The chunk answers for the column's place only when it is at it; any
    // other is looked up as a neighbour would be.
    LevelChunk* home = chunk->x == (x >> 4) && chunk->z == (z >> 4) ? chunk : nullptr;
    if (home == nullptr) return false;
    const int lx = x & 15, lz = z & 15;
    if (y0 > y1) return true;
    // A column found settled, whose inputs nothing has changed since, would
    // change nowhere: the preparation of a new world relights the four
    // chunks around every decoration, most of them untouched.
    bool markedSettled = chunk->isLightSettled(lx, lz, sky);
    if (markedSettled) {
        if (!checkSettledColumns) return true;
        settledColumnsChecked++;
    }
    const uint8_t* own = nibblesOf(chunk, sky);
    if (lx > 0 && lx < 15 && lz > 0 && lz < 15) {
        // Away from the chunk's edges all four neighbours are its own columns.
        const auto beside = [&](int nx, int nz) {
            return ColumnLight{own, LevelChunk::cellIndex(nx, 0, nz), chunk,
                               nx | nz << 4};
        };
        west = beside(lx - 1, lz);
        east = beside(lx + 1, lz);
        north = beside(lx, lz - 1);
        south = beside(lx, lz + 1);
    } else if (!neighbourColumn(level, *layer, sky, home, x - 1, z, west) ||
               !neighbourColumn(level, *layer, sky, home, x + 1, z, east) ||
               !neighbourColumn(level, *layer, sky, home, x, z - 1, north) ||
               !neighbourColumn(level, *layer, sky, home, x, z + 1, south)) {
        return false;
    }
    const int base = LevelChunk::cellIndex(lx, 0, lz);
    ColumnLight self{own, base, chunk, lx | lz << 4};
    const uint8_t* blocks = chunk->blocks;
    const int height = chunk->heightmap[lx | lz << 4];
    const int surrounding = layer->surrounding;
    // Long runs are tested in bulk first; the step-by-step sweep starts at
    // the first height that changes, as nothing below it would do anything.
    int start = y0;
    if (y1 - y0 >= BULK_TEST_RUN) {
        const ColumnLight* const sides[4] = {&west, &east, &north, &south};
        start = firstChange(self, sides, blocks + base, sky, height, surrounding, y0, y1);
        if (start > y1) {
            if (y0 == 0 && y1 == Level::MAX_Y) chunk->markLightSettled(lx, lz, sky);
            return true;
        }
    }
    // The column's own values below and above are carried from step to step:
    // a step writes only its own tile, so what was read stays true.
    int below = start > 0 ? self.at(start - 1) : surrounding;
    int next = self.at(start);
    // From the height up the sky light is 15 whatever lies around, so the
    // sweep ends there when the column already holds it.
    const int open = sky ? std::max(start, height) : Level::MAX_Y + 1;
    for (int y = start; y <= y1; y++) {
        if (y == open && self.fullFrom(y, y1)) break;
        const int old = next;
        const int above = y < Level::MAX_Y ? self.at(y + 1) : surrounding;
        next = above;
        const int id = blocks[base | y];
        const int emit = sky ? (y >= height ? 15 : 0) : (int)Tile::lightEmission[id];
        const int v = ruleFor(id, emit, [&] {
            int brightest = west.at(y);
            brightest = std::max(brightest, east.at(y));
            brightest = std::max(brightest, below);
            brightest = std::max(brightest, above);
            brightest = std::max(brightest, north.at(y));
            return std::max(brightest, south.at(y));
        });
        below = v;
        if (v == old) continue;
        if (markedSettled) {
            settledColumnsThatChanged++;
            markedSettled = false;
        }
        level->setBrightness(*layer, x, y, z, v);
        if (own != nibblesOf(chunk, sky)) {
            // The chunk's first block light: every column read from its
            // shared zeros now reads its own bytes.
            own = nibblesOf(chunk, sky);
            for (ColumnLight* c : {&self, &west, &east, &north, &south}) {
                if (c->chunk == chunk) c->nibbles = own;
            }
        }
        const int r = std::max(v - 1, 0);
        queueIfOtherThan(level, *layer, sky, west, x - 1, y, z, r);
        queueIfOtherThan(level, *layer, sky, self, x, y - 1, z, r);
        queueIfOtherThan(level, *layer, sky, north, x, y, z - 1, r);
        if (x + 1 >= x1) queueIfOtherThan(level, *layer, sky, east, x + 1, y, z, r);
        if (y + 1 >= y1) queueIfOtherThan(level, *layer, sky, self, x, y + 1, z, r);
        if (z + 1 >= z1) queueIfOtherThan(level, *layer, sky, south, x, y, z + 1, r);
    }
    return true;
}

void LightUpdate::update(Level* level) {
    if (tileCount() > MAX_TILES) {
        level->lightBoxDropped(*this, "too large");
        return;
    }
    const bool sky = layer == &LightLayer::Sky;
    // A sweep writes no tile, so the count stays as it is for the whole box.
    const uint64_t writes = level->getTileWrites();
    if (x0 == x1 && y0 == y1 && z0 == z1 && keepsTile(level, sky, writes)) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, Level::MAX_Y);
    for (int x = x0; x <= x1; x++) {
        // The columns of a chunk between its first and last rows are swept
        // from the same chunk: it is looked up once for all of them.
        int sharedUntil = INT_MIN;
        LevelChunk* chunk = nullptr;
        bool plainHome = false;
        for (int z = z0; z <= z1; z++) {
            if (z > sharedUntil) {
                const int lz = z & 15;
                sharedUntil = lz == 0 || lz == 15 ? z : (z | 15) - 1;
                chunk = level->sweepChunks.at(*level, writes, x, z);
                plainHome = chunk != nullptr && isPlainChunk(chunk) && chunk->x == (x >> 4) &&
                            chunk->z == (z >> 4);
            }
            if (chunk == nullptr) continue;
            // Most columns of a big box are found settled: they are passed
            // over here, before the sweep's set-up.
            if (!checkSettledColumns && plainHome && chunk->isLightSettled(x & 15, z & 15, sky)) {
                continue;
            }
            if (updateColumnFast(level, chunk, sky, x, z)) continue;
            columnsSweptGenerally++;
            for (int y = y0; y <= y1; y++) {
                const int old = level->getBrightness(*layer, x, y, z);
                const int id = level->getTile(x, y, z);
                const int ownBlock = Tile::lightBlock[id];
                const int block = ownBlock == 0 ? 1 : ownBlock;
                const int emit = sky ? (level->isSkyLit(x, y, z) ? 15 : 0)
                                     : (int)Tile::lightEmission[id];
                int v;
                if (ownBlock >= 15 && emit == 0) {
                    v = 0;
                } else {
                    int brightest = level->getBrightness(*layer, x - 1, y, z);
                    brightest = std::max(brightest, level->getBrightness(*layer, x + 1, y, z));
                    brightest = std::max(brightest, level->getBrightness(*layer, x, y - 1, z));
                    brightest = std::max(brightest, level->getBrightness(*layer, x, y + 1, z));
                    brightest = std::max(brightest, level->getBrightness(*layer, x, y, z - 1));
                    brightest = std::max(brightest, level->getBrightness(*layer, x, y, z + 1));
                    v = std::max(brightest - block, emit);
                }
                if (v == old) continue;
                level->setBrightness(*layer, x, y, z, v);
                // Neighbours still inside the sweep are recomputed by it; only
                // the ones behind it or past its far faces are queued.
                const int r = std::max(v - 1, 0);
                level->updateLightIfOtherThan(*layer, x - 1, y, z, r);
                level->updateLightIfOtherThan(*layer, x, y - 1, z, r);
                level->updateLightIfOtherThan(*layer, x, y, z - 1, r);
                if (x + 1 >= x1) level->updateLightIfOtherThan(*layer, x + 1, y, z, r);
                if (y + 1 >= y1) level->updateLightIfOtherThan(*layer, x, y + 1, z, r);
                if (z + 1 >= z1) level->updateLightIfOtherThan(*layer, x, y, z + 1, r);
            }
        }
    }
}
