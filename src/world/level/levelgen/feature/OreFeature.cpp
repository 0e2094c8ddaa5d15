#include "world/level/levelgen/feature/OreFeature.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <climits>
#include <cstdint>
#include <typeinfo>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "math/Mth.h"
#include "math/Random.h"
#include "util/Prefetch.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/DirtTile.h"
#include "world/tile/OreTile.h"
#include "world/tile/RedStoneOreTile.h"
#include "world/tile/StoneTile.h"
#include "world/tile/Tile.h"

namespace {

// The squared distances along one axis of the tiles a sphere spans, in
// units of its radius. Every tile of a sphere reuses them instead of
// dividing again; spans past the table's end are worked out on the spot.
class AxisTerms {
public:
    static constexpr int CAPACITY = 64;

    AxisTerms(float centre, float radius)
        : centre(centre), radius(radius), first((int)(centre - radius)),
          last((int)(centre + radius)) {
        const int n = std::min(last - first + 1, CAPACITY);
#if defined(__SSE2__)
        // Four tiles at a time with the very operations of square(): each
        // lane rounds as the single float operation does.
        const __m128 c = _mm_set1_ps(centre), r = _mm_set1_ps(radius), half = _mm_set1_ps(0.5f);
        const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
        for (int k = 0; k < n; k += GROUP) {
            const __m128 t = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(first + k), lanes));
            const __m128 d = _mm_div_ps(_mm_sub_ps(_mm_add_ps(t, half), c), r);
            _mm_store_ps(squares + k, _mm_mul_ps(d, d));
        }
#else
        for (int k = 0; k < n; k++) squares[k] = square(first + k);
#endif
        // Past the span the table reads as infinitely far, so a whole group
        // of four, or a short span as eight, can be tested at once.
        for (int k = n; k < n + PAD; k++) squares[k] = HUGE_VALF;
    }

    // The distance of tile t, its square and the span's ends, with the same
    // float operations as before they were tabled, so not a bit changes.
    float distance(int t) const { return ((float)t + 0.5f - centre) / radius; }
    float square(int t) const {
        const float d = distance(t);
        return d * d;
    }
    float at(int t) const {
        const int k = t - first;
        return k < CAPACITY ? squares[k] : square(t);
    }
    // Bit k set where base + square of tile first + k is below 1, for a span
    // within the table: each sum and comparison as for a single tile.
    uint64_t below(float base) const { return below(squares, base); }

    // The sums base + square of each tile of the span, rounded as each
    // single addition is, into a table of the same shape (past the span
    // infinitely far too).
    void addTo(float base, float* sums) const {
        const int n = last - first + 1;
#if defined(__SSE2__)
        const __m128 b = _mm_set1_ps(base);
        for (int k = 0; k < n; k += GROUP) {
            _mm_store_ps(sums + k, _mm_add_ps(b, _mm_load_ps(squares + k)));
        }
#else
        for (int k = 0; k < n; k++) sums[k] = base + squares[k];
        for (int k = n; k < n + GROUP; k++) sums[k] = HUGE_VALF;
#endif
    }
    // Bit k set where base + table[k] is below 1, over the span.
    uint64_t below(const float* table, float base) const {
        const int n = last - first + 1;
        uint64_t bits = 0;
#if defined(__SSE2__)
        const __m128 b = _mm_set1_ps(base), one = _mm_set1_ps(1.0f);
        for (int k = 0; k < n; k += GROUP) {
            const __m128 sum = _mm_add_ps(b, _mm_load_ps(table + k));
            bits |= (uint64_t)(unsigned)_mm_movemask_ps(_mm_cmplt_ps(sum, one)) << k;
        }
#else
        for (int k = 0; k < n; k++) bits |= (uint64_t)(base + table[k] < 1.0f) << k;
#endif
        return bits;
    }

    // The squares from the span's first tile; past the span, infinitely far.
    const float* table() const { return squares; }
    int span() const { return last - first + 1; }

    static constexpr int GROUP = 4;
    static constexpr int PAD = 8;
    static constexpr int TABLE = CAPACITY + PAD;

    float centre, radius;
    int first, last;

