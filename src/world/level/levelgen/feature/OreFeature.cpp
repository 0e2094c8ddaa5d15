#include "world/level/levelgen/feature/OreFeature.h"

#include <algorithm>
#include <typeinfo>

#include "math/Mth.h"
#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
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
        for (int k = 0; k < n; k++) squares[k] = square(first + k);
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

    float centre, radius;
    int first, last;

private:
    float squares[CAPACITY];
};

} // namespace

OreFeature::OreFeature(int t, int n) : Feature(false), tile(t), count(n) {}

bool OreFeature::place(Level* level, Random* random, int x, int y, int z) {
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
    const int rock = Tile::rock->id;
    // A vein spans a chunk or two: the chunk of the last tile read is kept
    // rather than looked up again for every tile, and a plain chunk's tiles
    // are read straight from its array.
    int lastCx = 0, lastCz = 0;
    LevelChunk* last = nullptr;
    const uint8_t* lastBlocks = nullptr;
    bool haveLast = false;
    const auto tileAt = [&](int tx, int ty, int tz) {
        if (!haveLast || (tx >> 4) != lastCx || (tz >> 4) != lastCz) {
            lastCx = tx >> 4;
            lastCz = tz >> 4;
            last = level->getChunk(lastCx, lastCz);
            const bool plain = last != nullptr && last->isPlain();
            lastBlocks = plain ? last->blocks : nullptr;
            haveLast = true;
        }
        if (lastBlocks != nullptr) return (int)lastBlocks[LevelChunk::cellIndex(tx & 15, ty, tz & 15)];
        return last != nullptr ? last->getTile(tx & 15, ty, tz & 15) : 0;
    };

    for (int i = 0; i <= count; i++) {
        const float fi = (float)i;
        const float cx = xA + (xB - xA) * fi / n;
        const float cy = yA + (yB - yA) * fi / n;
        const float cz = zA + (zB - zA) * fi / n;
        const float h = ((Mth::sin(fi * 3.1416f / n) + 1.0f) * (n * random->nextFloat() * 0.0625f) + 1.0f) * 0.5f;
        const AxisTerms ys(cy, h), zs(cz, h);
        // Tiles above or below the world are never rock: the height range
        // is cut to the world before any chunk is read.
        const int yFirst = std::max(ys.first, 0), yLast = std::min(ys.last, Level::MAX_Y);
        for (int xx = (int)(cx - h); xx <= (int)(cx + h); xx++) {
            const float dx = ((float)xx + 0.5f - cx) / h;
            const float dx2 = dx * dx;
            if (dx2 >= 1.0f) continue;
            for (int yy = yFirst; yy <= yLast; yy++) {
                const float dxy = dx2 + ys.at(yy);
                if (dxy >= 1.0f) continue;
                for (int zz = zs.first; zz <= zs.last; zz++) {
                    // The rock was just read from the kept chunk, so the ore
                    // goes straight into that chunk too.
                    if (dxy + zs.at(zz) < 1.0f && tileAt(xx, yy, zz) == rock) {
                        last->setTileAndData(xx & 15, yy, zz & 15, tile, 0);
                    }
                }
            }
        }
    }
    return true;
}
