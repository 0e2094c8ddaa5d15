// What tiles, entities and the spawner ask the level about boxes and
// columns, the spawn point, and the events passed on to the listeners.

#include "world/level/Level.h"
#include "world/tile/Tile.h"

int Level::getTopTileY(int x, int z) {
    int y = 63;
    while (y + 1 <= MAX_Y && !isEmptyTile(x, y + 1, z)) y++;
    return y;
}

int Level::getTopTile(int x, int z) { return getTile(x, getTopTileY(x, z), z); }