private:
    alignas(16) float squares[TABLE];
};

// One sphere of a vein: its centre and radius.
struct Sphere {
    float cx, cy, cz, h;
};

constexpr int COLUMN_HEIGHT = Level::MAX_Y + 1;

// Bit k set where column[y0 + k] is the rock, for the heights y0..y0 + 31
// of a column of the chunk's array (none past its top).
uint32_t rockBits(const uint8_t* column, int y0, int rock) {
    const int base = std::min(y0, COLUMN_HEIGHT - 32);
#if defined(__SSE2__)
    const __m128i r = _mm_set1_epi8((char)rock);
    const auto low = (uint32_t)_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(column + base)), r));
    const auto high = (uint32_t)_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(column + base + 16)), r));
    const uint32_t bits = low | high << 16;
#else
    uint32_t bits = 0;
    for (int k = 0; k < 32; k++) bits |= (uint32_t)(column[base + k] == rock) << k;
#endif
    return bits >> (y0 - base);
}

// The chunks a vein reads and writes. A vein spans a chunk or two: the chunk
// of the last tile read is kept rather than looked up again for every tile,
// and a plain chunk's tiles are read straight from its array.
class VeinChunks {
public:
    explicit VeinChunks(Level* level) : level(level) {}

    // Puts the tile into the vein where the rock is.
    void replaceRock(int x, int y, int z, int rock, int tile) {
        keep(x, z);
        const int lx = x & 15, lz = z & 15;
        // The rock was just read from the kept chunk, so the ore goes
        // straight into that chunk too.
        if (isRock(lx, y, lz, rock)) last->setTileAndData(lx, y, lz, tile, 0);
    }

    // The same for the heights y0 + k of column (x, z) with bit k of the
    // mask set, for a quiet tile: a plain chunk's column is compared with
    // the rock at once.
    void replaceRockInColumn(int x, int z, int y0, uint32_t mask, int rock, int tile) {
        keep(x, z);
        const int lx = x & 15, lz = z & 15;
        if (lastBlocks != nullptr) {
            mask &= rockBits(lastBlocks + LevelChunk::cellIndex(lx, 0, lz), y0, rock);
            last->replaceInColumn(lx, lz, y0, mask, rock, tile);
            return;
        }
        while (mask != 0) {
            const int y = y0 + std::countr_zero(mask);
            mask &= mask - 1;
            if (isRock(lx, y, lz, rock)) last->setTileAndData(lx, y, lz, tile, 0);
        }
    }

private:
    void keep(int x, int z) {
        if (haveLast && (x >> 4) == lastCx && (z >> 4) == lastCz) return;
        lastCx = x >> 4;
        lastCz = z >> 4;
        last = level->getChunk(lastCx, lastCz);
        const bool plain = last != nullptr && last->isPlain();
        lastBlocks = plain ? last->blocks : nullptr;
        haveLast = true;
    }
    bool isRock(int lx, int y, int lz, int rock) const {
        const int id = lastBlocks != nullptr ? (int)lastBlocks[LevelChunk::cellIndex(lx, y, lz)]
                                             : (last != nullptr ? last->getTile(lx, y, lz) : 0);
        return id == rock;
    }

    Level* level;
    int lastCx = 0, lastCz = 0;
    LevelChunk* last = nullptr;
    const uint8_t* lastBlocks = nullptr;
    bool haveLast = false;
};

