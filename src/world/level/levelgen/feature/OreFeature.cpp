#include "world/level/levelgen/feature/OreFeature.h"

#include "math/Mth.h"
#include "math/Random.h"
#include "world/level/Level.h"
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
                    if (dx * dx + dy * dy + dz * dz < 1.0f && level->getTile(xx, yy, zz) == rock) {
                        level->setTileNoUpdate(xx, yy, zz, tile);
                    }
                }
            }
        }
    }
    return true;
}
