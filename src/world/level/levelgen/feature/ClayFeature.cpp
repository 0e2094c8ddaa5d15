/*
 * Swaps sand for clay inside a string of overlapping spheres laid along a slanted line, starting
 * only from a water tile. place and passOver must take the same random draws in the same order, or
 * whatever is drawn after a skipped patch would differ.
 */
#include "world/level/levelgen/feature/ClayFeature.h"

#include <cmath>

#include "math/Random.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

ClayFeature::ClayFeature() : Feature(false), tile(Tile::clay->id) {}

bool ClayFeature::place(Level* level, Random* random, int x, int y, int z) {
    // Leaves before the first draw, so a patch without water does not advance the random at all.
    if (level->getMaterial(x, y, z) != Material::water) return false;
    // Unlike ore veins, clay takes its sines from the double-precision library.
    const float angle = (float)((double)random->nextFloat() * 3.1416);
    const float s = (float)std::sin((double)angle);
    const float c = (float)std::cos((double)angle);
    const float n = (float)count;
    // With a count of 32 the offset is at most 32 * 0.125 = 4 tiles, so the line is up to 8 long
    // and centred on x + 8, z + 8.
    const float xA = (float)(x + 8) + s * n * 0.125f;
    const float xB = (float)(x + 8) - s * n * 0.125f;
    const float zA = (float)(z + 8) + c * n * 0.125f;
    const float zB = (float)(z + 8) - c * n * 0.125f;
    const float yA = (float)(y + 2 + (int)(random->genrand_int32() % 3u));
    const float yB = (float)(y + 2 + (int)(random->genrand_int32() % 3u));
    const int sand = Tile::sand->id;

    for (int i = 0; i <= count; i++) {
        const float fi = (float)i;
        const float cx = xA + (xB - xA) * fi / n;
        const float cy = yA + (yB - yA) * fi / n;
        const float cz = zA + (zB - zA) * fi / n;
        const float wave = (float)std::sin((double)(fi * 3.1416f / n));
        // count / 16 is 2, so the radius runs from 0.5 to just under 2.5, and the sine lets it
        // grow largest near the middle of the line.
        const float h = ((wave + 1.0f) * ((float)(count / 16) * random->nextFloat()) + 1.0f) * 0.5f;
        for (int xx = (int)(cx - h); xx <= (int)(cx + h); xx++) {
            const float dx = ((float)xx + 0.5f - cx) / h;
            if (dx * dx >= 1.0f) continue;
            for (int yy = (int)(cy - h); yy <= (int)(cy + h); yy++) {
                const float dy = ((float)yy + 0.5f - cy) / h;
                if (dx * dx + dy * dy >= 1.0f) continue;
                for (int zz = (int)(cz - h); zz <= (int)(cz + h); zz++) {
                    const float dz = ((float)zz + 0.5f - cz) / h;
                    if (dx * dx + dy * dy + dz * dz < 1.0f && level->getTile(xx, yy, zz) == sand) {
                        level->setTileNoUpdate(xx, yy, zz, tile);
                    }
                }
            }
        }
    }
    return true;
}

void ClayFeature::passOver(Random* random) const {
    // The angle, two lifts, then one size per sphere, as place() draws them.
    random->nextFloat();
    random->genrand_int32();
    random->genrand_int32();
    // The bound is inclusive as in place(): 33 spheres for a count of 32, making 36 draws with the
    // three above.
    for (int i = 0; i <= count; i++) random->nextFloat();
}
