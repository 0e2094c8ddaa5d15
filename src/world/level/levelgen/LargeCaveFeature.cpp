/*
 * Digs caves into the block array of one chunk, (xOffs, zOffs), for tunnels that start in a
 * possibly different chunk, (x, z). addFeature draws the starting points and shapes, and addTunnel
 * walks each path step by step, clearing a rounded hollow wherever the path comes near the target
 * chunk. Paths are followed in world coordinates and turned into chunk-local ones only for
 * digging.
 */
#include "world/level/levelgen/LargeCaveFeature.h"

#include <algorithm>
#include <cmath>

#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

void LargeCaveFeature::addFeature(Level*, int x, int z, int xOffs, int zOffs, unsigned char* blocks,
                                  int) {
    // All four numbers are drawn before the test, each in its own statement to fix their order.
    // The nested remainders favour small counts: the innermost gives 1 to 40, the next 1 to 40
    // again, the last 0 to 39. Only one draw of d in fifteen lets any cave through.
    const unsigned a = random.genrand_int32();
    const unsigned b = random.genrand_int32();
    const unsigned c = random.genrand_int32();
    const unsigned d = random.genrand_int32();
    const unsigned caves = c % (b % (a % 40u + 1u) + 1u);
    if (d % 15u != 0 || caves == 0) return;

    for (unsigned i = 0; i < caves; i++) {
        const float xc = (float)(x * 16 + (int)(random.genrand_int32() & 15u));
        const unsigned o1 = random.genrand_int32();
        const unsigned o2 = random.genrand_int32();
        const float yc = (float)(o2 % (o1 % 120u + 8u));
        const float zc = (float)(z * 16 + (int)(random.genrand_int32() & 15u));
        const unsigned e = random.genrand_int32();
        int tunnels = 1;
        // One start in four gets a round room, half as high as wide, with one to four tunnels
        // leaving it.
        if ((e & 3u) == 0) {
            addTunnel(xOffs, zOffs, blocks, xc, yc, zc, 1.0f + random.nextFloat() * 6.0f, 0, 0, -1,
                      -1, 0.5f);
            tunnels = 1 + (int)(random.genrand_int32() & 3u);
        }
        for (int t = 0; t < tunnels; t++) {
            const float yRot = (float)((double)random.nextFloat() * 3.1416) * 2.0f;
            const float xRot = (random.nextFloat() - 0.5f) * 2.0f * 0.125f;
            const float r1 = random.nextFloat();
            const float thickness = r1 * 2.0f + random.nextFloat();
            addTunnel(xOffs, zOffs, blocks, xc, yc, zc, thickness, yRot, xRot, 0, 0, 1.0f);
        }
    }
}

