/*
 * Emits particles on animation ticks when glowing is set, and drops a single Tile::obsidian, or
 * its own id while that pointer is null. The particle code is static and needs only a level and a
 * position, so RedStoneOreTile uses it too.
 */
#include "world/tile/ObsidianTile.h"

#include "world/level/Level.h"

ObsidianTile::ObsidianTile(int id, const std::string& texture, bool glow)
    : StoneTile(id, texture), glowing(glow ? 1 : 0) {
    randomizedFaces = 255;
}

void ObsidianTile::animateTick(Level* level, int x, int y, int z, Random*) {
    if (glowing != 0) poofParticles(level, x, y, z);
}

int ObsidianTile::getResource(int, Random*) {
    return Tile::obsidian != nullptr ? Tile::obsidian->id : id;
}

int ObsidianTile::getResourceCount(Random*) { return 1; }

void ObsidianTile::poofParticles(Level* level, int x, int y, int z) {
    static const int faces[6][3] = {{0, 1, 0}, {0, -1, 0}, {0, 0, 1},
                                    {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    const float d = 0.0625f;
    for (int f = 0; f < 6; f++) {
        // Draws a random point in the cell for each face; an open face then overwrites the
        // coordinate along its normal, leaving the other two to scatter the point across it.
        float px = (float)x + level->random.nextFloat();
        float py = (float)y + level->random.nextFloat();
        float pz = (float)z + level->random.nextFloat();
        const int* s = faces[f];
        if (!level->isSolidBlockingTile(x + s[0], y + s[1], z + s[2])) {
            if (s[1] == 1) py = (float)(y + 1) + d;
            if (s[1] == -1) py = (float)y - d;
            if (s[2] == 1) pz = (float)(z + 1) + d;
            if (s[2] == -1) pz = (float)z - d;
            if (s[0] == 1) px = (float)(x + 1) + d;
            if (s[0] == -1) px = (float)x - d;
        }
        // A covered face leaves its point inside the cell, where this test drops it. An open face
        // towards +x gives x + 1.0625 and passes.
        if (px < (float)x || px > (float)(x + 1) || py < 0.0f + (float)y ||
            py > (float)(y + 1) || pz < (float)z || pz > (float)(z + 1)) {
            level->addParticle(ParticleType(8), px, py, pz, 0, 0, 0, 0);
        }
    }
}
