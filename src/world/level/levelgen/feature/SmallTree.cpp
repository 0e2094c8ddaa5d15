/*
 * Builds a small tree of fixed shape without using the random: it checks height, soil and room,
 * then writes a two-layer cap and the trunk. Every refusal comes before the first write, so no
 * partial tree is left behind. The wood type is stored as the data of leaves and trunk alike.
 */
#include "world/level/levelgen/feature/SmallTree.h"

#include "world/level/Level.h"
#include "world/tile/Tile.h"

SmallTree::SmallTree(bool update, int type) : Feature(update), woodType(type) {}

bool SmallTree::place(Level* level, Random*, int x, int y, int z) {
    if (Tile::treeTrunk == nullptr || Tile::leaves == nullptr) return false;
    if (y < 1 || y + TRUNK + 1 > 127) return false;
    const int ground = level->getTile(x, y - 1, z);
    const bool soil = (Tile::grass != nullptr && ground == Tile::grass->id) ||
                      (Tile::dirt != nullptr && ground == Tile::dirt->id);
    if (!soil) return false;
    // Room: the trunk column and the 3 x 3 cap around its top two cells.
    for (int yy = y; yy <= y + TRUNK; yy++) {
        const int r = yy >= y + TRUNK - 1 ? 1 : 0;
        for (int xx = x - r; xx <= x + r; xx++) {
            for (int zz = z - r; zz <= z + r; zz++) {
                const int t = level->getTile(xx, yy, zz);
                if (t != 0 && t != Tile::leaves->id) return false;
            }
        }
    }
    for (int yy = y + TRUNK - 1; yy <= y + TRUNK; yy++) {
        for (int xx = x - 1; xx <= x + 1; xx++) {
            for (int zz = z - 1; zz <= z + 1; zz++) placeBlock(level, xx, yy, zz, Tile::leaves->id, woodType);
        }
    }
    // The trunk goes in last: its top cell replaces the centre leaf of the lower cap layer, while
    // the upper layer stays whole.
    for (int yy = y; yy < y + TRUNK; yy++) placeBlock(level, x, yy, z, Tile::treeTrunk->id, woodType);
    return true;
}