// Fetches the tile and data bytes of cells into the cache, for cells of the
// plain chunks in the 3 × 3 around a given chunk; other cells are left to
// be read as usual.
class CellPrefetch {
public:
    CellPrefetch(Level* level, int cx, int cz) : cx0(cx - 1), cz0(cz - 1) {
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                LevelChunk* c = level->hasChunk(cx0 + i, cz0 + j) ? level->getChunk(cx0 + i, cz0 + j) : nullptr;
                const bool plain = c != nullptr && c->isPlain();
                blocks[i][j] = plain ? c->blocks : nullptr;
                data[i][j] = plain ? c->data.data.get() : nullptr;
            }
        }
    }

    void fetch(int x, int y, int z) const {
        const int i = (x >> 4) - cx0, j = (z >> 4) - cz0;
        if (i < 0 || i >= 3 || j < 0 || j >= 3 || blocks[i][j] == nullptr) return;
        const int cell = LevelChunk::cellIndex(x & 15, y, z & 15);
        prefetchLine(blocks[i][j] + cell);
        prefetchLine(data[i][j] + (cell >> 1));
    }
    // The 32 heights of a column from y0, which may span two lines.
    void fetchColumn(int x, int y0, int z) const {
        fetch(x, y0, z);
        fetch(x, std::min(y0 + 31, Level::MAX_Y), z);
    }

private:
    int cx0, cz0;
    const uint8_t* blocks[3][3];
    const uint8_t* data[3][3];
};

// The tiles a vein has already looked at, one bit per tile of the box
// around all its spheres: a row of bits along z for every (x, y).
struct SeenTiles {
    static constexpr int MAX_ROWS = 1024;
    static constexpr int MAX_DEPTH = 64;

    int x0 = 0, y0 = 0, z0 = 0, height = 0;
    uint64_t rows[MAX_ROWS];
};

// The tiles of a vein's box as columns: a bit for every height from y0 of
// each (x, z), x outer.
struct VeinColumns {
    static constexpr int MAX_HEIGHT = 32;
    static constexpr int MAX_COLUMNS = 4096;

    // Room for eight columns past the last, which short spans write nothing into.
    uint32_t masks[MAX_COLUMNS + 8];
};

// Looks at the tiles of one sphere, x, then y, then z, handing each to
// look(x, y, z). With `seen`, a tile an earlier sphere of the vein looked at
// is passed over: only the vein changes tiles while it is placed, and only
// rock into ore, so looking again could change nothing. Which tiles are
// looked at, and in what order, depends on the sphere alone.
template <class Look>
void visitSphere(const Sphere& s, SeenTiles* seen, Look& look) {
    const AxisTerms xs(s.cx, s.h), ys(s.cy, s.h), zs(s.cz, s.h);
    // Tiles above or below the world are never rock: the height range is cut
    // to the world before any chunk is read.
    const int yFirst = std::max(ys.first, 0), yLast = std::min(ys.last, Level::MAX_Y);
    for (int xx = xs.first; xx <= xs.last; xx++) {
        const float dx2 = xs.at(xx);
        if (dx2 >= 1.0f) continue;
        for (int yy = yFirst; yy <= yLast; yy++) {
            const float dxy = dx2 + ys.at(yy);
            if (seen == nullptr) {
                if (dxy >= 1.0f) continue;
                for (int zz = zs.first; zz <= zs.last; zz++) {
                    if (dxy + zs.at(zz) < 1.0f) look(xx, yy, zz);
                }
                continue;
            }
            // The row's tiles inside the sphere as bits, four at a time; a
            // row outside the sphere, dxy >= 1, has none. The box of a vein
            // is at most 64 deep, so its spheres' spans fit the table.
            if (dxy >= 1.0f) continue;
            const uint64_t inside = zs.below(dxy) << (zs.first - seen->z0);
            uint64_t& row = seen->rows[(xx - seen->x0) * seen->height + (yy - seen->y0)];
            uint64_t fresh = inside & ~row;
            row |= inside;
            while (fresh != 0) {
                const int zz = seen->z0 + std::countr_zero(fresh);
                fresh &= fresh - 1;
                look(xx, yy, zz);
            }
        }
    }
}

