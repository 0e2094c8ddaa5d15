/*
 * Shows poweredTexture for all data and reacts to changes in updateState, which does nothing
 * unless a neighbour gives a signal. The shape is stored before the neighbours are notified, so
 * they read the new data.
 */
#include "world/tile/PoweredRailTile.h"

#include "world/level/Level.h"

PoweredRailTile::PoweredRailTile(int tileId)
    : BaseRailTile(tileId, true),
      poweredTexture(getTextureUVCoordinateSet("rail_golden_powered", 0)) {
    tex = getTextureUVCoordinateSet("rail_golden", 0);
}

const TextureUVCoordinateSet& PoweredRailTile::getTexture(int) { return poweredTexture; }

const TextureUVCoordinateSet& PoweredRailTile::getTexture(int, int) { return poweredTexture; }

void PoweredRailTile::updateState(Level* level, int x, int y, int z, int, int shape, int) {
    if (!level->hasNeighborSignal(x, y, z)) return;
    level->setData(x, y, z, shape, 3);
    level->updateNeighborsAt(x, y - 1, z, id);
    // Shapes 2 to 5 are the slopes, which reach up to the next block, so the tiles around the cell
    // above are notified as well.
    if (shape >= 2 && shape <= 5) level->updateNeighborsAt(x, y + 1, z, id);
}

bool PoweredRailTile::findPoweredRailSignal(Level* level, int x, int y, int z, int, bool, int) {
    // Reads the rail but never finds power: it does not travel along rails.
    if (level->getTile(x, y, z) == id) (void)level->getData(x, y, z);
    return false;
}

bool PoweredRailTile::isSameRailWithPower(Level*, int, int, int, bool, int, int) { return false; }
