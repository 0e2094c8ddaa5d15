#include "world/level/levelgen/feature/OreFeature.h"

#include "math/Mth.h"
#include "math/Random.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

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
    // rather than looked up again for every tile.
    int lastCx = 0, lastCz = 0;
    LevelChunk* last = nullptr;
    bool haveLast = false;
    const auto tileAt = [&](int tx, int ty, int tz) {
        if (ty < 0 || ty > Level::MAX_Y) return 0;
        if (!haveLast || (tx >> 4) != lastCx || (tz >> 4) != lastCz) {
            lastCx = tx >> 4;
            lastCz = tz >> 4;
            last = level->getChunk(lastCx, lastCz);
            haveLast = true;
        }
        return last != nullptr ? last->getTile(tx & 15, ty, tz & 15) : 0;
    };

    for (int i = 0; i <= count; i++) {
        const float fi = (float)i;
        const float cx = xA + (xB - xA) * fi / n;
        const float cy = yA + (yB - yA) * fi / n;
        const float cz = zA + (zB - zA) * fi / n;
        const float h = ((Mth::sin(fi * 3.1416f / n) + 1.0f) * (n * random->nextFloat() * 0.0625f) + 1.0f) * 0.5f;
        for (int xx = (int)(cx - h); xx <= (int)(cx + h); xx++) {
            const float dx = ((float)xx + 0.5f - cx) / h;
            if (dx * dx >= 1.0f) continue;
            for (int yy = (int)(cy - h); yy <= (int)(cy + h); yy++) {
                const float dy = ((float)yy + 0.5f - cy) / h;
                if (dx * dx + dy * dy >= 1.0f) continue;
                for (int zz = (int)(cz - h); zz <= (int)(cz + h); zz++) {
                    const float dz = ((float)zz + 0.5f - cz) / h;
                    // The rock was just read from the kept chunk, so the ore
                    // goes straight into that chunk too.
                    if (dx * dx + dy * dy + dz * dz < 1.0f && tileAt(xx, yy, zz) == rock) {
                        last->setTileAndData(xx & 15, yy, zz & 15, tile, 0);
                    }
                }
            }
        }
    }
    return true;
}