#if defined(__SSE2__)
// Marks a sphere of at most 4 × GROUPS heights and COLUMNS tiles along z:
// every row of x is tested at all of them. `masks` points at the sphere's
// first z in the vein's first row of x.
template <int GROUPS, int COLUMNS>
void markFixed(const AxisTerms& xs, const AxisTerms& ys, const AxisTerms& zs, int shift,
               uint32_t* masks, int x0, int depth) {
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 heights[GROUPS];
    for (int g = 0; g < GROUPS; g++) heights[g] = _mm_load_ps(ys.table() + 4 * g);
    const float* squares = zs.table();
    for (int xx = xs.first; xx <= xs.last; xx++) {
        const __m128 dx2 = _mm_set1_ps(xs.at(xx));
        __m128 dxy[GROUPS];
        for (int g = 0; g < GROUPS; g++) dxy[g] = _mm_add_ps(dx2, heights[g]);
        uint32_t* column = masks + (xx - x0) * depth;
        for (int k = 0; k < COLUMNS; k++) {
            const __m128 dz2 = _mm_set1_ps(squares[k]);
            uint32_t bits = 0;
            for (int g = 0; g < GROUPS; g++) {
                const int inside = _mm_movemask_ps(_mm_cmplt_ps(_mm_add_ps(dxy[g], dz2), one));
                bits |= (uint32_t)inside << (4 * g);
            }
            column[k] |= shift >= 0 ? bits << shift : bits >> -shift;
        }
    }
}
#endif

// Marks the tiles of one sphere in a vein's columns: bit k of the mask of
// (x, z) for height y0 + k. A tile is in the sphere where (dx² + dy²) + dz²
// is below 1, the sums rounded in that order as when the sphere is visited
// row by row; heights below the world are left out. The vein's box keeps
// every height of its columns within 32 of y0, and the sphere's heights
// within the table.
void markColumns(const Sphere& s, int x0, int z0, int depth, int y0, uint32_t* masks) {
    const AxisTerms xs(s.cx, s.h), ys(s.cy, s.h), zs(s.cz, s.h);
    const int shift = ys.first - y0;
#if defined(__SSE2__)
    // Most spheres span at most eight tiles: each column is tested at four or
    // eight heights, and each row at four or eight columns, whatever the
    // sphere's size within them, so the loops hold no branch that depends
    // on it. Tests past the span give nothing; the box's masks have room for
    // eight past its end.
    if (ys.span() <= 8 && zs.span() <= 8) {
        const bool low = ys.span() <= 4, narrow = zs.span() <= 4;
        uint32_t* from = masks + (zs.first - z0);
        if (low && narrow) {
            markFixed<1, 4>(xs, ys, zs, shift, from, x0, depth);
        } else if (low) {
            markFixed<1, 8>(xs, ys, zs, shift, from, x0, depth);
        } else if (narrow) {
            markFixed<2, 4>(xs, ys, zs, shift, from, x0, depth);
        } else {
            markFixed<2, 8>(xs, ys, zs, shift, from, x0, depth);
        }
        return;
    }
#endif
    alignas(16) float heights[AxisTerms::TABLE];
    for (int xx = xs.first; xx <= xs.last; xx++) {
        const float dx2 = xs.at(xx);
        if (dx2 >= 1.0f) continue;
        ys.addTo(dx2, heights);
        uint32_t* column = masks + (xx - x0) * depth - z0;
        for (int zz = zs.first; zz <= zs.last; zz++) {
            const float dz2 = zs.at(zz);
            if (dz2 >= 1.0f) continue;
            const uint64_t bits = ys.below(heights, dz2);
            column[zz] |= (uint32_t)(shift >= 0 ? bits << shift : bits >> -shift);
        }
    }
}

} // namespace

