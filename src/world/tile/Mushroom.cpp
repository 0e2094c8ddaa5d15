/*
 * Spreads a small plant by random ticks: tick counts its own kind nearby, lets a candidate cell
 * wander, and plants a copy where the walk ends. Placing and spreading share canSurvive, which
 * needs a raw brightness of at most 12 and a solid tile id below.
 */
#include "world/tile/Mushroom.h"

#include "math/Random.h"
#include "world/level/Level.h"

Mushroom::Mushroom(int id, const std::string& texture) : Bush(id, texture) {
    setShape(0.3f, 0, 0.3f, 0.7f, 0.4f, 0.7f);
    setTicking(true);
}

bool Mushroom::mayPlaceOn(int tileId) {
    return tileId >= 0 && tileId < NUM_TILES && Tile::solid[tileId];
}

bool Mushroom::canSurvive(Level* level, int x, int y, int z) {
    if (y < 0 || y > 127 || level->getRawBrightness(x, y, z) > 12) return false;
    return mayPlaceOn(level->getTile(x, y - 1, z));
}

bool Mushroom::mayPlace(Level* level, int x, int y, int z, unsigned char) {
    return Tile::mayPlace(level, x, y, z) && canSurvive(level, x, y, z);
}

void Mushroom::tick(Level* level, int x, int y, int z, Random* random) {
    if (random->genrand_int32() % 25u != 0) return;
    int count = 0;
    for (int xx = x - 4; xx <= x + 4; xx++) {
        for (int zz = z - 4; zz <= z + 4; zz++) {
            for (int yy = y - 1; yy <= y + 1; yy++) {
                // The box is 9 x 3 x 9 and includes the ticking cell, so four others of its kind
                // are enough to stop the spread.
                if (level->getTile(xx, yy, zz) == id && ++count >= 5) return;
            }
        }
    }
    auto draw = [&](int cx, int cy, int cz, int& tx, int& ty, int& tz) {
        tx = cx + (int)(random->genrand_int32() % 3u) - 1;
        // Two separate bits leave the height unchanged half the time and move it up or down a
        // quarter of the time each.
        const int up = (int)(random->genrand_int32() & 1u);
        const int down = (int)(random->genrand_int32() & 1u);
        ty = cy + up - down;
        tz = cz + (int)(random->genrand_int32() % 3u) - 1;
    };
    int cx = x, cy = y, cz = z;
    int tx, ty, tz;
    draw(cx, cy, cz, tx, ty, tz);
    // The centre moves only to a cell that passed, so a failed draw is retried from the last good
    // one. The fifth draw is the one planted.
    for (int i = 0; i < 4; i++) {
        if (level->isEmptyTile(tx, ty, tz) && canSurvive(level, tx, ty, tz)) {
            cx = tx;
            cy = ty;
            cz = tz;
        }
        draw(cx, cy, cz, tx, ty, tz);
    }
    if (level->isEmptyTile(tx, ty, tz) && canSurvive(level, tx, ty, tz)) {
        level->setTile(tx, ty, tz, id, 3);
    }
}
