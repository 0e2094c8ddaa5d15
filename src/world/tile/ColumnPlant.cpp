/*
 * Grows a plant column from its top tile, with that tile's data as the counter: at limit 15, the
 * sixteenth call adds a tile.
 */
#include "world/tile/ColumnPlant.h"

#include "world/level/Level.h"

void ColumnPlant::grow(Level* level, int x, int y, int z, int id, int limit) {
    if (!level->isEmptyTile(x, y + 1, z)) return;
    int height = 1;
    while (level->getTile(x, y - height, z) == id) height++;
    if (height >= 3) return;
    const int counter = level->getData(x, y, z);
    if (counter >= limit) {
        level->setTile(x, y + 1, z, id, 3);
        level->setData(x, y, z, 0, 4);
    } else {
        level->setData(x, y, z, counter + 1, 4);
    }
}