bool OreFeature::quiet(int tile) {
    // Rock, ores and dirt set nothing else when placed or removed; a tile of
    // any other class, one derived from these included, keeps its order.
    const Tile* t = tile >= 0 && tile < 256 ? Tile::tiles[tile] : nullptr;
    if (t == nullptr) return false;
    const std::type_info& kind = typeid(*t);
    return kind == typeid(StoneTile) || kind == typeid(OreTile) ||
           kind == typeid(RedStoneOreTile) || kind == typeid(DirtTile);
}

OreFeature::OreFeature(int t, int n) : Feature(false), tile(t), count(n) {}

bool OreFeature::place(Level* level, Random* random, int x, int y, int z) {
    const int rock = Tile::rock->id;
    VeinChunks chunks(level);
    auto look = [&](int xx, int yy, int zz) { chunks.replaceRock(xx, yy, zz, rock, tile); };
    auto column = [&](int xx, int zz, int y0, uint32_t mask) {
        chunks.replaceRockInColumn(xx, zz, y0, mask, rock, tile);
    };
    trace(random, x, y, z, level->instaTick, quiet(tile) && quiet(rock), look, column);
    return true;
}

bool OreFeature::trace(Random* random, int x, int y, int z, int baseX, int baseZ,
                       std::vector<uint32_t>& cells, bool& byColumn) {
    bool packed = true;
    const auto packAt = [&](int xx, int yy, int zz) {
        const int dx = xx - baseX + PACK_OFFSET, dz = zz - baseZ + PACK_OFFSET;
        if (dx < 0 || dx >= 2 * PACK_OFFSET || dz < 0 || dz >= 2 * PACK_OFFSET) packed = false;
        cells.push_back(pack(dx, yy, dz));
    };
    auto look = [&](int xx, int yy, int zz) { packAt(xx, yy, zz); };
    auto column = [&](int xx, int zz, int y0, uint32_t mask) {
        packAt(xx, y0, zz);
        cells.push_back(mask);
    };
    byColumn = trace(random, x, y, z, false, quiet(tile) && quiet(Tile::rock->id), look, column);
    return packed;
}

void OreFeature::follow(Level* level, const uint32_t* cells, std::span<const Traced> veins,
                        int baseX, int baseZ) {
    const int rock = Tile::rock->id;
    VeinChunks chunks(level);
    // The chunks were shaped on other cores, so their tiles are mostly not
    // in this core's cache yet: the cells a few steps ahead are fetched
    // while the current one is looked at.
    const CellPrefetch ahead(level, baseX >> 4, baseZ >> 4);
    int x, y, z;
    size_t begin = 0;
    for (const Traced& vein : veins) {
        const size_t n = vein.end - begin;
        const uint32_t* at = cells + begin;
        begin = vein.end;
        if (vein.byColumn) {
            constexpr size_t DISTANCE = 8; // columns
            for (size_t i = 0; i + 1 < n; i += 2) {
                if (i + 2 * DISTANCE < n) {
                    unpack(at[i + 2 * DISTANCE], baseX, baseZ, x, y, z);
                    ahead.fetchColumn(x, y, z);
                }
                unpack(at[i], baseX, baseZ, x, y, z);
                chunks.replaceRockInColumn(x, z, y, at[i + 1], rock, vein.tile);
            }
            continue;
        }
        constexpr size_t DISTANCE = 16;
        for (size_t i = 0; i < n; i++) {
            if (i + DISTANCE < n) {
                unpack(at[i + DISTANCE], baseX, baseZ, x, y, z);
                ahead.fetch(x, y, z);
            }
            unpack(at[i], baseX, baseZ, x, y, z);
            chunks.replaceRock(x, y, z, rock, vein.tile);
        }
    }
}

