/*
 * Turns one cell of a rock wall into a liquid source that flows at once. The cell must be air or
 * rock with rock above and below, and needs exactly three rock sides and one empty side, so the
 * liquid has a single way out.
 */
#include "world/level/levelgen/feature/SpringFeature.h"

#include "world/level/Level.h"
#include "world/tile/Tile.h"

SpringFeature::SpringFeature(int t) : Feature(false), tile(t) {}

bool SpringFeature::place(Level* level, Random* random, int x, int y, int z) {
    const int rock = Tile::rock->id;
    if (level->getTile(x, y + 1, z) != rock || level->getTile(x, y - 1, z) != rock) return false;
    const int here = level->getTile(x, y, z);
    if (here != 0 && here != rock) return false;

    static const int SIDES[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Counted apart, since a side can be neither: three rock sides and one of dirt give 3 and 0,
    // and nothing is placed.
    int rockSides = 0;
    int openSides = 0;
    for (const auto& s : SIDES) {
        if (level->getTile(x + s[0], y, z + s[1]) == rock) rockSides++;
        if (level->isEmptyTile(x + s[0], y, z + s[1])) openSides++;
    }
    if (rockSides == 3 && openSides == 1) {
        level->setTile(x, y, z, tile, 4);
        // Scheduled ticks run at once while instaTick is set, so the liquid
        // spreads out of the wall during decoration.
        level->instaTick = true;
        if (Tile::tiles[tile] != nullptr) Tile::tiles[tile]->tick(level, x, y, z, random);
        level->instaTick = false;
    }
    return true;
}