void LargeCaveFeature::addTunnel(int xOffs, int zOffs, unsigned char* blocks, float x, float y,
                                 float z, float thickness, float yRot, float xRot, int step,
                                 int dist, float yScale) {
    // Steps draw from t, so the length of a walk does not shift the shared generator; a tunnel
    // takes one number from it, and each branch one more.
    Random t(0);
    t.setSeed((int)(random.genrand_int32() >> 1));
    const float xMid = (float)(xOffs * 16 + 8);
    const float zMid = (float)(zOffs * 16 + 8);
    float yRota = 0;
    float xRota = 0;

    // A length of 0 or less asks for a random one within the last quarter below max: a max of 112
    // gives 85 to 112. The radius must be at least 2, or the remainder divides by zero.
    if (dist <= 0) {
        const int max = (radius - 1) * 16;
        dist = max - (int)(t.genrand_int32() % (unsigned)(max / 4));
    }
    bool singleStep = false;
    // A room is a single step taken at half length, where the sine below makes the radius largest.
    if (step == -1) {
        step = dist / 2;
        singleStep = true;
    }
    const int splitPoint = (int)(t.genrand_int32() % (unsigned)(dist / 2)) + dist / 4;
    const bool steep = t.genrand_int32() % 6u == 0;

    // An id of -1 matches no byte of the array, so an unregistered water tile is simply never
    // found.
    const int water = Tile::water != nullptr ? Tile::water->id : -1;
    const int calmWater = Tile::calmWater != nullptr ? Tile::calmWater->id : -1;
    const int rock = Tile::rock->id;
    const int dirt = Tile::dirt->id;
    const int grass = Tile::grass->id;
    const int lava = Tile::lava->id;

    for (; step < dist; step++) {
        const double xr = (double)xRot;
        const float xc = (float)std::cos(xr);
        const float xs = (float)std::sin(xr);
        x = (float)((double)x + std::cos((double)yRot) * (double)xc);
        y = y + xs;
        z = (float)((double)z + std::sin((double)yRot) * (double)xc);

        // Pitch decays towards level, more slowly in steep tunnels. The turning draws come before
        // any skip, so the tiles met cannot alter the course.
        xRot = (float)((double)xRot * (steep ? 0.92 : 0.7) + (double)xRota * 0.1);
        yRot = (float)((double)yRot + (double)yRota * 0.1);
        const float xa1 = t.nextFloat();
        const float xa2 = t.nextFloat();
        const float xa3 = t.nextFloat();
        xRota = (float)((double)xRota * 0.9) + (xa1 - xa2) * xa3 * 2.0f;
        const float ya1 = t.nextFloat();
        const float ya2 = t.nextFloat();
        const float ya3 = t.nextFloat();
        yRota = yRota * 0.75f + (ya1 - ya2) * ya3 * 4.0f;

        if (!singleStep) {
            // Two thinner branches leave a quarter turn to either side and replace the parent,
            // continuing from its step. Their thickness is at most 1, so they cannot split again.
            if (step == splitPoint && thickness > 1.0f) {
                addTunnel(xOffs, zOffs, blocks, x, y, z, t.nextFloat() * 0.5f + 0.5f,
                          yRot - 1.5708f, xRot / 3.0f, step, dist, 1.0f);
                addTunnel(xOffs, zOffs, blocks, x, y, z, t.nextFloat() * 0.5f + 0.5f,
                          yRot + 1.5708f, xRot / 3.0f, step, dist, 1.0f);
                return;
            }
            if ((t.genrand_int32() & 3u) == 0) continue;
        }

        // Gives up when the chunk is too far for the steps left: thickness 2 makes reach 20, so
        // with 15 steps left the limit is 25 tiles from its middle.
        const float xd = x - xMid;
        const float zd = z - zMid;
        const float remaining = (float)(dist - step);
        const float reach = thickness + 2.0f + 16.0f;
        if (xd * xd + zd * zd - remaining * remaining > reach * reach) return;

        const float rad =
            1.5f + (float)std::sin((double)((float)step * 3.1416f / (float)dist)) * thickness;
        const float yRad = rad * yScale;
        if (x < xMid - 16.0f - rad * 2.0f || z < zMid - 16.0f - rad * 2.0f ||
            x > xMid + 16.0f + rad * 2.0f || z > zMid + 16.0f + rad * 2.0f) {
            if (singleStep) break;
            continue;
        }

        // Upper bounds are exclusive. Starting y at 1 keeps the bottom layer and leaves a cell
        // below each dug one.
        const int x0 = std::max((int)std::floor(x - rad) - xOffs * 16 - 1, 0);
        const int x1 = std::min((int)std::floor(x + rad) - xOffs * 16 + 1, 16);
        const int y0 = std::max((int)std::floor(y - yRad) - 1, 1);
        const int y1 = std::min((int)std::floor(y + yRad) + 1, 120);
        const int z0 = std::max((int)std::floor(z - rad) - zOffs * 16 - 1, 0);
        const int z1 = std::min((int)std::floor(z + rad) - zOffs * 16 + 1, 16);

        bool wet = false;
        for (int xx = x0; !wet && xx < x1; xx++) {
            for (int zz = z0; !wet && zz < z1; zz++) {
                for (int yy = y1 + 1; !wet && yy >= y0 - 1; yy--) {
                    if (yy < 0 || yy > 127) continue;
                    const int id = blocks[LevelChunk::cellIndex(xx, yy, zz)];
                    if (id == water || id == calmWater) wet = true;
                    // Inner columns are looked at only on the box's top and bottom.
                    const bool side = xx == x0 || xx == x1 - 1 || zz == z0 || zz == z1 - 1;
                    // Jumps from the top to the bottom of the box. The test against y0 - 1 matters
                    // when both ends coincide, as with y0 122 and y1 120: resetting yy there would
                    // loop forever.
                    if (!side && yy != y0 - 1 && yy == y1 + 1) yy = y0;
                }
            }
        }
        if (wet) {
            if (singleStep) break;
            continue;
        }

        for (int xx = x0; xx < x1; xx++) {
            const float dx = ((float)(xx + xOffs * 16) + 0.5f - x) / rad;
            for (int zz = z0; zz < z1; zz++) {
                const float dz = ((float)(zz + zOffs * 16) + 0.5f - z) / rad;
                if (dx * dx + dz * dz >= 1.0f) continue;
                bool hasGrass = false;
                // Runs downwards so that grass is met before the dirt beneath it, which then
                // becomes the new surface. Cells at or below -0.7 of the vertical radius stay,
                // giving a flat floor.
                for (int yy = y1 - 1; yy >= y0; yy--) {
                    const float dy = ((float)yy + 0.5f - y) / yRad;
                    if ((double)dy <= -0.7 || dx * dx + dy * dy + dz * dz >= 1.0f) continue;
                    const int index = LevelChunk::cellIndex(xx, yy, zz);
                    const int id = blocks[index];
                    if (id != rock && id != dirt && id != grass) continue;
                    if (yy < 10) {
                        blocks[index] = (unsigned char)lava;
                    } else {
                        if (id == grass) hasGrass = true;
                        blocks[index] = 0;
                        if (hasGrass && blocks[index - 1] == dirt) blocks[index - 1] = (unsigned char)grass;
                    }
                }
            }
        }
        if (singleStep) break;
    }
}