template <class Look, class Column>
bool OreFeature::trace(Random* random, int x, int y, int z, bool everySphere, bool byColumn,
                       Look& look, Column& column) {
    const float angle = (float)((double)random->nextFloat() * 3.1416);
    const float s = Mth::sin(angle);
    const float c = Mth::cos(angle);
    const float n = (float)count;
    const float xA = (float)(x + 8) + s * n * 0.125f;
    const float xB = (float)(x + 8) - s * n * 0.125f;
    const float zA = (float)(z + 8) + c * n * 0.125f;
    const float zB = (float)(z + 8) - c * n * 0.125f;
    const float yA = (float)(y + 2 + (int)(random->genrand_int32() % 3u));
    const float yB = (float)(y + 2 + (int)(random->genrand_int32() % 3u));
    // The spheres' sizes may be drawn before any tile is looked at: a vein
    // lies inside the four chunks being decorated, all present, so looking
    // at its tiles never makes a chunk (which would re-seed the generator).
    const auto sphere = [&](int i) {
        const float fi = (float)i;
        const float cx = xA + (xB - xA) * fi / n;
        const float cy = yA + (yB - yA) * fi / n;
        const float cz = zA + (zB - zA) * fi / n;
        const float h = ((Mth::sin(fi * 3.1416f / n) + 1.0f) * (n * random->nextFloat() * 0.0625f) + 1.0f) * 0.5f;
        return Sphere{cx, cy, cz, h};
    };
    constexpr int MAX_SPHERES = 128;
    if (count + 1 > MAX_SPHERES || everySphere) {
        // Ticks that run at once could turn a tile back into rock: every
        // tile is looked at as often as a sphere holds it.
        for (int i = 0; i <= count; i++) visitSphere(sphere(i), nullptr, look);
        return false;
    }
    Sphere spheres[MAX_SPHERES];
    SeenTiles seen;
    int x1 = INT_MIN, y1 = INT_MIN, z1 = INT_MIN;
    seen.x0 = seen.y0 = seen.z0 = INT_MAX;
    for (int i = 0; i <= count; i++) {
        const Sphere& s = spheres[i] = sphere(i);
        seen.x0 = std::min(seen.x0, (int)(s.cx - s.h));
        x1 = std::max(x1, (int)(s.cx + s.h));
        seen.y0 = std::min(seen.y0, (int)(s.cy - s.h));
        y1 = std::max(y1, (int)(s.cy + s.h));
        seen.z0 = std::min(seen.z0, (int)(s.cz - s.h));
        z1 = std::max(z1, (int)(s.cz + s.h));
    }
    // A vein that may go in in any order is marked whole first and then put
    // in column by column, x outer, unless it reaches the top tile (whose
    // rock may stand above the height the chunk keeps, so its order could
    // matter).
    const int y0 = std::max(seen.y0, 0);
    const int width = x1 - seen.x0 + 1, depth = z1 - seen.z0 + 1;
    if (byColumn && y1 < Level::MAX_Y && y1 - y0 < VeinColumns::MAX_HEIGHT &&
        y1 - seen.y0 < AxisTerms::CAPACITY &&
        (long long)width * depth <= VeinColumns::MAX_COLUMNS) {
        VeinColumns columns;
        uint32_t* masks = columns.masks;
        std::fill(masks, masks + width * depth + 8, 0u);
        for (int i = 0; i <= count; i++) {
            markColumns(spheres[i], seen.x0, seen.z0, depth, y0, masks);
        }
        for (int xi = 0; xi < width; xi++) {
            for (int zi = 0; zi < depth; zi++, masks++) {
                if (*masks != 0) column(seen.x0 + xi, seen.z0 + zi, y0, *masks);
            }
        }
        return true;
    }
    seen.height = y1 - seen.y0 + 1;
    const long long rows = (long long)(x1 - seen.x0 + 1) * seen.height;
    const bool boxFits = rows <= SeenTiles::MAX_ROWS && z1 - seen.z0 + 1 <= SeenTiles::MAX_DEPTH;
    if (boxFits) std::fill(seen.rows, seen.rows + rows, 0ull);
    for (int i = 0; i <= count; i++) visitSphere(spheres[i], boxFits ? &seen : nullptr, look);
    return false;
}
